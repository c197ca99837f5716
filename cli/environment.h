// What the solver takes from its environment. It is read once, where the program
// starts, as today's date is, and handed in: nothing below the run asks the process
// for a variable.
#pragma once

#include <string>

// Each value as the variable holds it; a variable that is not set reads as empty,
// which every one of them takes as unset.
struct CliEnvironment {
    std::string flip;     // DATUMSTAFEL_FLIP: 1 makes flipping the default
    std::string noColor;  // NO_COLOR: anything but empty turns colours off
    std::string term;     // TERM: dumb turns colours off
    std::string columns;  // COLUMNS: the terminal's width, when it is a number
};

// The process's own environment.
CliEnvironment readEnvironment();
