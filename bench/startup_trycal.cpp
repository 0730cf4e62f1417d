// The test bed's start-up exactly (the main block of app/main.cpp), ended after the first paint.
#include "bench/ExitAfterFirstPaint.h"
#include "sorvel/app/Trycal.h"

using namespace Sorvel;

int main(int argc, char* argv[])
{
    Application->Initialize(argc, argv);
    RegisterSorvelComponents();
    Application->CreateForm(Form1);
    ExitAfterFirstPaint(Form1->Handle());
    Application->Run();
    return 0;
}
