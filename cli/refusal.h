// Why the solver refuses a command line, as the parser and the readers of dates and
// of laid pieces say it: what is wrong, in one line that quotes the word at fault,
// and what to write instead. The run writes it once, with the usage after it.
#pragma once

#include "cli/screen_text.h"

#include <string>
#include <string_view>

struct Refusal {
    std::string message;  // one line, without the program's name or a line feed
    std::string advice;   // zero or more whole lines, each ended by a line feed
};

// A word as a refusal quotes it: 'x 5', with what would steer a terminal and any
// apostrophe in it written out (cli/screen_text.h).
inline std::string quoted(std::string_view text) { return "'" + detailText(text) + "'"; }
