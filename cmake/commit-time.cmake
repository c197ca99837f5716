# The time the build of a commit is stamped with, so that every build of one commit
# gives the same files: the last commit's time (seconds since 1970, UTC), asked of git
# when the file is made; without git or outside a repository, the version's day.
#   include(commit-time.cmake)  commitTime(GIT_EXECUTABLE SOURCE_DIR seconds)
function(commitTime git sourceDir out)
    set(seconds 1679443200)  # 2023-03-22, the version's day
    if(EXISTS "${git}")
        execute_process(COMMAND "${git}" log -1 --format=%ct
            WORKING_DIRECTORY "${sourceDir}"
            OUTPUT_VARIABLE time OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE status ERROR_QUIET)
        if(status EQUAL 0 AND time MATCHES "^[0-9]+$")
            set(seconds ${time})
        endif()
    endif()
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()
