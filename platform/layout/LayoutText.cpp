/*
 * Writes strings and doubles as layout text.
 */
#include "sorvel/layout/LayoutText.h"

#include <charconv>

namespace Sorvel {

String QuotedString(const String& S)
{
    if (S.empty()) return "''";
    String R;
    bool Quoted = false;
    for (const char Ch : S) {
        // As a signed char, a UTF-8 byte above 127 would be negative and pass for a control
        // character.
        const auto C = static_cast<unsigned char>(Ch);
        if (C < 32 || C == 127) {
            if (Quoted) R += '\'';
            Quoted = false;
            // Codes stand outside the quotes: a, tab, b gives 'a'#9'b'.
            R += "#" + IntToStr(C);
            continue;
        }
        if (!Quoted) R += '\'';
        Quoted = true;
        R += Ch;
        if (Ch == '\'') R += '\'';
    }
    if (Quoted) R += '\'';
    return R;
}

String FloatText(double D)
{
    char Buf[64];
    const auto Result = std::to_chars(Buf, Buf + sizeof Buf, D);
    return String(Buf, Result.ptr);
}

}  // namespace Sorvel
