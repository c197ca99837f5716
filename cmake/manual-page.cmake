# Writes the manual page of datumstafel-cli from what its --help says, so that the two
# cannot tell different stories: the usage lines become the synopsis, the rest the
# description, both as they are printed (no filling).
#   cmake -DPROGRAM=datumstafel-cli -DOUTPUT=datumstafel-cli.1 -DVERSION=1.2 -P manual-page.cmake
execute_process(COMMAND ${PROGRAM} --help
    OUTPUT_VARIABLE help RESULT_VARIABLE status
    ENCODING UTF-8)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed (${status})")
endif()

# Text as roff reads it: a backslash is written \e, a line that starts with a dot or an
# apostrophe starts with \& so that it is no request. Semicolons stay: the lines are
# handled one by one below.
function(roffText text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(page ".\\\" Made from datumstafel-cli --help; edit the program's help, not this file.\n")
string(APPEND page ".TH DATUMSTAFEL-CLI 1 \"\" \"Datumstafel ${VERSION}\" \"Benutzerbefehle\"\n")
string(APPEND page ".SH NAME\ndatumstafel-cli \\- löst das Datumsrätsel im Terminal\n")
string(APPEND page ".SH \"ÜBERSICHT\"\n.nf\n")
set(inUsage TRUE)
foreach(line IN LISTS lines)
    string(REPLACE "\\;" ";" line "${line}")
    if(inUsage AND line STREQUAL "")
        set(inUsage FALSE)
        string(APPEND page ".fi\n.SH BESCHREIBUNG\n.nf\n")
        continue()
    endif()
    roffText("${line}" line)
    if(line STREQUAL "")
        set(line ".sp")
    endif()
    string(APPEND page "${line}\n")
endforeach()
string(APPEND page ".fi\n")
file(WRITE ${OUTPUT} "${page}")
