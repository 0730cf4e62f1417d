// A program with no QApplication at all, built with one g++ line from pkg-config: Execute starts
// what it needs. The dialog has no caption. Prints the date picked, or "Cancelled" (exit 1).
// With --thread, Execute runs on another thread and the error it throws is printed.
#include <cstdio>
#include <cstring>
#include <exception>
#include <sorvel/component/SorvelDlg.h>
#include <thread>

int main(int argc, char* argv[])
{
    TSorvelDialog Dialog(nullptr);
    Dialog.SetYear(2000);
    Dialog.SetMonth(2);
    Dialog.SetDay(29);
    if (argc > 1 && std::strcmp(argv[1], "--thread") == 0) {
        int Status = 2;
        std::thread([&] {
            try {
                Dialog.Execute();
            } catch (const std::exception& E) {
                std::printf("%s\n", E.what());
                Status = 0;
            }
        }).join();
        return Status;
    }
    if (!Dialog.Execute()) {
        std::puts("Cancelled");
        return 1;
    }
    std::printf("%d-%02d-%02d\n", Dialog.Year(), Dialog.Month(), Dialog.Day());
    return 0;
}
