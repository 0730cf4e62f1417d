// StrToInt and TryStrToInt against a second, separately written reading of the same rules:
// leading blanks (spaces only), an optional sign, decimal digits or '$' and hex digits in either
// case, a value in the 32-bit signed range, nothing after. Any disagreement aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "sorvel/runtime/SysUtils.h"

using namespace Sorvel;

namespace {

// A character-by-character state machine with a 128-bit accumulator that stops growing once
// it is far past the 32-bit range, so no input length can wrap it.
std::optional<int32_t> ModelValue(const String& Text)
{
    enum TState { sBlanks, sSigned, sDollar, sDecimal, sHex };
    TState State = sBlanks;
    bool Negative = false;
    __int128 Magnitude = 0;
    const __int128 Saturated = __int128{1} << 40;
    const auto Accumulate = [&](int Base, int Digit) {
        if (Magnitude < Saturated) Magnitude = Magnitude * Base + Digit;
    };
    for (const char Ch : Text) {
        const unsigned char C = static_cast<unsigned char>(Ch);
        const bool Decimal = C >= '0' && C <= '9';
        int Hex = -1;
        if (Decimal)
            Hex = C - '0';
        else if (C >= 'a' && C <= 'f')
            Hex = C - 'a' + 10;
        else if (C >= 'A' && C <= 'F')
            Hex = C - 'A' + 10;
        switch (State) {
        case sBlanks:
            if (C == ' ') continue;
            if (C == '+' || C == '-') {
                Negative = C == '-';
                State = sSigned;
                continue;
            }
            [[fallthrough]];
        case sSigned:
            if (C == '$') {
                State = sDollar;
                continue;
            }
            if (!Decimal) return std::nullopt;
            State = sDecimal;
            Accumulate(10, C - '0');
            continue;
        case sDollar:
        case sHex:
            if (Hex < 0) return std::nullopt;
            State = sHex;
            Accumulate(16, Hex);
            continue;
        case sDecimal:
            if (!Decimal) return std::nullopt;
            Accumulate(10, C - '0');
            continue;
        }
    }
    if (State != sDecimal && State != sHex) return std::nullopt;  // no digit at all
    const __int128 Value = Negative ? -Magnitude : Magnitude;
    if (Value < INT32_MIN || Value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(Value);
}

[[noreturn]] void Mismatch(const String& Text, const char* What)
{
    std::fprintf(stderr, "StrToInt mismatch: %s\n  input (%zu bytes):", What, Text.size());
    for (const char C : Text) std::fprintf(stderr, " %02x", static_cast<unsigned char>(C));
    std::fprintf(stderr, "\n");
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    const String Text(reinterpret_cast<const char*>(Data), Size);
    const std::optional<int32_t> Expected = ModelValue(Text);

    constexpr Integer Untouched = 0x5EED;
    Integer Tried = Untouched;
    const bool Ok = TryStrToInt(Text, Tried);
    if (Ok != Expected.has_value())
        Mismatch(Text, Ok ? "TryStrToInt accepted a text the rules reject" : "TryStrToInt rejected a valid text");
    if (Ok && Tried != *Expected) Mismatch(Text, "TryStrToInt gave another value");
    if (!Ok && Tried != Untouched) Mismatch(Text, "a failed TryStrToInt changed the value");

    try {
        const Integer Value = StrToInt(Text);
        if (!Expected) Mismatch(Text, "StrToInt accepted a text the rules reject");
        if (Value != *Expected) Mismatch(Text, "StrToInt gave another value");
    } catch (const EConvertError& E) {
        if (Expected) Mismatch(Text, "StrToInt rejected a valid text");
        if (E.Message() != "'" + Text + "' is not a valid integer value") Mismatch(Text, "wrong error message");
        if (String(E.ClassName()) != "EConvertError") Mismatch(Text, "wrong class name");
    } catch (...) {
        Mismatch(Text, "StrToInt threw something other than EConvertError");
    }

    // What IntToStr writes reads back as the same value.
    if (Expected && StrToInt(IntToStr(*Expected)) != *Expected) Mismatch(Text, "IntToStr does not read back");
    return 0;
}
