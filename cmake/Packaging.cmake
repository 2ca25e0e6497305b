# "cpack -G DEB" in a build directory configured with -DZORBEL_HARDENING=ON makes
# zorbel_<version>-1_<arch>.deb.
set(CPACK_PACKAGE_NAME zorbel)
set(CPACK_PACKAGE_VENDOR "Zorbel developers")
set(CPACK_PACKAGE_CONTACT "Zorbel developers <zorbel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "laboratory for evolving artificial ants")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ZORBEL_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's face is Arial or its metric twin; nothing links to the font.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# CPack puts the summary first and indents each line of the body itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zorbel evolves artificial ants: small finite-state machines that walk on a
32 x 32 torus and follow a trail of marks. Students and teachers draw
trails, edit genomes rule by rule, watch or steer an ant, and run a genetic
algorithm whose every experiment is reproducible from its seed. The
program speaks English or German, as the environment asks; zorbel-cli runs
the same experiments without a window.")
set(CPACK_ZORBEL_HARDENING ${ZORBEL_HARDENING})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/PackageChecks.cmake)
include(CPack)
