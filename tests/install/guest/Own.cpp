/*
 * Supplies the guest program's own date, number and exception helpers, built on the standard
 * library alone.
 */
#include "Own.h"

#include <cctype>
#include <ctime>

Exception::Exception(std::string Message) : FMessage(std::move(Message)) {}

const char* Exception::what() const noexcept { return FMessage.c_str(); }

String Date()
{
    // Ten characters of YYYY-MM-DD and the terminating zero.
    char Text[11];
    const std::time_t Now = std::time(nullptr);
    std::strftime(Text, sizeof Text, "%Y-%m-%d", std::localtime(&Now));
    return {Text};
}

int StrToInt(const std::string& S)
{
    // Without this, empty text would skip the loop and return 0.
    if (S.empty()) return -1;
    int Value = 0;
    for (const char C : S) {
        if (!std::isdigit(static_cast<unsigned char>(C))) return -1;
        Value = Value * 10 + (C - '0');
    }
    return Value;
}

const char* Application = "guest";
