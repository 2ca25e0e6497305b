# cmake -P: writes zorbel-cli.1.gz from the program's own --help and --version
# with help2man, so that the page cannot drift from the usage text. While the
# program does not yet answer both on standard output with status 0, or
# help2man is missing, the hand-written page stands in.
# In: CLI, HELP2MAN (may be empty), INCLUDE, FALLBACK, OUT, GZIP, EPOCH.
execute_process(COMMAND ${CLI} --help RESULT_VARIABLE help_status OUTPUT_VARIABLE help_text
                ERROR_QUIET)
execute_process(COMMAND ${CLI} --version RESULT_VARIABLE version_status
                OUTPUT_VARIABLE version_text ERROR_QUIET)
if(HELP2MAN AND help_status EQUAL 0 AND version_status EQUAL 0 AND help_text AND version_text)
    set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
    execute_process(
        COMMAND ${HELP2MAN} --no-info --section=1
                "--name=run and check ant evolution experiments without a window"
                --include=${INCLUDE} --output=${OUT} ${CLI}
        COMMAND_ERROR_IS_FATAL ANY)
else()
    message(STATUS "zorbel-cli.1: the hand-written page; zorbel-cli --help and --version "
                   "do not yet print to standard output with status 0")
    configure_file(${FALLBACK} ${OUT} COPYONLY)
endif()
execute_process(COMMAND ${GZIP} -9nf ${OUT} COMMAND_ERROR_IS_FATAL ANY)
