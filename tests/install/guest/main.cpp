// A C++17 program with names of its own that the component's library once defined globally
// (Own.h), and no QApplication: Execute starts what it needs. Built with CMake and with one g++
// line from pkg-config, against the shared library and against the archives.
// With no argument: the dialog, with no caption, opens on 29 February 2000; prints the date
// picked, or "Cancelled" (exit 1).
// With --errors: the component's errors caught as documented, the program's own names beside
// them, and Execute on another thread refused; a line a check, exit 0 when all hold.
static_assert(__cplusplus == 201703L, "a C++17 program");

#include <cstdio>
#include <cstring>
#include <exception>
#include <sorvel/component/SorvelDlg.h>
#include <sorvel/runtime/SysUtils.h>
#include <string>
#include <thread>

#include "Own.h"

namespace {

int Failures = 0;

void Check(bool Holds, const std::string& What)
{
    std::printf("%s: %s\n", Holds ? "ok" : "FAILED", What.c_str());
    if (!Holds) ++Failures;
}

void Errors()
{
    const std::string NotInteger = "'12x' is not a valid integer value";
    try {
        Sorvel::StrToInt("12x");
        Check(false, "Sorvel::StrToInt(\"12x\") throws");
    } catch (const Sorvel::EConvertError& E) {
        Check(E.what() == NotInteger, std::string("caught as Sorvel::EConvertError: ") + E.what());
    }
    try {
        Sorvel::StrToInt("12x");
    } catch (const Exception&) {
        Check(false, "the program's own Exception does not catch the component's error");
    } catch (const Sorvel::Exception& E) {
        Check(std::strcmp(E.ClassName(), "EConvertError") == 0,
              std::string("caught as Sorvel::Exception, class ") + E.ClassName());
    }
    try {
        Sorvel::StrToInt("12x");
    } catch (const std::exception& E) {
        Check(E.what() == NotInteger, std::string("caught as std::exception: ") + E.what());
    }
    try {
        throw Exception("the program's own");
    } catch (const Sorvel::Exception&) {
        Check(false, "Sorvel::Exception does not catch the program's own Exception");
    } catch (const Exception& E) {
        Check(std::string(E.what()) == "the program's own", "the program's own Exception caught as itself");
    }
    Check(Sorvel::StrToInt("42") == 42 && StrToInt("42") == 42 && StrToInt("-1") == -1,
          "Sorvel::StrToInt and the program's own StrToInt each do their own work");
    Check(Date().Text.size() == 10 && Sorvel::Date() > 0,
          "Date() is the program's own, Sorvel::Date() the component's");
    Check(std::strcmp(Application, "guest") == 0, "Application is the program's own name");
    const Sorvel::String Text = "a std::string";
    Check(Text.size() == 13 && String{"own"}.Text == "own", "Sorvel::String and the program's own String");

    std::string ThreadError;
    std::thread([&] {
        try {
            Sorvel::TSorvelDialog Elsewhere(nullptr);
            Elsewhere.Execute();
        } catch (const Sorvel::EThreadError& E) {
            ThreadError = E.what();
        }
    }).join();
    Check(ThreadError == "Forms and dialogs can only be used from the thread that runs the application",
          "Execute on another thread throws Sorvel::EThreadError: " + ThreadError);
    try {
        Sorvel::TSorvelDialog Limited(nullptr);
        Limited.SetMinDate("2001-02-29");
        Check(false, "SetMinDate(\"2001-02-29\") throws");
    } catch (const Sorvel::EDateError& E) {
        Check(std::strcmp(E.ClassName(), "EDateError") == 0, std::string("caught as Sorvel::EDateError: ") + E.what());
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--errors") == 0) {
        Errors();
        return Failures == 0 ? 0 : 1;
    }
    Sorvel::TSorvelDialog Dialog(nullptr);
    Dialog.SetYear(2000);
    Dialog.SetMonth(2);
    Dialog.SetDay(29);
    if (!Dialog.Execute()) {
        std::puts("Cancelled");
        return 1;
    }
    std::printf("%d-%02d-%02d\n", Dialog.Year(), Dialog.Month(), Dialog.Day());
    return 0;
}
