# Run by cpack before it packs: a package it would write without the
# libraries it needs, or without the hardening flags, is not written.
if(CPACK_GENERATOR STREQUAL "DEB")
    find_program(ZORBEL_SHLIBDEPS dpkg-shlibdeps NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH
                 NO_CMAKE_SYSTEM_PATH)
    if(NOT ZORBEL_SHLIBDEPS)
        message(FATAL_ERROR "dpkg-shlibdeps is missing, without it the package would not name "
                            "the libraries it needs: install dpkg-dev")
    endif()
    if(NOT CPACK_ZORBEL_HARDENING)
        message(FATAL_ERROR "the package is built with Debian's hardening flags: configure with "
                            "-DZORBEL_HARDENING=ON")
    endif()
endif()
