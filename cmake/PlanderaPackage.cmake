# The Debian package: `cpack -G DEB` in the build folder (tools/package.sh) writes
# plandera_<version>_<arch>.deb from the install rules, installed under /usr.
#
# The desktop entry, MIME type, icons and manual page need no maintainer scripts: the triggers of
# desktop-file-utils, shared-mime-info, the icon cache and man-db watch the folders they go to.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plandera)
set(CPACK_PACKAGE_VENDOR "Plandera")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "draw house plans to scale")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Plandera developers <plandera@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies are worked out from the shared libraries the program links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Except libzip, which the program loads only to read a zipped plan (src/core/files/ZipLibrary.cpp),
# so dpkg-shlibdeps cannot see it: Debian names its package after the library and its version.
string(REGEX REPLACE "^(lib[a-z]+)\\.so\\.([0-9]+)$" "\\1\\2" _libzip_package "${PLANDERA_LIBZIP_SONAME}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_libzip_package}")
# (The plug-ins Qt loads at run time come with those libraries on Debian: the X11 platform with
# libqt6gui6, the SVG icon engine that draws the tool-bar glyphs with libqt6svg6.)
# Opening documents and folders, the desktop folder's name, the splash window's font, and the
# databases that make plan files open in the program from a file manager:
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, xdg-user-dirs, fonts-liberation, shared-mime-info, desktop-file-utils")
# The long description; CPack puts the summary above it and indents it as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Plandera is a desktop program in which home owners and builders draw house plans
to scale: walls, doors, windows, text, dimensions, fills, patterns, pictures and
pre-drawn figures, in feet and inches or in millimetres.

Plans can be measured, printed to scale and exported as pictures; the export
also runs from the command line without a display.")

include(CPack)
