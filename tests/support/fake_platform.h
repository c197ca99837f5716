// The engine's platform services for tests: a tick counter the test sets, which
// moves by a set step at every reading, and a record of every debugger message.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FakePlatform {
    std::uint32_t tick;
    std::uint32_t tickStep;  // added after each reading
    std::uint32_t tickReadings;
    std::vector<std::string> messages;
};

extern FakePlatform fakePlatform;

// Back to tick 0, step 0, no readings and no messages.
void resetFakePlatform();
