#include <iostream>

#include "app/SorvelPick.h"

int main(int argc, char* argv[]) { return SorvelPick::Main(argc, argv, std::cout, std::cerr); }
