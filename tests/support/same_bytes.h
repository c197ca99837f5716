// Whether two records are the same byte for byte, padding included: what "the very
// same state" means in the tests.
#pragma once

#include <cstring>
#include <type_traits>

template <typename Record>
bool sameBytes(const Record& a, const Record& b) {
    static_assert(std::is_trivially_copyable_v<Record>);
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}
