// The solver's streams for tests: what goes to standard output and to standard error
// is recorded; standard output can be made a terminal of some colours, or fail at
// every write as a full disk does.
#pragma once

#include "cli/console.h"

#include <string>
#include <utility>
#include <vector>

struct CaptureConsole {
    bool terminal;      // standard output is a terminal (or a Windows console)
    ScreenColors colors;  // the colours it shows then
    int columns;          // and the width it reports, 0 none
    bool outputFails;   // every write to standard output fails
    bool readerGone;    // and fails as into a pipe whose reader went away
    std::string output;
    std::string messages;
    int opened;  // how often the streams were prepared
    int closed;
};

extern CaptureConsole captureConsole;

// A pipe for standard output that takes all, nothing recorded.
void resetCaptureConsole();
