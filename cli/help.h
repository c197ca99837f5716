// What datumstafel-cli says about itself: the usage, and the help of --help, whose
// ranges come from the constants the command line checks and whose columns of tsv
// come from the tsv writer's headers.
#pragma once

#include <string>

// The lines of the usage, as a usage error ends with them.
extern const char USAGE[];

// The usage, then the help.
std::string helpText();
