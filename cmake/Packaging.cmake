# The licence where distributions look for it, and `cpack -G DEB`: a Debian package of
# everything `cmake --install` puts in place, its dependencies found by dpkg-shlibdeps.
# The source tarball too.
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME corvena)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH})
set(CPACK_PACKAGE_VENDOR "The Twinlook Developers")
set(CPACK_PACKAGE_CONTACT "The Twinlook Developers <developers@twinlook.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "duplicate file finder for the desktop and the terminal")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.twinlook.org/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "\
Twinlook finds the files stored more than once below the folders you choose:
each later file equal to an earlier one, byte for byte, is listed as a
duplicate of it. From its window (corvena) the duplicates can be opened,
deleted, moved to the trash or replaced with hard links or copy-on-write
clones; each file is checked again before it is changed. corvena-cli runs the
same search from a terminal and writes text, tsv, csv or json.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so dpkg-shlibdeps cannot see that the window
# needs them; libqt6gui6 only recommends them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# The window's own texts are built in; Qt's standard buttons and file choosers take their
# words from Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

# `cpack --config CPackSourceConfig.cmake`: the source tarball, without build folders.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\.git$" "/\\.git/" "/build[^/]*/" "/bench/out/" "/look/"
    "__pycache__")

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianTree.cmake)

include(CPack)
