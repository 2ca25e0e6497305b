# cmake -P: writes zorbel-cli.1.gz from the program's own --help (and that of
# each command) and --version with help2man, so that the page cannot drift from
# the usage text.
# In: CLI, HELP2MAN, WRAPPER, INCLUDE, OUT, GZIP, EPOCH.
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
# help2man runs a program, not a script with arguments: a small stand-in of
# that name calls the wrapper.
get_filename_component(dir ${OUT} DIRECTORY)
set(program ${dir}/help/zorbel-cli)
file(WRITE ${program} "#!/bin/sh\nexec sh '${WRAPPER}' '${CLI}' \"$@\"\n")
file(CHMOD ${program} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
    COMMAND ${HELP2MAN} --no-info --section=1 --locale=C.UTF-8
            "--name=evolve, check and score artificial ants without a window"
            --include=${INCLUDE} --output=${OUT} ${program}
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${GZIP} -9nf ${OUT} COMMAND_ERROR_IS_FATAL ANY)
