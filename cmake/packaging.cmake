# What is installed and packed. Windows: the two programs and LIESMICH.txt at the top of
# one zip, Datumstafel-<version>-win64.zip, with its SHA-256 beside it
# (cmake --build --preset windows --target package). Elsewhere: datumstafel-cli in bin/
# and its manual page, made from its help (cmake --install build/native).
include(GNUInstallDirs)

if(WIN32)
    install(TARGETS datumstafel datumstafel-cli RUNTIME DESTINATION .)
    # German text for Windows: CRLF lines, UTF-8 with its byte order mark (in the source).
    configure_file(${PROJECT_SOURCE_DIR}/docs/LIESMICH.txt ${PROJECT_BINARY_DIR}/LIESMICH.txt
        @ONLY NEWLINE_STYLE CRLF)
    install(FILES ${PROJECT_BINARY_DIR}/LIESMICH.txt DESTINATION .)

    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_NAME Datumstafel)
    set(CPACK_PACKAGE_VENDOR Lindqvar)
    set(CPACK_PACKAGE_FILE_NAME Datumstafel-${PROJECT_VERSION}-win64)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
    set(CPACK_STRIP_FILES ON)
    set(CPACK_PACKAGE_CHECKSUM SHA256)
    set(CPACK_THREADS 1)

    # The zip's entry times: the time of the commit the package is made from, asked when
    # CPack runs, so that every build of one commit gives the same zip byte for byte.
    # CPack reads this file as it starts; its archive writer and the strip of the
    # programs take their times from SOURCE_DATE_EPOCH.
    find_package(Git QUIET)
    file(WRITE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake
"include(\"${PROJECT_SOURCE_DIR}/cmake/commit-time.cmake\")
commitTime(\"${GIT_EXECUTABLE}\" \"${PROJECT_SOURCE_DIR}\" sourceDateEpoch)
set(ENV{SOURCE_DATE_EPOCH} \${sourceDateEpoch})
")
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackProjectConfig.cmake)
    include(CPack)
else()
    install(TARGETS datumstafel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    # The manual page, made from the help on every build (it is rewritten only when the
    # help or the day of the last commit changes).
    find_package(Git QUIET)
    set(manualPage ${PROJECT_BINARY_DIR}/cli/datumstafel-cli.1)
    add_custom_target(datumstafel-cli-manual ALL
        COMMAND ${CMAKE_COMMAND} -DGENERATOR=$<TARGET_FILE:make_manual_page>
            -DOUTPUT=${manualPage} -DVERSION=${PROJECT_VERSION} -DGIT=${GIT_EXECUTABLE}
            -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/manual-page.cmake
        BYPRODUCTS ${manualPage}
        DEPENDS make_manual_page
        COMMENT "Manual page of datumstafel-cli from its help"
        VERBATIM)
    install(FILES ${manualPage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
