/*
 * Runs the test bed's form; only an Exception thrown by Initialize is caught here, printed and
 * turned into exit code 2.
 */
#include <cstdio>

#include "sorvel/app/Trycal.h"

using namespace Sorvel;

int main(int argc, char* argv[])
{
    try {
        Application->Initialize(argc, argv);
    } catch (const Exception& E) {
        std::fprintf(stderr, "trycal: %s\n", E.what());
        return 2;
    }
    RegisterSorvelComponents();
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
