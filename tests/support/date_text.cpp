/*
 * Joins the numbers in plain decimal, without padding or range checks.
 */
#include "tests/support/date_text.h"

std::string dateText(int month, int day, std::uint16_t options) {
    return std::to_string(month) + "/" + std::to_string(day) + " options " +
           std::to_string(options);
}
