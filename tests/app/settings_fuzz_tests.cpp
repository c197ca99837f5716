// Starts and closes the main window over seeded random "Config" values: every length
// from 0 to 2,000 bytes, every show state, extreme and ordinary rectangles, values of
// the wrong type, a missing value and a missing key. Every start must leave a usable
// window, and every close a sound 12-byte record for the next start.
#include "app/app_state.h"
#include "app/settings.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/settings_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t SEED = 20231222;
constexpr int LONGEST_VALUE = 2000;
// The program reads "Config" through a buffer of this size; a longer value is not read.
constexpr std::size_t LONGEST_READ = 1024;

// Coordinates at the limits of the record and at the edges of the test desktop.
constexpr std::int16_t EXTREMES[] = {-32768, -32767, -1024, -1, 0, 1, 767, 768, 1023, 1024, 32767};

constexpr DWORD TYPES[] = {REG_BINARY, REG_SZ,    REG_EXPAND_SZ, REG_MULTI_SZ,
                           REG_DWORD,  REG_QWORD, REG_NONE};

struct StoredCase {
    bool keyMissing;
    bool valueMissing;
    DWORD type;
    Bytes bytes;
};

void putCoordinate(Bytes& bytes, std::size_t offset, std::int16_t value) {
    if (offset + 2 <= bytes.size()) {
        std::memcpy(&bytes[offset], &value, sizeof value);
    }
}

// One stored value of the given length. Its rectangle is random bytes, extreme
// coordinates or a plausible window (often inside the work area); its show state is
// given, so that the cases run through every one.
StoredCase randomCase(std::mt19937& random, std::size_t length, std::int8_t showState) {
    StoredCase stored{false, false, REG_BINARY, Bytes(length)};
    for (std::uint8_t& byte : stored.bytes) {
        byte = static_cast<std::uint8_t>(random());
    }
    switch (random() % 3) {
    case 0:
        break;  // random bytes throughout
    case 1:
        for (std::size_t offset = 0; offset < 8; offset += 2) {
            putCoordinate(stored.bytes, offset, EXTREMES[random() % std::size(EXTREMES)]);
        }
        break;
    default: {
        const int left = static_cast<int>(random() % 1600) - 300;
        const int top = static_cast<int>(random() % 1200) - 200;
        const int width = static_cast<int>(random() % 1100);
        const int height = static_cast<int>(random() % 900);
        putCoordinate(stored.bytes, 0, static_cast<std::int16_t>(left));
        putCoordinate(stored.bytes, 2, static_cast<std::int16_t>(top));
        putCoordinate(stored.bytes, 4, static_cast<std::int16_t>(left + width));
        putCoordinate(stored.bytes, 6, static_cast<std::int16_t>(top + height));
        break;
    }
    }
    if (length > 8) {
        stored.bytes[8] = static_cast<std::uint8_t>(showState);
    }
    if (random() % 4 == 0) {
        stored.type = TYPES[1 + random() % (std::size(TYPES) - 1)];
    }
    return stored;
}

// What the program reads from a stored value: its first 12 bytes over a zero record.
SettingsRecord recordRead(const StoredCase& stored) {
    SettingsRecord record = {};
    if (!stored.keyMissing && !stored.valueMissing && stored.bytes.size() <= LONGEST_READ) {
        std::memcpy(&record, stored.bytes.data(), std::min(stored.bytes.size(), sizeof record));
    }
    return record;
}

std::vector<StoredCase> seededCases() {
    std::mt19937 random(SEED);
    std::vector<int> lengths(LONGEST_VALUE + 1);
    std::iota(lengths.begin(), lengths.end(), 0);
    std::shuffle(lengths.begin(), lengths.end(), random);
    std::vector<StoredCase> cases;
    cases.push_back({true, false, REG_BINARY, {}});
    cases.push_back({false, true, REG_BINARY, {}});
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // 37 is odd: every 256 cases pass through every show state once.
        const auto showState = static_cast<std::int8_t>(static_cast<std::uint8_t>(i * 37));
        cases.push_back(randomCase(random, static_cast<std::size_t>(lengths[i]), showState));
    }
    return cases;
}

bool isSound(const RECT& rect) {
    return rect.right - rect.left >= GetSystemMetrics(SM_CXMINTRACK) &&
           rect.bottom - rect.top >= GetSystemMetrics(SM_CYMINTRACK);
}

bool fitsInWorkArea(const RECT& rect) {
    RECT work = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return rect.right - rect.left <= work.right - work.left &&
           rect.bottom - rect.top <= work.bottom - work.top;
}

std::string hex(const Bytes& bytes) {
    static const char DIGITS[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 16); ++i) {
        text += DIGITS[bytes[i] >> 4];
        text += DIGITS[bytes[i] & 15];
    }
    return text + (bytes.size() > 16 ? "..." : "");
}

using SettingsFuzzTests = MainWindowFixture;

TEST_F(SettingsFuzzTests, EveryStoredValueStartsAUsableWindowAndClosesToASoundRecord) {
    const RECT defaultPlace = defaultRect();
    const std::vector<StoredCase> cases = seededCases();
    ASSERT_GE(cases.size(), 1000u);
    for (std::size_t i = 0; i < cases.size() && !HasFailure(); ++i) {
        const StoredCase& stored = cases[i];
        SCOPED_TRACE(testing::Message()
                     << "case " << i << " of seed " << SEED << ": type " << stored.type << ", "
                     << stored.bytes.size() << " bytes " << hex(stored.bytes));
        startOver();
        if (stored.valueMissing) {
            createEmptySettingsKey();
        } else if (!stored.keyMissing) {
            storeConfig(stored.bytes, stored.type);
        }
        const SettingsRecord read = recordRead(stored);
        const RECT storedRect = rectOf(read.normalRect);

        start();

        ASSERT_EQ(std::memcmp(&appState.settings, &read, sizeof read), 0);
        expectUsable();
        EXPECT_EQ(IsZoomed(window) != FALSE, read.showState == SW_SHOWMAXIMIZED);
        const RECT normal = placementOf(window).rcNormalPosition;
        if (read.showState == 0 || !isSound(storedRect)) {
            EXPECT_EQ(normal.right - normal.left, defaultPlace.right - defaultPlace.left);
            EXPECT_EQ(normal.bottom - normal.top, defaultPlace.bottom - defaultPlace.top);
        } else if (isOnWorkArea(storedRect)) {
            EXPECT_EQ(normal, storedRect);
        } else if (fitsInWorkArea(storedRect)) {
            EXPECT_EQ(normal.right - normal.left, storedRect.right - storedRect.left);
            EXPECT_EQ(normal.bottom - normal.top, storedRect.bottom - storedRect.top);
        }
        if (!IsZoomed(window)) {
            EXPECT_EQ(windowRect(window), normal);
        }

        close();
        const auto value = readSettingsValue(L"Config");
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->type, static_cast<DWORD>(REG_BINARY));
        ASSERT_EQ(value->bytes.size(), sizeof(SettingsRecord));
        const SettingsRecord saved = storedRecord();
        EXPECT_EQ(saved.reserved, read.reserved);
        EXPECT_EQ(saved.options, read.options);
        EXPECT_EQ(saved.showState,
                  read.showState == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        EXPECT_EQ(rectOf(saved.normalRect), normal);
        EXPECT_TRUE(isSound(rectOf(saved.normalRect)));
    }
}

}  // namespace
