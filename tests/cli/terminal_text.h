// Terminal text as a person reads it, for the solver's tests.
#pragma once

#include <string>

// The text without its colour sequences (escape to the closing 'm').
inline std::string withoutEscapes(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\x1b') {
            i = text.find('m', i);
        } else {
            plain += text[i];
        }
    }
    return plain;
}
