#pragma once

#include <string>

namespace miltea {

// miltea-sim --help: the options, the key file and what each trace field means.
std::string SimHelp();

}  // namespace miltea
