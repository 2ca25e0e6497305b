# Debian's hardening flags, which its package is built with (lintian checks
# for them): stack protection, fortified calls, read-only relocations bound now.
option(ZORBEL_HARDENING "Build with Debian's hardening flags, as the package is (dpkg-dev)" OFF)
if(ZORBEL_HARDENING)
    find_program(ZORBEL_DPKG_BUILDFLAGS dpkg-buildflags)
    if(NOT ZORBEL_DPKG_BUILDFLAGS)
        message(FATAL_ERROR "ZORBEL_HARDENING needs dpkg-buildflags: install dpkg-dev")
    endif()
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${ZORBEL_DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
endif()
