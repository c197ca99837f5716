# Writes the manual page of datumstafel-cli through tools/make_manual_page, dated by the
# day of the last commit (in UTC), so that a build of one commit always writes the same
# page. Run on every build: the page is only rewritten when it changes.
#   cmake -DGENERATOR=make_manual_page -DOUTPUT=datumstafel-cli.1 -DVERSION=1.2
#         -DGIT=/usr/bin/git -DSOURCE_DIR=. -P manual-page.cmake
include(${CMAKE_CURRENT_LIST_DIR}/commit-time.cmake)
commitTime("${GIT}" "${SOURCE_DIR}" seconds)
set(ENV{SOURCE_DATE_EPOCH} ${seconds})
string(TIMESTAMP day "%Y-%m-%d" UTC)
execute_process(COMMAND ${GENERATOR} ${VERSION} ${day} ${OUTPUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "make_manual_page failed (${status})")
endif()
