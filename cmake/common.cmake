# What every target of ours links: the include root (headers are included as
# "engine/...", "view/..."), warnings as errors, and for Windows the settings of its
# headers and a static link.
add_library(datumstafel_common INTERFACE)
target_include_directories(datumstafel_common INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(datumstafel_common INTERFACE
    -Wall
    -Wextra
    -Wpedantic
    -Wshadow
    -Wconversion
    -Wsign-conversion
    -Werror
)
if(WIN32)
    # The wide-character API, without the headers' rarely used parts and without
    # their min and max macros.
    target_compile_definitions(datumstafel_common INTERFACE
        UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
    # Each program carries its C and C++ run-time: nothing to install beside it. No link
    # time in the file's header: two builds of the same sources give the same bytes.
    target_link_options(datumstafel_common INTERFACE -static -Wl,--no-insert-timestamp)
endif()

# Everything but the tests is also built without exceptions and run-time type
# information.
add_library(datumstafel_no_exceptions INTERFACE)
target_compile_options(datumstafel_no_exceptions INTERFACE -fno-exceptions -fno-rtti)
