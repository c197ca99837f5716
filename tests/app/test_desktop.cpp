// Every window of the app tests lives on a desktop of the test's own. Under Wine that
// is a virtual desktop of 1024 x 768 pixels rather than windows on the X server: no
// window manager takes part, so hiding or destroying a shown window does not wait two
// seconds for one to answer. On Windows it is an ordinary second desktop with the
// machine's monitors; the tests ask the monitors for their work areas either way.
#include <windows.h>

#include <gtest/gtest.h>

#include <cwchar>

namespace {

constexpr const wchar_t* DESKTOP_NAME = L"datumstafel-tests";
constexpr const wchar_t* DESKTOP_SIZE = L"1024x768";
// Where Wine looks up the size of a named desktop when it first shows it.
constexpr const wchar_t* WINE_DESKTOPS_KEY = L"Software\\Wine\\Explorer\\Desktops";

class TestDesktop : public testing::Environment {
public:
    void SetUp() override {
        HKEY key;
        if (RegCreateKeyW(HKEY_CURRENT_USER, WINE_DESKTOPS_KEY, &key) == ERROR_SUCCESS) {
            RegSetValueExW(key, DESKTOP_NAME, 0, REG_SZ,
                           reinterpret_cast<const BYTE*>(DESKTOP_SIZE),
                           static_cast<DWORD>((std::wcslen(DESKTOP_SIZE) + 1) * sizeof(wchar_t)));
            RegCloseKey(key);
        }
        // The thread must not own a window yet: the tests create theirs only after this.
        const HDESK desktop =
            CreateDesktopW(DESKTOP_NAME, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        ASSERT_NE(desktop, nullptr);
        ASSERT_TRUE(SetThreadDesktop(desktop));
    }
};

// Registered before main runs; gtest owns the environment from here.
[[maybe_unused]] testing::Environment* const testDesktop =
    testing::AddGlobalTestEnvironment(new TestDesktop);

}  // namespace
