// What the solver takes from its environment. It is read once, where the program
// starts, as today's date is, and handed in: nothing below the run asks the process
// for a variable.
#pragma once

#include <string>

// Each variable's value as the variable holds it; a variable that is not set reads as
// empty, which every one of them takes as unset.
struct CliEnvironment {
    std::string flip;     // DATUMSTAFEL_FLIP: 1 makes flipping the default
    std::string noColor;  // NO_COLOR: anything but empty turns colours off
    std::string term;       // TERM: dumb and vt100 turn colours off, *-256color has 256
    std::string colorTerm;  // COLORTERM: truecolor or 24bit, a terminal of any colour
    std::string columns;  // COLUMNS: the terminal's width, when it is a number
    // Not a variable: the width the terminal itself reports (cli/console.h), which
    // counts where COLUMNS is not set, as interactive shells do not export it.
    int terminalColumns;
    // Where the collection of found covers lies (cli/collection.h): natively
    // XDG_DATA_HOME, else HOME; on Windows APPDATA. In UTF-8.
    std::string dataHome;  // XDG_DATA_HOME
    std::string home;      // HOME
    std::string appData;   // APPDATA
};

// The process's own environment.
CliEnvironment readEnvironment();
