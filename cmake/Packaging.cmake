# A Debian package of everything installed (the program and its desktop integration):
#   cpack -G DEB --config <build>/CPackConfig.cmake
# Included from the top-level CMakeLists.txt after project(), so PROJECT_VERSION is known.

set(CPACK_PACKAGE_NAME selsort)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "selsort developers")
set(CPACK_PACKAGE_CONTACT "selsort developers <selsort@localhost>")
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
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "selsort developers <selsort@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Listed by hand rather than by dpkg-shlibdeps, so the package does not vary with the build
# machine: the Qt libraries it links, the platform plugins Qt loads at run time, and Wine's
# Tahoma, the font the window is drawn in.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libstdc++6 (>= 12), libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins (>= 6.4), fonts-wine")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
