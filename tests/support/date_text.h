// A date and option word as the tests name it in their failure messages.
#pragma once

#include <cstdint>
#include <string>

// "12/31 options 1": month, day and the option word.
std::string dateText(int month, int day, std::uint16_t options);
