// What a program of the game does first on the system it runs on: set up how
// it writes characters, and take its command line as UTF-8 arguments (a save
// folder or a key file may have any name). src/platform/<os>/program_start.cpp.
#pragma once

#include <string>
#include <vector>

namespace miltea {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> StartProgram(int argc, char** argv);

}  // namespace miltea
