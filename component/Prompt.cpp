// The prompt above the calendar: a few tags of markup read into stretches of text with a look,
// and the look that covers all of them given to the prompt's label.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "sorvel/component/PromptWork.h"
#include "sorvel/component/Sorvel.h"

namespace Sorvel {

namespace {

// What the markup says of a stretch of text; a field it says nothing of stays as it is.
struct TLook {
    TFontStyles Style;
    int Steps = 0;      // each big one up, each small one down
    double Points = 0;  // a size given in points; 0 for none
    String Face;
    std::optional<TColor> Color;
};

struct TRun {
    String Text;
    TLook Look;
};

void AppendCodePoint(String& Out, unsigned long Code)
{
    if (Code == 0 || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) return;
    AppendUtf8(Out, uint32_t(Code));
}

// Every search of the markup goes through here, bounded and counted: the text is read from left
// to right, no part of it over and over (a prompt may be megabytes).
struct TScan {
    const String& Text;
    size_t Steps = 0;

    // The first of Set at or after From and before To; npos for none.
    size_t FirstOf(const char* Set, size_t From, size_t To = String::npos) { return Look(Set, false, From, To); }
    size_t FirstNotOf(const char* Set, size_t From, size_t To = String::npos) { return Look(Set, true, From, To); }
    size_t Find(char C, size_t From, size_t To = String::npos)
    {
        const char Set[2] = {C, '\0'};
        return FirstOf(Set, From, To);
    }

private:
    size_t Look(const char* Set, bool Outside, size_t From, size_t To)
    {
        To = std::min(To, Text.size());
        size_t i = From;
        // strchr would also find the terminating '\0'.
        while (i < To && (Text[i] != '\0' && std::strchr(Set, Text[i])) == Outside) ++i;
        Steps += i > From ? i - From + 1 : 1;
        return i < To ? i : String::npos;
    }
};

// The entity at Text[i] ('&'), its length put in Length; nullopt when it is none. No entity is
// longer than ten characters, so no further is looked.
std::optional<String> Entity(TScan& Scan, size_t i, size_t& Length)
{
    const String& Text = Scan.Text;
    const size_t End = Scan.Find(';', i, i + 11);
    if (End == String::npos) return std::nullopt;
    const String Name = Text.substr(i + 1, End - i - 1);
    Length = End - i + 1;
    static const std::pair<const char*, const char*> Named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    for (const auto& [N, V] : Named)
        if (Name == N) return String(V);
    if (Name.size() < 2 || Name[0] != '#') return std::nullopt;
    const bool Hex = Name[1] == 'x' || Name[1] == 'X';
    const String Digits = Name.substr(Hex ? 2 : 1);
    if (Digits.empty() || Digits.find_first_not_of(Hex ? "0123456789abcdefABCDEF" : "0123456789") != String::npos)
        return std::nullopt;
    String Out;
    AppendCodePoint(Out, std::stoul(Digits, nullptr, Hex ? 16 : 10));
    return Out;
}

std::optional<TColor> ColorOf(const String& Value)
{
    String V = LowerCase(Value);
    auto Rgb = [](unsigned R, unsigned G, unsigned B) { return TColor(R | G << 8 | B << 16); };
    if (!V.empty() && V[0] == '#' && V.find_first_not_of("0123456789abcdef", 1) == String::npos) {
        const String H = V.substr(1);
        if (H.size() == 3) {
            const unsigned long N = std::stoul(H, nullptr, 16);
            return Rgb((N >> 8 & 15) * 17, (N >> 4 & 15) * 17, (N & 15) * 17);
        }
        if (H.size() == 6) {
            const unsigned long N = std::stoul(H, nullptr, 16);
            return Rgb(N >> 16 & 255, N >> 8 & 255, N & 255);
        }
        return std::nullopt;
    }
    // The names scripts use, with the markup's own values.
    static const std::pair<const char*, unsigned> Names[] = {
        {"black", 0x000000}, {"white", 0xFFFFFF},   {"red", 0xFF0000},       {"green", 0x00FF00},
        {"blue", 0x0000FF},  {"yellow", 0xFFFF00},  {"orange", 0xFFA500},    {"gray", 0xBEBEBE},
        {"grey", 0xBEBEBE},  {"purple", 0xA020F0},  {"cyan", 0x00FFFF},      {"magenta", 0xFF00FF},
        {"brown", 0xA52A2A}, {"darkred", 0x8B0000}, {"darkgreen", 0x006400}, {"darkblue", 0x00008B},
        {"navy", 0x000080},  {"pink", 0xFFC0CB},
    };
    for (const auto& [N, C] : Names)
        if (V == N) return Rgb(C >> 16 & 255, C >> 8 & 255, C & 255);
    return std::nullopt;
}

// A font description: "Family Style Size", each part optional ("Sans Bold 14", "Monospace").
bool ApplyFontDescription(TLook& Look, const String& Value)
{
    std::vector<String> Words;
    for (size_t i = 0; i < Value.size();) {
        const size_t End = std::min(Value.find_first_of(" ,", i), Value.size());
        if (End > i) Words.push_back(Value.substr(i, End - i));
        i = End + 1;
    }
    if (!Words.empty() && Words.back().find_first_not_of("0123456789.") == String::npos) {
        Look.Points = std::atof(Words.back().c_str());
        Words.pop_back();
    }
    String Face;
    for (const String& W : Words) {
        const String L = LowerCase(W);
        if (L == "bold" || L == "heavy" || L == "semi-bold" || L == "ultra-bold")
            Look.Style |= fsBold;
        else if (L == "italic" || L == "oblique")
            Look.Style |= fsItalic;
        else if (L != "normal" && L != "regular" && L != "book")
            Face += (Face.empty() ? "" : " ") + W;
    }
    if (!Face.empty()) Look.Face = Face;
    return true;
}

bool ApplySize(TLook& Look, const String& Value)
{
    static const std::pair<const char*, int> Steps[] = {
        {"xx-small", -3}, {"x-small", -2}, {"small", -1},   {"medium", 0}, {"large", 1},
        {"x-large", 2},   {"xx-large", 3}, {"smaller", -1}, {"larger", 1},
    };
    const String V = LowerCase(Value);
    for (const auto& [N, S] : Steps)
        if (V == N) {
            if (V == "smaller" || V == "larger")
                Look.Steps += S;
            else
                Look.Steps = S;
            return true;
        }
    if (V.empty() || V.find_first_not_of("0123456789.pt") != String::npos) return false;
    const double N = std::atof(V.c_str());
    // A bare number is in thousandths... of a point, in 1024ths.
    Look.Points = V.ends_with("pt") ? N : N / 1024;
    return Look.Points > 0;
}

// Applies one attribute of a span; false for one that is not known or not understood.
bool ApplyAttribute(TLook& Look, const String& Name, const String& Value)
{
    const String V = LowerCase(Value);
    if (Name == "font" || Name == "font_desc") return ApplyFontDescription(Look, Value);
    if (Name == "face" || Name == "font_family") {
        Look.Face = Value;
        return true;
    }
    if (Name == "foreground" || Name == "fgcolor" || Name == "color") {
        Look.Color = ColorOf(Value);
        return Look.Color.has_value();
    }
    if (Name == "size" || Name == "font_size") return ApplySize(Look, Value);
    if (Name == "weight") {
        if (V == "bold" || V == "heavy" || V == "ultrabold" || V == "semibold" || V == "ultraheavy" ||
            (std::isdigit(static_cast<unsigned char>(V.empty() ? 'x' : V[0])) && std::atoi(V.c_str()) >= 600))
            Look.Style |= fsBold;
        return true;
    }
    if (Name == "style") {
        if (V == "italic" || V == "oblique") Look.Style |= fsItalic;
        return true;
    }
    if (Name == "underline") {
        Look.Style.setFlag(fsUnderline, V != "none" && V != "false");
        return true;
    }
    if (Name == "strikethrough") {
        Look.Style.setFlag(fsStrikeOut, V == "true");
        return true;
    }
    // Attributes that change nothing this label can draw.
    return Name == "background" || Name == "bgcolor" || Name == "rise" || Name == "letter_spacing" || Name == "lang" ||
           Name == "stretch" || Name == "variant";
}

// Reads the tag at Text[i] ('<'), which Close ('>' or npos) ends unless a quoted value holds
// it, into Look (its name in Name, '/' first when it closes). False when it is no tag the prompt
// knows, or not well formed: it then shows as written.
bool ReadTag(TScan& Scan, size_t i, size_t Close, size_t& End, String& Name, TLook& Look)
{
    const String& Text = Scan.Text;
    End = Close;
    if (End == String::npos) return false;
    size_t p = i + 1;
    const bool Closing = p < End && Text[p] == '/';
    if (Closing) ++p;
    // The longest name known has five letters: no further is looked for its end.
    const size_t NameEnd = Scan.FirstOf(" \t\n/>", p, std::min(End + 1, p + 6));
    if (NameEnd == String::npos) return false;
    Name = LowerCase(Text.substr(p, NameEnd - p));
    static const char* const Known[] = {"b", "i", "u", "s", "tt", "big", "small", "span", "sub", "sup"};
    if (std::find(std::begin(Known), std::end(Known), Name) == std::end(Known)) return false;
    p = NameEnd;
    if (Closing) {
        Name = "/" + Name;
        return Scan.FirstNotOf(" \t\n", p, End + 1) == End;
    }
    if (Name == "b") Look.Style |= fsBold;
    if (Name == "i") Look.Style |= fsItalic;
    if (Name == "u") Look.Style |= fsUnderline;
    if (Name == "s") Look.Style |= fsStrikeOut;
    if (Name == "tt") Look.Face = "Monospace";
    if (Name == "big") ++Look.Steps;
    if (Name == "small") --Look.Steps;
    // Attributes only on a span: name="value" or name='value'.
    while (true) {
        p = Scan.FirstNotOf(" \t\n", p, End + 1);
        if (p == End) return true;
        if (Name != "span" || p == String::npos) return false;
        // A name ends at the next '<' at the latest, so that no tag looks through the next one.
        const size_t AttrEnd = Scan.FirstOf(" \t\n=<>", p, End);
        if (AttrEnd == String::npos) return false;
        const String Attr = LowerCase(Text.substr(p, AttrEnd - p));
        const size_t Eq = Scan.FirstNotOf(" \t\n", AttrEnd, End);
        if (Eq == String::npos || Text[Eq] != '=') return false;
        const size_t Open = Scan.FirstNotOf(" \t\n", Eq + 1, End);
        if (Open == String::npos || (Text[Open] != '"' && Text[Open] != '\'')) return false;
        // The value may hold a '>': the tag ends after the closing quote.
        const size_t Quote = Scan.Find(Text[Open], Open + 1);
        if (Quote == String::npos) return false;
        String Value;
        for (size_t k = Open + 1; k < Quote;) {
            size_t Length = 1;
            if (Text[k] == '&')
                if (auto E = Entity(Scan, k, Length)) {
                    Value += *E;
                    k += Length;
                    continue;
                }
            Value += Text[k++];
        }
        if (!ApplyAttribute(Look, Attr, Value)) return false;
        if (Quote > End) End = Scan.Find('>', Quote);
        if (End == String::npos) return false;
        p = Quote + 1;
    }
}

std::vector<TRun> ReadPrompt(TScan& Scan)
{
    const String& Markup = Scan.Text;
    std::vector<TRun> Runs{{"", TLook()}};
    std::vector<std::pair<String, TLook>> Open;  // the tags open, innermost last
    auto Current = [&] { return Open.empty() ? TLook() : Open.back().second; };
    // The next '>', looked for once for all the '<' before it (never at a '<', so Close <= i is
    // one not yet looked for).
    size_t Close = 0;
    for (size_t i = 0; i < Markup.size();) {
        // Plain text up to the next character that may start a tag or an entity, at once.
        const size_t Plain = std::min(Scan.FirstOf("<&", i), Markup.size());
        Runs.back().Text.append(Markup, i, Plain - i);
        i = Plain;
        if (i == Markup.size()) break;
        size_t Length = 1;
        if (Markup[i] == '&') {
            if (auto E = Entity(Scan, i, Length)) {
                Runs.back().Text += *E;
                i += Length;
                continue;
            }
        } else {
            if (Close != String::npos && Close <= i) Close = Scan.Find('>', i);
            size_t End = 0;
            String Name;
            TLook Look = Current();
            if (ReadTag(Scan, i, Close, End, Name, Look)) {
                if (Name[0] != '/') {
                    Open.emplace_back(Name, Look);
                    Runs.push_back({"", Look});
                    i = End + 1;
                    continue;
                }
                if (!Open.empty() && "/" + Open.back().first == Name) {
                    Open.pop_back();
                    Runs.push_back({"", Current()});
                    i = End + 1;
                    continue;
                }
            }
        }
        Runs.back().Text += Markup[i++];
    }
    return Runs;
}

std::vector<TRun> ReadPrompt(const String& Markup)
{
    TScan Scan{Markup};
    return ReadPrompt(Scan);
}

}  // namespace

TPromptWork PromptReadingWork(const String& Markup)
{
    TScan Scan{Markup};
    const size_t Runs = ReadPrompt(Scan).size();
    return {Scan.Steps, Runs};
}

String PromptText(const String& Markup)
{
    String Text;
    for (const TRun& R : ReadPrompt(Markup)) Text += R.Text;
    return Text;
}

namespace {
String Escaped(const String& Text)
{
    String Out;
    for (char C : Text) {
        if (C == '&')
            Out += "&amp;";
        else if (C == '<')
            Out += "&lt;";
        else if (C == '>')
            Out += "&gt;";
        else if (C == '"')
            Out += "&quot;";
        else
            Out += C;
    }
    return Out;
}

// A font family in a style attribute: only what a family name is made of, so nothing closes
// the quotes or the attribute.
String FamilyName(const String& Face)
{
    String Out;
    for (char C : Face)
        if (std::isalnum(static_cast<unsigned char>(C)) || C == ' ' || C == '-' || C == '_' ||
            static_cast<unsigned char>(C) >= 0x80)
            Out += C;
    return Out;
}

// A run as the rich text of the label: a span with the look's style, the text escaped.
String RunHtml(const TRun& R)
{
    String Style;
    if (R.Look.Style.testFlag(fsBold)) Style += "font-weight:bold;";
    if (R.Look.Style.testFlag(fsItalic)) Style += "font-style:italic;";
    if (R.Look.Style & (fsUnderline | fsStrikeOut))
        Style += String("text-decoration:") + (R.Look.Style.testFlag(fsUnderline) ? " underline" : "") +
                 (R.Look.Style.testFlag(fsStrikeOut) ? " line-through" : "") + ";";
    if (const String Family = FamilyName(R.Look.Face); !Family.empty()) Style += "font-family:'" + Family + "';";
    if (R.Look.Color) {
        char Hex[8];
        const auto C = unsigned(*R.Look.Color);
        std::snprintf(Hex, sizeof Hex, "#%02x%02x%02x", C & 255, C >> 8 & 255, C >> 16 & 255);
        Style += String("color:") + Hex + ";";
    }
    if (R.Look.Points > 0) Style += "font-size:" + IntToStr(int(std::lround(std::min(R.Look.Points, 72.0)))) + "pt;";
    // Rich text has one step down and three up, each about as large as the markup's.
    static const char* const Sizes[] = {"small", "", "large", "x-large", "xx-large"};
    if (R.Look.Points <= 0 && R.Look.Steps != 0)
        Style += String("font-size:") + Sizes[std::clamp(R.Look.Steps, -1, 3) + 1] + ";";
    return "<span style=\"" + Style + "\">" + Escaped(R.Text) + "</span>";
}
}  // namespace

void TSorvelBox::ShowPrompt(const String& Markup)
{
    String Html = "<div style=\"white-space:pre-wrap\">", Plain;
    for (const TRun& R : ReadPrompt(Markup)) {
        Plain += R.Text;
        if (!R.Text.empty()) Html += RunHtml(R);
    }
    Html += "</div>";
    if (!Plain.empty() || FPromptLabel) {
        PromptLabel()->SetHtml(Html, Plain);
        FPromptLabel->SetVisible(!Plain.empty());
    }
    // A screen reader reads the prompt as the dialog's text; as the window's description too, it
    // would be heard twice.
    Arrange();
}

}  // namespace Sorvel
