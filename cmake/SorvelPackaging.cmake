# cpack -G DEB in a build folder: the installed tree under /usr as one Debian package.
set(CPACK_PACKAGE_NAME sorvel)
set(CPACK_PACKAGE_VENDOR "Sorvel project")
set(CPACK_PACKAGE_CONTACT "Sorvel project")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "TSorvelDialog date-picker component for Qt 6 Widgets programs")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
# The test bed's shared libraries come from dpkg-shlibdeps; a program built against the static
# libraries needs Qt's headers, libxcb's and fontconfig's, and draws with Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-base-dev (>= 6.2), libxcb1-dev, libfontconfig-dev, fonts-liberation, qt6-qpa-plugins")
include(CPack)
