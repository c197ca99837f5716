// The manual page of datumstafel-cli, in roff for man(7), made from the help's data
// (cli/help.h): the usage as its synopsis, each section of the help as a section of
// the page, each entry of a list as a tagged paragraph. Everything is filled, so that
// man sets the page to the reader's width. The build writes it (tools/make_manual_page).
#pragma once

#include <string>
#include <string_view>

// The whole page, dated (YYYY-MM-DD) and with the program's version in its title line.
std::string manualPage(std::string_view date, std::string_view version);

// Text as roff prints it: a backslash as \e, a minus as \- (not a hyphen), every other
// character outside ASCII as \[uXXXX]. Which lines start where is for roffLines.
std::string roffText(std::string_view text);

// Something typed or read (an option with its value, a command, a form of the date) as
// roff sets it: its words in bold, those in capitals (N, DATEI, TT.MM.JJJJ) in italics
// as what the reader puts in, the signs between them ([ ] | = ,) upright.
std::string roffTerm(std::string_view term);

// Roff's text in input lines of at most 80 bytes, broken between words: a line that
// would start with a dot or an apostrophe starts with \& so that it is no request, and
// a line that ends in a full stop ends with \& so that roff does not take it for the
// end of a sentence (which it would follow with a wider space).
std::string roffLines(std::string_view text);
