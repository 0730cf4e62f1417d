// sorvel-pick as yad's calendar: its options, its buttons and statuses, and its popup.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <ostream>

#include "sorvel/app/ShellModes.h"
#include "sorvel/component/SorvelDlg.h"
#include "sorvel/forms/Forms.h"

namespace Sorvel {

namespace SorvelPick {

namespace {
// An integer as GLib's option parser reads one, with its message.
int YadNumber(const String& Option, const String& Text)
{
    // strtol reports overflow only by setting errno and leaves it alone on success, so without
    // this reset an ERANGE left by an earlier call would refuse a good number.
    errno = 0;
    char* End = nullptr;
    // Base 0 lets the prefix choose the base: 0x1F is 31 and 010 is 8. So 08 is refused, as the
    // reading stops at the 8, which is no octal digit.
    const long Value = std::strtol(Text.c_str(), &End, 0);
    // Empty text needs its own test, since End then stands at the terminator just as it does after
    // a whole number.
    if (Text.empty() || *End != '\0') throw EUsage("Cannot parse integer value \u201c" + Text + "\u201d for " + Option);
    // ERANGE catches what overflows a long; the comparisons catch what fits a 64-bit long but not
    // an int.
    if (errno == ERANGE || Value < INT_MIN || Value > INT_MAX)
        throw EUsage("Integer value \u201c" + Text + "\u201d for " + Option + " out of range");
    return int(Value);
}

Smallint YadDatePart(const String& Option, const String& Text) { return Smallint(YadNumber(Option, Text)); }

// yad's stock buttons: the label it shows and the status it gives.
struct TStock {
    // Without the gtk- or yad- prefix, which Button puts in front when it compares.
    const char* Name;
    const char* Label;
    // Used only when the command line gives the button no code of its own.
    int Code;
};
const TStock Stock[] = {
    {"ok", QT_TRANSLATE_NOOP("sorvel-pick", "_OK"), 0},
    {"cancel", QT_TRANSLATE_NOOP("sorvel-pick", "_Cancel"), 1},
    {"close", QT_TRANSLATE_NOOP("sorvel-pick", "_Close"), 1},
    {"yes", QT_TRANSLATE_NOOP("sorvel-pick", "_Yes"), 0},
    {"no", QT_TRANSLATE_NOOP("sorvel-pick", "_No"), 1},
    {"apply", QT_TRANSLATE_NOOP("sorvel-pick", "_Apply"), 0},
    {"quit", QT_TRANSLATE_NOOP("sorvel-pick", "_Quit"), 1},
    {"save", QT_TRANSLATE_NOOP("sorvel-pick", "_Save"), 0},
    {"print", QT_TRANSLATE_NOOP("sorvel-pick", "_Print"), 0},
};

// LABEL[!ICON[!TOOLTIP]]:CODE, or a stock name (gtk-ok, yad-ok) with or without a code.
TShellButton Button(const String& Option, const String& Value)
{
    // The last colon divides label from code, so a label may hold colons if a code follows: "At
    // 10:30:2" is "At 10:30" with code 2, while "At 10:30" alone is "At 10" with code 30.
    const size_t Colon = Value.rfind(':');
    // With no colon this is substr(0, npos), the whole value; the cut at '!' below relies on the
    // same.
    String Label = Value.substr(0, Colon);
    Label = Label.substr(0, Label.find('!'));
    // Kept optional so that a code of 0 that was given differs from none: "gtk-cancel:0" ends with
    // 0, "gtk-cancel" with the table's 1.
    std::optional<int> Code;
    // A colon with nothing after it is an error, as YadNumber refuses empty text.
    if (Colon != String::npos) Code = YadNumber(Option, Value.substr(Colon + 1));
    // The match is exact and needs a prefix: "yad-ok" is the stock button, a bare "ok" is a label
    // like any other. The label returned is still English, and the true marks it for translation.
    for (const TStock& S : Stock)
        if (Label == String("gtk-") + S.Name || Label == String("yad-") + S.Name)
            return {S.Label, Code.value_or(S.Code), true};
    return {Label, Code.value_or(0)};
}

}  // namespace

// X's geometry: [WxH][{+-}X{+-}Y], a negative offset counted from the right or bottom edge.
void ReadGeometry(TRequest& R, const String& Option, const String& Value)
{
    // P is the reading position: Number moves it past what it has read, so the order of the steps
    // below is the grammar.
    const char* P = Value.c_str();
    auto Number = [&](int& Out) {
        char* End = nullptr;
        // The sign is read with the number, which is how "-10" becomes a negative offset. Base 10
        // matters: in "0x600" it stops at the x, where base 0 would take the whole as one
        // hexadecimal number.
        const long N = std::strtol(P, &End, 10);
        if (End == P) throw EUsage("Cannot parse geometry \u201c" + Value + "\u201d for " + Option);
        Out = int(N);
        P = End;
    };
    if (*P == '=') ++P;
    // The size is optional: a value that starts with a sign goes straight to the place. Once a
    // width is read, the x and the height must follow.
    if (*P && *P != '+' && *P != '-') {
        Number(R.Width);
        if (*P != 'x' && *P != 'X') throw EUsage("Cannot parse geometry \u201c" + Value + "\u201d for " + Option);
        ++P;
        Number(R.Height);
    }
    // A size alone leaves PosX and PosY unset, which differs from 0. Both offsets are read before
    // either is stored, so a missing Y throws with the place untouched. "800x600-10+20" gives 800,
    // 600, -10 and 20.
    if (*P) {
        int X = 0, Y = 0;
        Number(X);
        Number(Y);
        R.Shell.PosX = X;
        R.Shell.PosY = Y;
    }
    if (*P) throw EUsage("Cannot parse geometry \u201c" + Value + "\u201d for " + Option);
}

namespace {
using TShellFlag = bool TShellRequest::*;
// The member is a template argument, so each flag gets a plain function with the handlers' three
// parameters, able to stand in the table beside the lambdas.
template <TShellFlag Flag> void Set(TRequest& R, const String&, const String&) { R.Shell.*Flag = true; }

// yad's options for its calendar and its windows. Those of its other dialogs are skipped, as
// yad itself skips an option it does not know.
const TOption YadTable[] = {
    {"--calendar", "the calendar (the only dialog there is)", nullptr},
    {"--title=TEXT", "the window's title", [](TRequest& R, const String&, const String& V) { R.Title = V; }},
    {"--text=TEXT", "the prompt above the calendar, in markup",
     [](TRequest& R, const String&, const String& V) { R.Text = ExpandEscapes(V); }},
    {"--day=D", "the day the calendar opens on",
     [](TRequest& R, const String& O, const String& V) { R.Day = YadDatePart(O, V); }},
    {"--month=M", "the month", [](TRequest& R, const String& O, const String& V) { R.Month = YadDatePart(O, V); }},
    {"--year=Y", "the year", [](TRequest& R, const String& O, const String& V) { R.Year = YadDatePart(O, V); }},
    {"--date-format=FORMAT", "how the date is printed, by strftime's rules (default %x)",
     [](TRequest& R, const String&, const String& V) { R.DateFormat = V; }},
    {"--details=FILE", "days to mark, a line each: the date in --date-format, a space, its note",
     [](TRequest& R, const String&, const String& V) { R.Shell.DetailsFile = V; }},
    {"--show-weeks", "a column of week numbers", [](TRequest& R, const String&, const String&) { R.ShowWeeks = true; }},
    {"--width=W", "the window's width",
     [](TRequest& R, const String& O, const String& V) { R.Width = YadNumber(O, V); }},
    {"--height=H", "the window's height",
     [](TRequest& R, const String& O, const String& V) { R.Height = YadNumber(O, V); }},
    {"--posx=X", "the window's left edge; negative, from the screen's right",
     [](TRequest& R, const String& O, const String& V) { R.Shell.PosX = YadNumber(O, V); }},
    {"--posy=Y", "the window's top edge; negative, from the screen's bottom",
     [](TRequest& R, const String& O, const String& V) { R.Shell.PosY = YadNumber(O, V); }},
    {"--geometry=WxH+X+Y", "the window's size and place, in X's notation", ReadGeometry},
    {"--mouse", "the window centred on the mouse pointer", Set<&TShellRequest::Mouse>},
    {"--center", "the window in the middle of the screen", Set<&TShellRequest::Center>},
    {"--undecorated", "no title bar or frame", Set<&TShellRequest::Undecorated>},
    {"--on-top", "above other windows", Set<&TShellRequest::OnTop>},
    {"--skip-taskbar", "not in the taskbar or the pager", Set<&TShellRequest::SkipTaskbar>},
    {"--sticky", "on every desktop", Set<&TShellRequest::Sticky>},
    {"--close-on-unfocus", "closes with status 252 when it loses the focus", Set<&TShellRequest::CloseOnUnfocus>},
    {"--no-buttons", "no buttons: a double-click or Enter on a day picks it", Set<&TShellRequest::NoButtons>},
    {"--button=LABEL:CODE",
     "a button ending with status CODE, the date printed when it is even;\n"
     "repeatable, up to three; gtk-ok, yad-cancel and the like for yad's own",
     [](TRequest& R, const String& O, const String& V) {
         // Tested before the button is added, so the third is accepted and the fourth throws.
         if (R.Shell.Buttons.size() == 3) throw EUsage(O + ": at most three buttons");
         R.Shell.Buttons.push_back(Button(O, V));
     }},
    {"--timeout=N", "after N seconds, exit with 70",
     [](TRequest& R, const String& O, const String& V) { R.Timeout = std::max(0, YadNumber(O, V)); }},
    // The dialog is never resizable, and its borders are its own.
    {"--fixed, --borders=N, --window-icon=ICON, --image=IMAGE", "accepted and ignored", nullptr},
    {"--yad", "read the command line as yad's", nullptr},
    {"-h, --help", "print sorvel-pick's help and exit",
     [](TRequest& R, const String&, const String&) { R.Action = TAction::Help; }},
    {"--version", "print the version and exit",
     [](TRequest& R, const String&, const String&) { R.Action = TAction::Version; }},
};
}  // namespace

// The span refers to the static table and copies nothing, so it stays valid for the whole run.
std::span<const TOption> YadOptions() { return YadTable; }

// A file that can't be opened gives no lines and so an empty list, with no error. Marks keep the
// file's order, and repeated days stay repeated.
std::vector<String> ReadDetails(const String& FileName, const String& DateFormat)
{
    std::vector<String> Marks;
    std::ifstream File(FileName);
    String Line;
    while (std::getline(File, Line)) {
        // Cleared for each line, as strptime sets only the fields its format names; otherwise a
        // line could inherit parts of the date before it.
        std::tm T{};
        const char* Rest = strptime(Line.c_str(), DateFormat.c_str(), &T);
        // The date must end the line or be followed by a blank: with %Y-%m-%d, "2024-05-01x" is
        // left out, while "2024-05-01" without a note is kept.
        if (!Rest || (*Rest && *Rest != ' ' && *Rest != '\t')) continue;
        while (*Rest == ' ' || *Rest == '\t') ++Rest;
        // Wide enough for any int the C library leaves in the fields.
        char Iso[40];
        // struct tm counts years from 1900 and months from 0: 124, 4 and 1 come out as 2024-05-01.
        std::snprintf(Iso, sizeof Iso, "%04d-%02d-%02d", T.tm_year + 1900, T.tm_mon + 1, T.tm_mday);
        // The note follows a colon, as in "2024-05-01:Dentist"; a day without one ends in the bare
        // colon.
        Marks.push_back(String(Iso) + ":" + Rest);
    }
    return Marks;
}

}  // namespace SorvelPick

}  // namespace Sorvel
