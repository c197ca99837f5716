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
# apostrophe starts with \& so that it is no request, and a minus is \- (not a hyphen).
function(roffText text out)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(page ".\\\" Made from datumstafel-cli --help; edit the program's help, not this file.\n")
string(APPEND page ".TH DATUMSTAFEL-CLI 1 \"\" \"Datumstafel ${VERSION}\" \"Benutzerbefehle\"\n")
string(APPEND page ".SH NAME\ndatumstafel-cli \\- löst das Datumsrätsel im Terminal\n")
string(APPEND page ".SH \"ÜBERSICHT\"\n.nf\n")
# Line by line without CMake's lists, which would keep a line with an open bracket
# ("[--list [--limit=N]") together with the next.
set(inUsage TRUE)
while(NOT help STREQUAL "")
    string(FIND "${help}" "\n" end)
    if(end EQUAL -1)
        set(line "${help}")
        set(help "")
    else()
        string(SUBSTRING "${help}" 0 ${end} line)
        math(EXPR next "${end} + 1")
        string(SUBSTRING "${help}" ${next} -1 help)
    endif()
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
endwhile()
string(APPEND page ".fi\n")
file(WRITE ${OUTPUT} "${page}")
