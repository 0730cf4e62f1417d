#include <cerrno>
#include <csignal>
#include <cstring>
#include <sstream>

#include "sorvel/app/SorvelPick.h"

using namespace Sorvel;
using namespace Sorvel::SorvelPick;

// What the program prints is written once it is all known, and checked to the last byte: a
// script that reads the date must never see success with the date lost.
int main(int argc, char* argv[])
{
    const int Closed = OpenClosedStandardDescriptors();
    std::ostringstream Out, Err;
    int Status = Main(argc, argv, Out, Err);
    // A reader gone is a write that fails (EPIPE), told like any other, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    // What goes to the /dev/null that stands for a closed standard output is lost.
    bool Written = false;
    if (Closed & 2 && !Out.str().empty())
        errno = EBADF;
    else
        Written = WriteAll(1, Out.str());
    if (!Written) {
        Err << "sorvel-pick: cannot write to standard output: " << std::strerror(errno) << '\n';
        Status = Failed;
    }
    WriteAll(2, Err.str());
    return Status;
}
