/*
 * Copies the process's variables into one CliEnvironment, an unset one as empty text; the Windows
 * folder goes through the wide interface so that it arrives as UTF-8.
 */
#include "cli/environment.h"

#include "cli/console.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    return value != nullptr ? value : "";
}

#ifdef _WIN32
// A folder's name as UTF-8: the narrow environment has it in the system's code page.
std::string wideVariable(const wchar_t* name) {
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) {
        return "";
    }
    std::wstring wide(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, wide.data(), size);
    // The first call's size counts the closing null, this length does not: 5 characters give 6,
    // then 5. A length of size or more means the value grew in between.
    if (length == 0 || length >= size) {
        return "";
    }
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(length),
                                          nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(length), text.data(), bytes,
                        nullptr, nullptr);
    return text;
}
#endif

}  // namespace

CliEnvironment readEnvironment() {
    // Values go in by position, so their order must be that of the struct's fields.
    CliEnvironment environment{variable("DATUMSTAFEL_FLIP"),
                               variable("NO_COLOR"),
                               variable("TERM"),
                               variable("COLORTERM"),
                               variable("COLUMNS"),
                               terminalColumns(),
                               {},
                               {},
                               {}};
#ifdef _WIN32
    environment.appData = wideVariable(L"APPDATA");
#else
    environment.dataHome = variable("XDG_DATA_HOME");
    environment.home = variable("HOME");
#endif
    return environment;
}
