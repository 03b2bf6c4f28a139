# Debian and RPM packages of everything installed (the program, its desktop integration, manual
# page and documents):
#   cpack -G DEB --config <build>/CPackConfig.cmake
#   cpack -G RPM --config <build>/CPackConfig.cmake
# Included from the top-level CMakeLists.txt after project(), so PROJECT_VERSION is known.

set(CPACK_PACKAGE_NAME selsort)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "selsort developers")
set(CPACK_PACKAGE_CONTACT "${SELSORT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Animated simplified selection sort for the classroom")
set(CPACK_PACKAGE_DESCRIPTION
    "A teaching aid that animates a short Pascal program statement by statement.
The program fills an array of five integers with random values, prints it,
sorts it by simplified selection sort and prints it again; at every step the
window highlights the current line, the array cells and the variables.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build is RelWithDebInfo; the package needs no debugging information.
set(CPACK_STRIP_FILES ON)

set(CPACK_GENERATOR DEB)
# One package holding every component, desktop files and icons included.
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_DEBIAN_PACKAGE_NAME selsort)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SELSORT_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries it links come from dpkg-shlibdeps; by hand only what no link shows: the platform
# plugins Qt loads at run time, and Wine's Tahoma, the font the window is drawn in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins (>= 6.4), fonts-wine")
# Qt's own buttons and dialogs in the user's language; our texts are built in.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# RPM-based distributions: rpmbuild's own scan finds the libraries; by hand, the same two.
set(CPACK_RPM_PACKAGE_NAME selsort)
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP Education)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_AUTOREQ ON)
# Named by what they provide, which every such distribution generates alike: the library the X11
# platform plugin links, and a font whose family is Tahoma.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(selsort_rpm_bits "(64bit)")
endif()
set(CPACK_RPM_PACKAGE_REQUIRES "libQt6XcbQpa.so.6()${selsort_rpm_bits}, font(tahoma)")
# Directories the file system package owns already.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/icons /usr/share/icons/hicolor
    /usr/share/man /usr/share/man/man1 /usr/share/man/ru /usr/share/man/ru/man1 /usr/share/doc)

include(CPack)
