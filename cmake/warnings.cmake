# Every target of ours links datumstafel_warnings: warnings are errors, and the
# program's code is built without exceptions and run-time type information.
add_library(datumstafel_warnings INTERFACE)
target_compile_options(datumstafel_warnings INTERFACE
    -Wall
    -Wextra
    -Wpedantic
    -Wshadow
    -Wconversion
    -Wsign-conversion
    -Werror
)

add_library(datumstafel_no_exceptions INTERFACE)
target_compile_options(datumstafel_no_exceptions INTERFACE -fno-exceptions -fno-rtti)
