/*
 * Checks the resources linked into the running test executable: menu, strings, version block,
 * manifest and icon. Most are fetched as raw bytes by type, id and exact language, then decoded by
 * hand or given to Windows, so a text in the wrong language cannot pass unnoticed. The version
 * block is read from the executable's file instead. The two icon tests share one icon drawn on
 * first use: one compares it byte for byte with the embedded image, the other decodes its pixels
 * and compares them with the piece placements.
 */
#include "resources/resource_ids.h"
#include "tests/support/cover_check.h"
#include "tools/date_icon.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

const WORD GERMAN = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);

struct Resource {
    const std::uint8_t* data;
    DWORD size;
};

// Returns null data and size 0 when the module has no such entry in that language. The bytes
// belong to the loaded module: they are read-only and need no release.
Resource findResource(LPCWSTR type, int id, WORD language) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceExW(module, type, MAKEINTRESOURCEW(id), language);
    if (found == nullptr) {
        return {nullptr, 0};
    }
    return {static_cast<const std::uint8_t*>(LockResource(LoadResource(module, found))),
            SizeofResource(module, found)};
}

std::wstring menuText(HMENU menu, int position) {
    // The zeroed buffer makes a failed call return an empty text; texts longer than 63 characters
    // would be cut.
    wchar_t text[64] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 64, MF_BYPOSITION);
    return text;
}

TEST(ResourceTests, Menu100IsGermanWithTheCommandsOfTheProgram) {
    const Resource resource = findResource(RT_MENU, MAIN_MENU_ID, GERMAN);
    ASSERT_NE(resource.data, nullptr);
    // Builds the menu from the German bytes found above; loading it by id would let Windows choose
    // the language.
    const HMENU bar = LoadMenuIndirectW(resource.data);
    ASSERT_NE(bar, nullptr);

    ASSERT_EQ(GetMenuItemCount(bar), 3);
    EXPECT_EQ(menuText(bar, 0), L"&Datei");
    const HMENU file = GetSubMenu(bar, 0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(menuText(bar, 1), L"&Gestern");
    EXPECT_EQ(GetMenuItemID(bar, 1), CMD_PREV_DAY);
    // No submenu here means that the bar entry is itself a command and opens nothing.
    EXPECT_EQ(GetSubMenu(bar, 1), nullptr);
    EXPECT_EQ(menuText(bar, 2), L"&Morgen");
    EXPECT_EQ(GetMenuItemID(bar, 2), CMD_NEXT_DAY);
    EXPECT_EQ(GetSubMenu(bar, 2), nullptr);

    struct Item {
        const wchar_t* text;
        std::uint32_t command;
    };
    const Item items[] = {
        {L"&R\u00FCckseiten erlauben", CMD_TOGGLE_FLIP},
        {L"&Alle Monate mit 31 Tagen", CMD_TOGGLE_ALL_31},
        {L"&Beenden", CMD_EXIT},
    };
    ASSERT_EQ(GetMenuItemCount(file), 3);  // no separators
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menuText(file, i), items[i].text);
        EXPECT_EQ(GetMenuItemID(file, i), items[i].command);
        // The mask picks out the states that must be clear: every item starts unchecked and
        // enabled.
        EXPECT_EQ(GetMenuState(file, static_cast<UINT>(i), MF_BYPOSITION) &
                      (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR),
                  0u);
    }
    for (const std::uint32_t command : {CMD_EXIT, CMD_NEXT_DAY, CMD_PREV_DAY, CMD_TOGGLE_FLIP,
                                        CMD_TOGGLE_ALL_31}) {
        // A command id must pass through COMMAND_MASK unchanged, or masking would turn it into
        // another id.
        EXPECT_EQ(command & ~COMMAND_MASK, 0u) << command;
    }
    // Destroying the bar also destroys the file submenu attached to it.
    DestroyMenu(bar);
}

TEST(ResourceTests, Strings0And1AreGerman) {
    // Strings 0 to 15 are block 1 of the string table: 16 texts, each a length and
    // that many UTF-16 characters.
    const Resource block = findResource(RT_STRING, 1, GERMAN);
    ASSERT_NE(block.data, nullptr);
    std::vector<std::wstring> texts;
    const auto* at = reinterpret_cast<const wchar_t*>(block.data);
    for (int i = 0; i < 16; ++i) {
        // The texts have no terminator, so the length alone leads to the next one; an empty string
        // takes up just its length unit.
        const std::size_t length = static_cast<std::size_t>(*at++);
        texts.emplace_back(at, length);
        at += length;
    }
    EXPECT_EQ(texts[0], L"Datumstafel-L\u00F6ser");
    EXPECT_EQ(texts[1], L"Datumstafel");
    for (int i = 2; i < 16; ++i) {
        EXPECT_TRUE(texts[static_cast<std::size_t>(i)].empty()) << i;
    }

    wchar_t title[TITLE_BUFFER_LENGTH] = {};
    // LoadStringW returns the characters copied without the terminator, 11 for "Datumstafel".
    EXPECT_EQ(LoadStringW(GetModuleHandleW(nullptr), STRING_TITLE, title, TITLE_BUFFER_LENGTH), 11);
    EXPECT_STREQ(title, L"Datumstafel");
}

TEST(ResourceTests, VersionBlockGivesVersion1Point1Point2023Point2203InGerman) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    ASSERT_GT(size, 0u);
    // VerQueryValueW hands out pointers into this buffer, so it must outlive fixed, translation
    // and text.
    std::vector<std::uint8_t> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // Each half packs two version parts, the earlier one in the high word: 1.1 here and 2023.2203
    // below.
    EXPECT_EQ(fixed->dwFileVersionMS, (1u << 16) | 1u);
    EXPECT_EQ(fixed->dwFileVersionLS, (2023u << 16) | 2203u);

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    ASSERT_EQ(length, 4u);  // one pair
    // Language and code page together form the string table's key below: 0x0407 and 1200, which is
    // 0x04B0, give 040704B0.
    EXPECT_EQ(translation[0], 0x0407);
    EXPECT_EQ(translation[1], 1200);

    wchar_t* text = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\040704B0\\FileVersion",
                               reinterpret_cast<void**>(&text), &length));
    EXPECT_STREQ(text, L"1.1.2023.2203");
}

TEST(ResourceTests, ManifestDeclaresDpiAwarenessAndCommonControls6Only) {
    const Resource resource =
        findResource(RT_MANIFEST, 1, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    ASSERT_NE(resource.data, nullptr);
    // The resource has no terminating zero, so its size must bound the string.
    const std::string manifest(reinterpret_cast<const char*>(resource.data), resource.size);
    const auto count = [&manifest](const std::string& what) {
        int n = 0;
        for (std::size_t at = manifest.find(what); at != std::string::npos;
             at = manifest.find(what, at + 1)) {
            ++n;
        }
        return n;
    };

    // rfind gives the last match, so 0 means that the declaration opens the manifest, with nothing
    // before it, and does not occur again.
    EXPECT_EQ(manifest.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u);
    EXPECT_EQ(count("manifestVersion=\"1.0\""), 1);
    EXPECT_EQ(count("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">"
                    "true</dpiAware>"),
              1);
    EXPECT_EQ(count("<dependentAssembly>"), 1);
    // A single identity in all means that the one in the dependency is the only one; the manifest
    // gives none for the program itself.
    EXPECT_EQ(count("<assemblyIdentity "), 1);
    for (const char* attribute :
         {"type=\"win32\"", "name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
          "processorArchitecture=\"*\"", "publicKeyToken=\"6595b64144ccf1df\"", "language=\"*\""}) {
        EXPECT_EQ(count(attribute), 1) << attribute;
    }
    for (const char* absent : {"trustInfo", "requestedExecutionLevel", "compatibility",
                               "supportedOS", "dpiAwareness", "<file"}) {
        EXPECT_EQ(count(absent), 0) << absent;
    }
}

// The icon as drawn now from the engine's cover of 4 February.
struct DrawnIcon {
    PuzzleState state;
    IconFile file;
    bool drawn;
};

// The static is initialised once, so both icon tests look at the same drawing whichever runs
// first. A failed drawing is kept in drawn, which each test asserts before using the rest.
DrawnIcon& drawnIcon() {
    static DrawnIcon icon = [] {
        DrawnIcon made = {};
        made.drawn = makeDateIcon(made.file, made.state, ICON_MONTH, ICON_DAY, ICON_OPTIONS);
        return made;
    }();
    return icon;
}

TEST(ResourceTests, Icon100IsTheDrawingOfTheEnginesCover) {
    ASSERT_TRUE(drawnIcon().drawn);
    const Resource group =
        findResource(RT_GROUP_ICON, MAIN_ICON_ID, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    ASSERT_NE(group.data, nullptr);
    // The group: reserved, type 1, one entry of 14 bytes whose last field is the image's id.
    ASSERT_EQ(group.size, 6u + 14u);
    // Reads a little-endian 16-bit field at a byte offset: bytes 4 and 0 give 4.
    auto word = [&group](int at) {
        return static_cast<int>(group.data[at] | (group.data[at + 1] << 8));
    };
    EXPECT_EQ(word(2), 1);
    EXPECT_EQ(word(4), 1);
    EXPECT_EQ(group.data[6], 16);  // width
    EXPECT_EQ(group.data[7], 16);  // height
    EXPECT_EQ(group.data[8], 16);  // colours
    EXPECT_EQ(word(10), 1);        // planes
    EXPECT_EQ(word(12), 4);        // bits per pixel

    // The image's id is taken from the group entry, so the test does not depend on how the
    // resource compiler numbers images.
    const Resource image =
        findResource(RT_ICON, word(18), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL));
    ASSERT_NE(image.data, nullptr);
    ASSERT_EQ(image.size, static_cast<DWORD>(ICON_IMAGE_BYTES));
    // The file starts with a directory that the embedded image lacks, so the comparison skips it.
    EXPECT_EQ(
        std::memcmp(image.data, drawnIcon().file.bytes + ICON_DIRECTORY_BYTES, ICON_IMAGE_BYTES), 0)
        << "resources/datumstafel.ico is not what tools/make_icon draws now";

    const HICON loaded = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(MAIN_ICON_ID));
    EXPECT_NE(loaded, nullptr);
}

TEST(ResourceTests, TheIconShowsASolvedBoardWithFebruaryAndDay4LeftFree) {
    ASSERT_TRUE(drawnIcon().drawn);
    // The colours expected below come from the placements, read by the tests' own
    // checker; first it must find them a cover of the date.
    const PuzzleState& solved = drawnIcon().state;
    ASSERT_EQ(coverProblem(solved, ICON_MONTH, ICON_DAY), "");
    // The image is stored as header, palette, colour rows and mask rows, each pointer starting
    // where the previous part ends.
    const std::uint8_t* header = drawnIcon().file.bytes + ICON_DIRECTORY_BYTES;
    const std::uint8_t* palette = header + ICON_BITMAP_HEADER_BYTES;
    const std::uint8_t* colors = palette + 4 * ICON_PALETTE_COLORS;
    const std::uint8_t* mask = colors + ICON_COLOR_BYTES;
    for (int i = 0; i < ICON_PALETTE_COLORS; ++i) {
        // Palette entries hold blue, green, red and a fourth byte that is not compared; this joins
        // the first three as 0xRRGGBB.
        const std::uint32_t rgb = static_cast<std::uint32_t>(
            palette[4 * i] | (palette[4 * i + 1] << 8) | (palette[4 * i + 2] << 16));
        EXPECT_EQ(rgb, STANDARD_PALETTE[i]) << i;
    }

    const Bitboard freeCells = cellAt(monthRow(ICON_MONTH), monthColumn(ICON_MONTH)) |
                               cellAt(dayRow(ICON_DAY), dayColumn(ICON_DAY));
    std::set<int> used;
    for (int y = 0; y < 16; ++y) {
        const int row = 15 - y;  // stored bottom up
        for (int x = 0; x < 16; ++x) {
            // Mask rows take 4 bytes, 16 bits padded to 32, and colour rows 8 bytes at two pixels
            // each, the left one in the high half. Pixel x 5, y 3 is in stored row 12: mask byte
            // 48, bit 0x04, and the low half of colour byte 98.
            const bool transparent = (mask[row * 4 + x / 8] & (0x80 >> (x % 8))) != 0;
            const int color = (colors[row * 8 + x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF;
            // Each cell is 2 by 2 pixels inside a border one pixel wide: x 5, y 3 falls in row 1,
            // column 2. Border pixels get no cell and so must be transparent.
            const bool inBox = x >= 1 && x <= 14 && y >= 1 && y <= 14;
            const Bitboard cell = inBox ? cellAt((y - 1) / 2, (x - 1) / 2) : 0;
            const bool piece = (cell & FULL_BOARD & ~freeCells) != 0;
            EXPECT_EQ(transparent, !piece) << x << "," << y;
            if (transparent) {
                EXPECT_EQ(color, 0) << x << "," << y;
                continue;
            }
            // The pixel's colour is that of the piece lying on its cell.
            int expected = -1;
            // The cover check above rules out overlaps, so at most one piece matches. If none did,
            // expected would stay -1, which no 4-bit colour equals.
            for (int p = 0; p < PIECE_COUNT; ++p) {
                if ((placedCells(solved, p) & cell) != 0) {
                    expected = ICON_PIECE_COLORS[p];
                }
            }
            EXPECT_EQ(color, expected) << x << "," << y;
            used.insert(color);
        }
    }
    EXPECT_EQ(used.size(), 8u);  // eight pieces, eight colours
}

}  // namespace
