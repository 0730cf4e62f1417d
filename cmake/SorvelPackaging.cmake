# cpack -G DEB in a build folder: the Debian packages, split as Debian splits a library.
#   libsorvel1     the shared library, in the multiarch folder (named for its soname)
#   libsorvel-dev  headers, the CMake and pkg-config files, the archives, and the test bed trycal
#   sorvel-pick    the program for shell scripts and its manual page; Qt's runtime only
# The packages have install rules of their own (components runtime, dev and pick, left out of a
# plain `cmake --install`), so any build makes them, whatever prefix it was configured for: under
# /usr, the library in lib/<multiarch>, and programs with no RUNPATH, since the loader finds the
# library there by itself (a prefix install keeps $ORIGIN/../lib).
if(NOT CMAKE_LIBRARY_ARCHITECTURE)
  return()  # not a multiarch system: no Debian packages
endif()
set(SORVEL_DEB_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE})
set(SORVEL_DEB_MAINTAINER "Sorvel project <maintainers@sorvel.invalid>"
    CACHE STRING "The Maintainer field of the Debian packages: a name and an address")
set(SORVEL_DEB_RELEASE 1)
set(SORVEL_DEB_VERSION ${PROJECT_VERSION}-${SORVEL_DEB_RELEASE})

sorvel_install_libraries(${SORVEL_DEB_LIBDIR} SorvelDebTargets runtime dev EXCLUDE_FROM_ALL)

# Archives without their debug sections (the shared library and the programs are stripped by
# cpack): 36 MB of them otherwise.
set(SORVEL_DEB_ARCHIVES)
foreach(Archive IN LISTS SORVEL_ARCHIVES)
  list(APPEND SORVEL_DEB_ARCHIVES "${SORVEL_DEB_LIBDIR}/$<TARGET_FILE_NAME:${Archive}>")
endforeach()
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(Archive ${SORVEL_DEB_ARCHIVES})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug --enable-deterministic-archives
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${Archive}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()" COMPONENT dev EXCLUDE_FROM_ALL)

# sorvel_deb_install_code(<component> <code>): CMake code run at install time, with Path set to
# where the package's files go ($DESTDIR/usr).
function(sorvel_deb_install_code Component Code)
  install(CODE "set(Path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")\n${Code}" COMPONENT ${Component} EXCLUDE_FROM_ALL)
endfunction()

# The programs, with the RUNPATH of the prefix install taken out again.
install(TARGETS trycal RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT dev EXCLUDE_FROM_ALL)
install(TARGETS sorvel-pick RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT pick EXCLUDE_FROM_ALL)
sorvel_deb_install_code(dev "file(RPATH_REMOVE FILE \"\${Path}/${CMAKE_INSTALL_BINDIR}/trycal\")")
sorvel_deb_install_code(pick "file(RPATH_REMOVE FILE \"\${Path}/${CMAKE_INSTALL_BINDIR}/sorvel-pick\")")

# Manual pages and changelogs compressed as Debian has them (gzip -9n: no name or time inside).
set(SORVEL_GZIP "execute_process(COMMAND gzip -9nf \"\${Path}/\${File}\" COMMAND_ERROR_IS_FATAL ANY)")
install(FILES ${PROJECT_SOURCE_DIR}/docs/sorvel-pick.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
        COMPONENT pick EXCLUDE_FROM_ALL)
sorvel_deb_install_code(pick "set(File ${CMAKE_INSTALL_MANDIR}/man1/sorvel-pick.1)\n${SORVEL_GZIP}")

# Each package's /usr/share/doc/<package>: the copyright and the changelog of the source package.
foreach(Package IN ITEMS libsorvel1:runtime libsorvel-dev:dev sorvel-pick:pick)
  string(REPLACE ":" ";" Package ${Package})
  list(GET Package 0 Name)
  list(GET Package 1 Component)
  set(DocDir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${Name})
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright DESTINATION ${DocDir} COMPONENT ${Component} EXCLUDE_FROM_ALL)
  install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/changelog DESTINATION ${DocDir} RENAME changelog.Debian
          COMPONENT ${Component} EXCLUDE_FROM_ALL)
  sorvel_deb_install_code(${Component} "set(File ${DocDir}/changelog.Debian)\n${SORVEL_GZIP}")
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/component.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libsorvel-dev COMPONENT dev EXCLUDE_FROM_ALL)
# -fPIC in the .pc files, which lintian takes for a mistake (the file says why it is not).
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/libsorvel-dev.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME libsorvel-dev COMPONENT dev EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sorvel)
set(CPACK_PACKAGE_VENDOR "Sorvel project")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev pick)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${SORVEL_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SORVEL_DEB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SOURCE sorvel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt's and the C++ runtime's libraries from dpkg-shlibdeps; libsorvel.so.1 is found in the build
# (its package's shlibs file is made at the same time) and named by hand: the development files
# go with exactly their library, a program with that version or later.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
get_target_property(SORVEL_LIBRARY_DIR sorvel BINARY_DIR)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${SORVEL_LIBRARY_DIR})

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libsorvel1)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# The shlibs file (only a package with a shared library gets one), and the loader's cache renewed
# through dpkg's trigger (cpack's own ldconfig call in postinst is there as well).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/cmake/debian/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Windows are shown through Qt's platform plugins, and the dialog draws with Liberation Sans.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# The scripts of the shipped languages beyond Liberation's: Noto's core families (Arabic, Hebrew,
# Thai, Devanagari and more) and its Chinese, Japanese and Korean ones.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk")
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION "date-picker component for Qt 6 Widgets programs
TSorvelDialog is a non-visual component that holds a date and shows a modal
calendar dialog to change it. It comes with the small form library it is built
on, whose forms keep their layouts as text.
.
This package holds the shared library, libsorvel.so.1.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libsorvel-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# The archives need the headers and libraries of what they use: Qt (SVG too), libxcb, fontconfig
# and ICU.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
    "libsorvel1 (= ${SORVEL_DEB_VERSION}), qt6-base-dev (>= 6.2), qt6-svg-dev, libxcb1-dev, libfontconfig-dev, libicu-dev")
set(CPACK_DEBIAN_DEV_DESCRIPTION "date-picker component for Qt 6 Widgets programs (development files)
TSorvelDialog is a non-visual component that holds a date and shows a modal
calendar dialog to change it.
.
This package holds the C++17 headers, the CMake package (Sorvel::sorvel and
Sorvel::sorvel_static), the pkg-config modules sorvel and sorvel-static, the
static archives, and trycal, a test bed for the component.")

set(CPACK_DEBIAN_PICK_PACKAGE_NAME sorvel-pick)
set(CPACK_DEBIAN_PICK_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PICK_PACKAGE_DEPENDS "libsorvel1 (>= ${SORVEL_DEB_VERSION})")  # as its shlibs file says
set(CPACK_DEBIAN_PICK_DESCRIPTION "calendar dialog for shell scripts
sorvel-pick opens a calendar dialog, lets the user pick a day with the mouse or
the keyboard, and prints the date accepted; its exit status tells a script
whether a date was picked. It takes the options of the calendar of other dialog
tools for scripts, and a date format by strftime rules.")
include(CPack)
