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
    // Where the collection of found covers lies (cli/collection.h): natively
    // XDG_DATA_HOME, else HOME; on Windows APPDATA. In UTF-8.
    std::string dataHome;  // XDG_DATA_HOME
    std::string home;      // HOME
    std::string appData;   // APPDATA
};

// The process's own environment.
CliEnvironment readEnvironment();
