// What datumstafel-cli says about itself: the usage, and the help, kept as data (its
// sections, their paragraphs and lists) from which both --help's text and the manual
// page (cli/manual_page.h) are made. Its ranges come from the constants the command
// line checks and its columns of tsv from the tsv writer's headers.
#pragma once

#include <string>
#include <vector>

// The lines of the usage, as a usage error ends with them.
extern const char USAGE[];

// What the program is, in a few words (the manual page's NAME).
extern const char SUMMARY[];

// One entry of a list: what is typed or read (an option with its value, a form of the
// date, a variable, an exit status) and what it means, as one paragraph.
struct HelpItem {
    std::string term;
    std::string text;
};

// A paragraph, a list, or a paragraph that leads into a list.
struct HelpBlock {
    std::string text;
    std::vector<HelpItem> items;
    // In --help the list is one sentence after the text ("Exit-Status: 0 ..., 1 ...").
    bool itemsInSentence = false;
};

// A section of the manual page under its name; --help shows those it is meant for, in
// the same order, each under its heading when it has one.
struct HelpSection {
    std::string name;     // as the manual page names it: OPTIONEN
    std::string heading;  // as --help names it: "Optionen:", or none
    bool inHelp = true;
    std::vector<HelpBlock> blocks;
};

// The help's sections after the usage, in order.
std::vector<HelpSection> helpSections();

// The usage, then the help, in lines of at most 80 columns.
std::string helpText();
