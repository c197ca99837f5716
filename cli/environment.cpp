#include "cli/environment.h"

#include <cstdlib>

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

CliEnvironment readEnvironment() {
    return CliEnvironment{variable("DATUMSTAFEL_FLIP"), variable("NO_COLOR"), variable("TERM"),
                          variable("COLUMNS")};
}
