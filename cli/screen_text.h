// Text as a terminal shows it: what comes from outside (an argument, a file name) made
// safe to show, its width counted in the terminal's columns, and a line of messages cut
// to the screen's width.
//
// An argument may hold anything: escape sequences that retitle the terminal or move
// its cursor, a carriage return that writes over the line, bidirectional overrides
// that turn the rest of the line around, bytes that are no UTF-8. Such text is shown
// with every character of that kind written out (\e, \r, \x08, \u202E), and each
// byte that is no UTF-8 as the U+FFFD the terminal would show for it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The width of a line for a person: help, messages, the text of the answers.
constexpr std::size_t SCREEN_COLUMNS = 80;

// The text with each character that steers a terminal written out in printable
// characters: tab, line feed, carriage return and escape as \t, \n, \r and \e, the
// other C0 controls and DEL as \x01 to \x7F, the C1 controls and the characters that
// set the direction of text or break lines (U+061C, U+200E, U+200F, U+2028 to U+202E,
// U+2066 to U+2069) as \u0080 to \u2069; each byte that is no UTF-8 becomes U+FFFD.
// Text that is shown already comes back as it is.
std::string printableText(std::string_view text);

// As printableText, and an apostrophe as \x27: the text between two apostrophes, as a
// message quotes it, then never holds one.
std::string detailText(std::string_view text);

// The columns the text takes on a terminal: two for an East Asian wide character,
// none for a combining mark or a character of no width, one for any other character
// and for each byte that is no UTF-8 (which shows as U+FFFD). A control character
// takes none; text from outside is counted once it is shown (printableText). Where a
// terminal might take a character for wide or narrow, it is counted wide.
std::size_t columnsOf(std::string_view text);

// The line as it is when it fits in columns; otherwise its quoted details (the texts
// between pairs of apostrophes) are cut short, the longest first, each ending in "…",
// until it fits, and a line that still does not, or has none, is cut at its end. An
// escape of printableText is never cut apart.
std::string fittedLine(std::string_view line, std::size_t columns = SCREEN_COLUMNS);

// A message of the program for standard error: "datumstafel-cli: " and the message as
// one line, then the lines of rest (each ended by a line feed), every line shown and
// fitted as fittedLine fits it.
std::string messageText(std::string_view message, std::string_view rest = {});
// The narrowest text for a person is made for: a board and the legends need 40
// columns (cli/board_text.h); a terminal narrower still gets them as at 40.
constexpr std::size_t NARROWEST_COLUMNS = 40;

// The text with each line wider than columns broken between words, the lines it goes
// on in indented by two columns more than it; a day's number stays with its month
// ("25. Januar"). A line with escape sequences (a board or a legend in colour, which
// is made to fit) is left as it is, and so is a word wider than its line.
std::string wrappedText(std::string_view text, std::size_t columns);
