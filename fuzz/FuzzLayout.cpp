// The layout reader on arbitrary bytes: each input either reads into a form, which is then shown
// and painted, or fails with an EReadError whose message names a line, leaving nothing behind.
// Anything else aborts. The root is TLayoutHost: it declares no fields, so nested objects are
// only owned, and it has every handler the stored layouts name, so that the seeds read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "LayoutHost.h"
#include "sorvel/component/SorvelDlg.h"
#include "sorvel/core/Streaming.h"

using namespace Sorvel;

namespace {

[[noreturn]] void Fail(const String& Text, const String& What)
{
    std::fprintf(stderr, "Layout reader fault: %s\n--- input (%zu bytes) ---\n%s\n---\n", What.c_str(), Text.size(),
                 Text.c_str());
    std::abort();
}

// The reader's errors start with "Line N: " with N a line of the text.
void CheckError(const String& Text, const EReadError& E)
{
    const String& M = E.Message();
    size_t Lines = 1;
    for (const char C : Text) Lines += C == '\n';
    size_t I = 5;
    uint64_t Line = 0;
    while (I < M.size() && M[I] >= '0' && M[I] <= '9' && Line <= Lines) Line = Line * 10 + (M[I++] - '0');
    if (M.compare(0, 5, "Line ") != 0 || I == 5 || M.compare(I, 2, ": ") != 0)
        Fail(Text, "error message without its line: " + M);
    if (Line < 1 || Line > Lines)
        Fail(Text, "error names line " + IntToStr(int64_t(Line)) + " of " + IntToStr(int64_t(Lines)) + ": " + M);
}

bool IdentStart(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }
bool IdentChar(char C) { return IdentStart(C) || (C >= '0' && C <= '9'); }

// The root's class name replaced by ours, so that the reader's class check passes and the rest
// of the input is read. Only called on a text that parsed: it begins "object [Name :] Class".
String WithOurRootClass(const String& Text, const String& ClassName)
{
    size_t Pos = Text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    const auto SkipSpace = [&] {
        while (Pos < Text.size() && (Text[Pos] == ' ' || Text[Pos] == '\t' || Text[Pos] == '\r' || Text[Pos] == '\n'))
            ++Pos;
    };
    const auto Identifier = [&] {
        SkipSpace();
        const size_t Start = Pos;
        for (;;) {
            while (Pos < Text.size() && IdentChar(Text[Pos])) ++Pos;
            if (Pos + 1 < Text.size() && Text[Pos] == '.' && IdentStart(Text[Pos + 1]))
                ++Pos;
            else
                break;
        }
        return Start;
    };
    Identifier();  // object
    size_t Start = Identifier();
    size_t End = Pos;
    SkipSpace();
    if (Pos < Text.size() && Text[Pos] == ':') {
        ++Pos;
        Start = Identifier();
        End = Pos;
    }
    if (Text.substr(Start, End - Start) != ClassName) Fail(Text, "harness could not find the root class " + ClassName);
    return Text.substr(0, Start) + TLayoutHost::staticMetaObject.className() + Text.substr(End);
}

// Reads Text into a new form; the form on success, nullptr and the message after a clean failure.
TLayoutHost* Read(const String& Input, const String& Text, String& Error)
{
    auto* Form = new TLayoutHost(nullptr);
    try {
        ReadComponent(Form, Text);
        return Form;
    } catch (const EReadError& E) {
        Error = E.Message();
        CheckError(Text, E);
        if (Form->ComponentCount() != 0) Fail(Input, "components left behind after: " + E.Message());
        if (!Form->Name().empty()) Fail(Input, "root keeps the name " + Form->Name() + " after: " + E.Message());
    } catch (const std::exception& E) {
        Fail(Input, String("ReadComponent threw something other than EReadError: ") + E.what());
    } catch (...) {
        Fail(Input, "ReadComponent threw a non-standard exception");
    }
    delete Form;
    return nullptr;
}

// On unless SORVEL_FUZZ_ROUND_TRIP=0.
bool RoundTrip = true;

// What the writer makes of the form reads back and writes the same layout again.
void CheckRoundTrip(const String& Input, TLayoutHost* Form)
{
    String Written, Error;
    try {
        Written = WriteComponent(Form);
    } catch (const std::exception& E) {
        Fail(Input, String("WriteComponent failed: ") + E.what());
    }
    TLayoutHost* Again = Read(Input, Written, Error);
    if (!Again) Fail(Input, "what the writer wrote does not read back (" + Error + "):\n" + Written);
    const String Rewritten = WriteComponent(Again);
    delete Again;
    if (Rewritten != Written)
        Fail(Input, "written twice, the layouts differ:\n" + Written + "--- then ---\n" + Rewritten);
}

// Qt's style paints a button through an image of the button's whole size, and text through glyph
// images of the font's size: a form millions of pixels tall is read, but showing it would need
// gigabytes, so only forms of a size a screen could hold are shown.
bool Paintable(TForm* Form)
{
    constexpr int Limit = 4096;
    const auto Fits = [](TControl* C) {
        return C->Width() <= Limit && C->Height() <= Limit && std::abs(int64_t{C->Font()->Height()}) <= Limit;
    };
    if (!Fits(Form)) return false;
    for (int i = 0; i < Form->ComponentCount(); ++i)
        if (auto* C = qobject_cast<TControl*>(Form->Components(i)); C && !Fits(C)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Never a window on a real display; Qt gets no fuzzer options.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int Argc = 1;
    static char Name[] = "fuzz_layout";
    static char* Argv[] = {Name, nullptr};
    // Never shut down: the fuzzer ends with exit() from inside its loop, and an exit handler
    // would free the window system after Qt statics made while fuzzing are already gone.
    Application->Initialize(Argc, Argv);
    RegisterSorvelComponents();
    const char* Check = std::getenv("SORVEL_FUZZ_ROUND_TRIP");
    RoundTrip = !Check || String(Check) != "0";
    // Reading calls no handler: anything reported to the user here is a fault.
    Application->OnException = [](const String& Message) {
        std::fprintf(stderr, "Error reported while reading a layout: %s\n", Message.c_str());
        std::abort();
    };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const String Input(reinterpret_cast<const char*>(Data), Size);
    TLayoutObject Tree;
    try {
        Tree = ParseLayout(Input);
    } catch (const EReadError& E) {
        CheckError(Input, E);
        return 0;
    } catch (const std::exception& E) {
        Fail(Input, String("ParseLayout threw something other than EReadError: ") + E.what());
    }

    String Error;
    if (TLayoutHost* Form = Read(Input, WithOurRootClass(Input, Tree.ClassName), Error)) {
        if (RoundTrip) CheckRoundTrip(Input, Form);
        // A form that was read can be shown: its controls lay out and paint.
        if (Paintable(Form)) {
            Form->Show();
            Application->ProcessMessages();
        }
        delete Form;
    }
    Application->ProcessMessages();
    return 0;
}
