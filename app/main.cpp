#include "app/Trycal.h"

int main(int argc, char* argv[])
{
    Application->Initialize(argc, argv);
    RegisterSorvelComponents();
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
