# cmake -P: writes zorbel-cli.1.gz from the program's own --help (and that of
# each command) and --version with help2man, so that the page cannot drift from
# the usage text.
# In: CLI, HELP2MAN, WRAPPER, INCLUDE, OUT, GZIP, EPOCH, LANGUAGE (en or de), and
# for German the date and the manual's name help2man writes in English: DATE, MANUAL.
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
# help2man runs a program, not a script with arguments: a small stand-in of
# that name calls the wrapper, in the page's language (help2man clears the
# program's locale variables).
get_filename_component(dir ${OUT} DIRECTORY)
set(program ${dir}/help-${LANGUAGE}/zorbel-cli)
file(WRITE ${program} "#!/bin/sh\nLANGUAGE=${LANGUAGE} exec sh '${WRAPPER}' '${CLI}' \"$@\"\n")
file(CHMOD ${program} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
    COMMAND ${HELP2MAN} --no-info --section=1 --locale=C.UTF-8
            --include=${INCLUDE} --output=${OUT} ${program}
    COMMAND_ERROR_IS_FATAL ANY)
if(LANGUAGE STREQUAL de)
    # help2man names its own sections in its locale's language, and no German
    # locale need be installed where the page is built.
    file(READ ${OUT} page)
    string(REGEX REPLACE "\n\\.TH ([^\n]*) \"1\" \"[^\"]*\" \"([^\"]*)\" \"User Commands\""
                         "\n.TH \\1 \"1\" \"${DATE}\" \"\\2\" \"${MANUAL}\"" page "${page}")
    foreach(heading "NAME;BEZEICHNUNG" "SYNOPSIS;ÜBERSICHT" "DESCRIPTION;BESCHREIBUNG")
        list(GET heading 0 english)
        list(GET heading 1 german)
        string(REPLACE "\n.SH ${english}\n" "\n.SH ${german}\n" page "${page}")
    endforeach()
    file(WRITE ${OUT} "${page}")
endif()
execute_process(COMMAND ${GZIP} -9nf ${OUT} COMMAND_ERROR_IS_FATAL ANY)
