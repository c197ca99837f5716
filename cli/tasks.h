// What datumstafel-cli does with a request: solve, count or list the covers of one
// date or of every month with every day, give a hint for one date, or show the year
// at a glance, as text for a person or as tsv for a script, and with --png or --svg
// as a picture too. With laid pieces the answers are about the covers that complete
// them, and all eight laid are checked as a cover.
#pragma once

#include "cli/arguments.h"

constexpr int EXIT_ALL_COVERED = 0;
constexpr int EXIT_SOME_UNCOVERED = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_NOT_WRITTEN = 3;

// Runs the request and returns the exit status: 0 when every date asked for has a
// cover, 1 when one has none, 3 when the picture could not be written. Each task
// works out its answer without writing anything (but the --debug times); its writer
// turns the answer into text or tsv, and the picture is drawn from the same answer.
int runRequest(const Request& request);
