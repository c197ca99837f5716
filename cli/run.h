// datumstafel-cli as a whole, behind main: the words it was started with and
// today's date go in, the exit status comes out, and all it says goes through the
// console (cli/console.h), opened and closed here.
#pragma once

#include "cli/dates.h"
#include "cli/environment.h"

#include <string>
#include <vector>

constexpr int EXIT_ALL_COVERED = 0;
constexpr int EXIT_SOME_UNCOVERED = 1;
constexpr int EXIT_USAGE = 2;
constexpr int EXIT_NOT_WRITTEN = 3;

// Runs the command of the words (without the program's name) on the day given as
// today, in the environment given, and returns the exit status: 0 done, 1 no cover,
// 2 bad usage, 3 output not written.
int runCli(const std::vector<std::string>& words, const CalendarDate& today,
           const CliEnvironment& environment);
