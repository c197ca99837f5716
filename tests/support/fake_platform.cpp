/*
 * Keeps all fake state in one global, so tests must reset it to avoid inheriting ticks or
 * messages.
 */
#include "tests/support/fake_platform.h"

#include "engine/platform.h"

FakePlatform fakePlatform;

void resetFakePlatform() { fakePlatform = FakePlatform{}; }

std::uint32_t platformTickCount() {
    // With tick 100 and step 5, readings give 100, then 105.
    const std::uint32_t now = fakePlatform.tick;
    fakePlatform.tick += fakePlatform.tickStep;
    ++fakePlatform.tickReadings;
    return now;
}

void platformDebugOutput(const char* text) { fakePlatform.messages.emplace_back(text); }
