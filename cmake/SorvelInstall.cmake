# The installed tree: headers under include/sorvel/<layer>/, the shared library libsorvel.so.1 and
# the libsorvel* archives (layouts and pictures compiled in), the CMake package, sorvel.pc and
# sorvel-static.pc, the test bed and the docs.
# A consumer writes #include <sorvel/component/SorvelDlg.h> with -I<prefix>/include.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The shared library, and the static libraries of every layer for a consumer that links statically.
set(SORVEL_ARCHIVES
    sorvel_rtl
    sorvel_layout
    sorvel_core
    sorvel_forms
    sorvel_component)

install(TARGETS sorvel ${SORVEL_ARCHIVES} EXPORT SorvelTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
# Headers that only the platform's own sources include stay behind.
foreach(Folder platform/runtime platform/layout platform/core platform/forms component)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${Folder}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sorvel
          FILES_MATCHING PATTERN "*.h"
          PATTERN "QtBridge.h" EXCLUDE PATTERN "CalendarView.h" EXCLUDE
          PATTERN "FocusReturn.h" EXCLUDE PATTERN "FormWindow.h" EXCLUDE PATTERN "Guarded.h" EXCLUDE PATTERN "MessageText.h" EXCLUDE PATTERN "X11.h" EXCLUDE
          PATTERN "MetaCall.h" EXCLUDE PATTERN "PropertyValues.h" EXCLUDE)
endforeach()

set(SORVEL_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Sorvel)
install(EXPORT SorvelTargets NAMESPACE Sorvel:: DESTINATION ${SORVEL_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/SorvelConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/SorvelConfig.cmake
                              INSTALL_DESTINATION ${SORVEL_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/SorvelConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/SorvelConfig.cmake ${PROJECT_BINARY_DIR}/SorvelConfigVersion.cmake
        DESTINATION ${SORVEL_CMAKE_DIR})

# sorvel.pc finds the prefix from its own place, so the tree can be moved (or unpacked) as a whole.
set(SORVEL_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH SORVEL_PC_TO_PREFIX /root/${SORVEL_PC_DIR} /root)
# sorvel-static.pc: the archives, each before what it uses, and the registration kept.
set(SORVEL_PC_STATIC_LIBS "-Wl,--undefined=_ZN6Sorvel24RegisterSorvelComponentsEv -l:libsorvel.a")
foreach(Library sorvel_forms sorvel_core sorvel_layout sorvel_rtl)
  string(APPEND SORVEL_PC_STATIC_LIBS " -l${Library}")
endforeach()
# Instrumented libraries need a consumer instrumented the same way (see platform/).
set(SORVEL_PC_CFLAGS)
set(SORVEL_PC_LDFLAGS)
if(SORVEL_SANITIZE)
  set(SORVEL_PC_CFLAGS "-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined")
  set(SORVEL_PC_LDFLAGS "-fsanitize=address,undefined")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/sorvel.pc.in ${PROJECT_BINARY_DIR}/sorvel.pc @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/sorvel-static.pc.in ${PROJECT_BINARY_DIR}/sorvel-static.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/sorvel.pc ${PROJECT_BINARY_DIR}/sorvel-static.pc DESTINATION ${SORVEL_PC_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/component.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/sorvel)  # as the package is named

include(cmake/SorvelPackaging.cmake)
