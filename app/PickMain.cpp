#include <iostream>

#include "sorvel/app/SorvelPick.h"

using namespace Sorvel;

int main(int argc, char* argv[]) { return SorvelPick::Main(argc, argv, std::cout, std::cerr); }
