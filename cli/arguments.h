// The command line of datumstafel-cli: English long options, a date as people write
// it, German messages. The options are a table of names and value readers, the
// options that do not go together rows of a second table. A usage error is a refusal
// (cli/refusal.h): one line that names the fault with the argument in quotes, then
// what to write instead; the run writes it with the usage, and nothing is solved.
#pragma once

#include "cli/console.h"
#include "cli/dates.h"
#include "cli/environment.h"
#include "cli/refusal.h"
#include "cli/request.h"

#include <string>
#include <vector>

enum class ColorChoice { AUTO, ALWAYS, NEVER };

enum class Parsed { RUN, HELP, VERSION, USAGE_ERROR };

// Reads the arguments (without the program's name) in the environment; on a usage
// error, the refusal says why. Prints nothing.
Parsed parseArguments(const std::vector<std::string>& words, const CalendarDate& today,
                      const CliEnvironment& environment, Request& request, Refusal& refusal);

// Writes "datumstafel-cli: " and the message to standard error as one line that a
// terminal can show: what would steer it written out, its quoted details cut short
// where the line would pass 80 columns (cli/screen_text.h).
void messageLine(const std::string& message);

// Writes a usage error to standard error: "datumstafel-cli: " and the refusal's
// message as messageLine writes it, then the advice lines, each shown and fitted the
// same way, the usage and where to read more.
void usageError(const Refusal& refusal);
