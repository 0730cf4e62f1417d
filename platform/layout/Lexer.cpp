/*
 * Cuts layout text into tokens in one pass from start to end. The main loop skips white space,
 * picks a reader by the next character, and that reader moves the shared position past what it
 * takes. Line breaks are counted only while skipping space, so no token may contain one. Anything
 * unreadable ends the pass with an EReadError that carries the current line.
 */
#include "sorvel/layout/Lexer.h"

#include <charconv>
#include <cstring>

namespace Sorvel {

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsHexDigit(char C) { return IsDigit(C) || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f'); }

class TLexer {
public:
    explicit TLexer(const String& Text) : FText(Text)
    {
        // A UTF-8 byte order mark is skipped, or it would be read as the first character of a
        // token.
        if (FText.compare(0, 3, "\xEF\xBB\xBF") == 0) FPos = 3;
    }

    std::vector<TToken> Run()
    {
        std::vector<TToken> Tokens;
        for (;;) {
            SkipSpace();
            TToken T;
            T.Line = FLine;
            // The list always ends with one extra token of the default kind, even for an empty
            // text.
            if (FPos >= FText.size()) {
                // Errors at the end of the text point at its last line with something on it.
                if (!Tokens.empty()) T.Line = Tokens.back().Line;
                Tokens.push_back(T);
                return Tokens;
            }
            const char C = FText[FPos];
            if (IsIdentStart(C)) {
                T.Kind = TToken::tkIdent;
                T.Text = Identifier();
            } else if (IsDigit(C) || C == '$') {
                Number(T);
            } else if (C == '\'' || C == '#') {
                T.Kind = TToken::tkString;
                T.Text = StringLiteral();
            } else if (std::strchr("=:[](),+-", C)) {
                // A sign is a token of its own: -13 gives '-' and then the integer 13.
                T.Kind = TToken::tkSymbol;
                T.Text = String(1, C);
                ++FPos;
            } else {
                throw EReadError(FLine, "unexpected character '" + String(1, C) + "'");
            }
            Tokens.push_back(std::move(T));
        }
    }

private:
    // Past the end this gives '\0', so the readers can look one or two characters ahead without
    // checking the length.
    char At(size_t Pos) const { return Pos < FText.size() ? FText[Pos] : '\0'; }

    void SkipSpace()
    {
        while (FPos < FText.size()) {
            const char C = FText[FPos];
            if (C == '\n')
                ++FLine;
            else if (C != ' ' && C != '\t' && C != '\r')
                return;
            ++FPos;
        }
    }

    // Dotted names are one token: Font.Name, Form2.Button1.
    String Identifier()
    {
        const size_t Start = FPos;
        for (;;) {
            while (IsIdentChar(At(FPos))) ++FPos;
            // A dot belongs to the name only when another name part follows; otherwise it is left
            // unread.
            if (At(FPos) == '.' && IsIdentStart(At(FPos + 1)))
                ++FPos;
            else
                break;
        }
        return FText.substr(Start, FPos - Start);
    }

    // Quotes the whole word in the message, not just the part read so far: 1.2.3 is reported in
    // full although reading stopped at the second dot.
    [[noreturn]] void BadNumber(size_t Start)
    {
        size_t End = FPos;
        while (IsIdentChar(At(End)) || At(End) == '.') ++End;
        throw EReadError(FLine, "bad number '" + FText.substr(Start, End - Start) + "'");
    }

    void Number(TToken& T)
    {
        const size_t Start = FPos;
        if (At(FPos) == '$') {
            ++FPos;
            const size_t Digits = FPos;
            while (IsHexDigit(At(FPos))) ++FPos;
            uint64_t Value = 0;
            // Read as unsigned so that all 64 bits can be written: $FFFFFFFFFFFFFFFF becomes -1 in
            // the cast below.
            const auto [Ptr, Err] = std::from_chars(FText.data() + Digits, FText.data() + FPos, Value, 16);
            // Refuses a '$' without digits, a value over 64 bits and a name character right after
            // the digits.
            if (FPos == Digits || Err != std::errc() || IsIdentChar(At(FPos))) BadNumber(Start);
            (void)Ptr;
            T.Kind = TToken::tkInteger;
            T.IntValue = static_cast<int64_t>(Value);
            return;
        }
        while (IsDigit(At(FPos))) ++FPos;
        bool IsFloat = false;
        // The dot needs a digit after it. In "1." it stays unread and the check below the exponent
        // refuses the number.
        if (At(FPos) == '.' && IsDigit(At(FPos + 1))) {
            IsFloat = true;
            ++FPos;
            while (IsDigit(At(FPos))) ++FPos;
        }
        if ((At(FPos) == 'e' || At(FPos) == 'E') &&
            (IsDigit(At(FPos + 1)) || ((At(FPos + 1) == '+' || At(FPos + 1) == '-') && IsDigit(At(FPos + 2))))) {
            IsFloat = true;
            // Skips the 'e' and the sign or first digit after it; the loop takes the rest. For
            // 2e-3 that is "e-" and then "3", for 2e15 "e1" and then "5".
            FPos += 2;
            while (IsDigit(At(FPos))) ++FPos;
        }
        if (IsIdentChar(At(FPos)) || At(FPos) == '.') BadNumber(Start);
        const char* First = FText.data() + Start;
        const char* Last = FText.data() + FPos;
        if (IsFloat) {
            T.Kind = TToken::tkFloat;
            if (std::from_chars(First, Last, T.FloatValue).ec != std::errc()) BadNumber(Start);
        } else {
            T.Kind = TToken::tkInteger;
            // A value too large for the field is an error, not a wrapped number.
            if (std::from_chars(First, Last, T.IntValue).ec != std::errc()) BadNumber(Start);
        }
    }

    // Quoted pieces and #nnn codes written next to each other make one string.
    String StringLiteral()
    {
        String S;
        // Each turn takes one quoted piece or one code, and the first other character ends the
        // string. 'a'#9'b' takes three turns and gives a, tab, b.
        for (;;) {
            const char C = At(FPos);
            if (C == '\'') {
                ++FPos;
                for (;;) {
                    // Stopping at a line break also keeps the line count right, as it would pass
                    // uncounted here.
                    if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
                        throw EReadError(FLine, "unterminated string");
                    if (FText[FPos] == '\'') {
                        // A single quote closes the piece. Of a doubled one the first is skipped
                        // and the second added as text.
                        if (At(FPos + 1) != '\'') break;
                        ++FPos;
                    }
                    S += FText[FPos++];
                }
                ++FPos;
            } else if (C == '#') {
                const size_t Start = FPos++;
                const bool Hex = At(FPos) == '$';
                if (Hex) ++FPos;
                const size_t Digits = FPos;
                while (Hex ? IsHexDigit(At(FPos)) : IsDigit(At(FPos))) ++FPos;
                uint32_t Code = 0;
                const auto Result = std::from_chars(FText.data() + Digits, FText.data() + FPos, Code, Hex ? 16 : 10);
                // Refuses a code without digits, one above the last Unicode code point, and the
                // surrogates, which have no valid UTF-8 form.
                if (FPos == Digits || Result.ec != std::errc() || Code > 0x10FFFF ||
                    (Code >= 0xD800 && Code <= 0xDFFF)) {
                    while (IsIdentChar(At(FPos))) ++FPos;
                    throw EReadError(FLine, "bad character code '" + FText.substr(Start, FPos - Start) + "'");
                }
                AppendUtf8(S, Code);
            } else {
                return S;
            }
        }
    }

    // Only a reference, so the text must outlive the lexer; Tokenize uses it up within one call.
    const String& FText;
    size_t FPos = 0;
    int FLine = 1;
};

}  // namespace

std::vector<TToken> Tokenize(const String& Text) { return TLexer(Text).Run(); }

}  // namespace Sorvel
