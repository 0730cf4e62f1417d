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
    sorvel_calendar
    sorvel_a11y
    sorvel_component)

# Headers that only the platform's own sources include stay behind. In the Debian packages they
# belong to the development package (component dev), which a prefix install includes as well.
foreach(Folder platform/runtime platform/layout platform/core platform/forms platform/calendar component)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${Folder}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/sorvel COMPONENT dev
          FILES_MATCHING PATTERN "*.h"
          PATTERN "Strings.h" EXCLUDE PATTERN "Fonts.h" EXCLUDE PATTERN "Colors.h" EXCLUDE PATTERN "Styles.h" EXCLUDE
          PATTERN "CalendarView.h" EXCLUDE PATTERN "CalendarReader.h" EXCLUDE PATTERN "ScreenReader.h" EXCLUDE
          PATTERN "FocusReturn.h" EXCLUDE PATTERN "FontCache.h" EXCLUDE PATTERN "Glyphs.h" EXCLUDE PATTERN "FormWindow.h" EXCLUDE PATTERN "FormPrivate.h" EXCLUDE PATTERN "Guarded.h" EXCLUDE PATTERN "MessageText.h" EXCLUDE PATTERN "X11.h" EXCLUDE
          PATTERN "PromptWork.h" EXCLUDE PATTERN "MetaCall.h" EXCLUDE PATTERN "PropertyValues.h" EXCLUDE PATTERN "ReadPlans.h" EXCLUDE PATTERN "Restore.h" EXCLUDE)
endforeach()

# sorvel-static.pc: the archives, each before what it uses, the registration kept, and the
# program or plugin never unloaded (see component/CMakeLists.txt).
set(SORVEL_PC_STATIC_LIBS "-Wl,--undefined=_ZN6Sorvel24RegisterSorvelComponentsEv -Wl,-z,nodelete -l:libsorvel.a")
foreach(Library sorvel_a11y sorvel_calendar sorvel_forms sorvel_core sorvel_layout sorvel_rtl)
  string(APPEND SORVEL_PC_STATIC_LIBS " -l${Library}")
endforeach()
# Debian's Qt is built with reduced relocations: a program that takes the address of one of its
# symbols (qApp does) must be position-independent, or it crashes constructing QApplication.
# Qt6::Core asks the same of CMake users; pkg-config's Qt modules do not say it.
set(SORVEL_PC_CFLAGS "-fPIC")
set(SORVEL_PC_LDFLAGS)
# Instrumented libraries need a consumer instrumented the same way (see platform/).
if(SORVEL_SANITIZE)
  string(APPEND SORVEL_PC_CFLAGS " -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined")
  set(SORVEL_PC_LDFLAGS "-fsanitize=address,undefined")
endif()

# sorvel_install_libraries(<libdir> <export set> <runtime component> <dev component> [EXCLUDE_FROM_ALL])
# The libraries into <libdir>, with the CMake package and the pkg-config files that find them
# there. The prefix install and the Debian packages each call it with their own library folder.
function(sorvel_install_libraries LibDir Export Runtime Dev)
  set(Exclude ${ARGN})
  install(TARGETS sorvel ${SORVEL_ARCHIVES} EXPORT ${Export}
          LIBRARY DESTINATION ${LibDir} COMPONENT ${Runtime} NAMELINK_COMPONENT ${Dev} ${Exclude}
          ARCHIVE DESTINATION ${LibDir} COMPONENT ${Dev} ${Exclude}
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

  set(Staging ${PROJECT_BINARY_DIR}/${Export})
  set(CMakeDir ${LibDir}/cmake/Sorvel)
  install(EXPORT ${Export} FILE SorvelTargets.cmake NAMESPACE Sorvel:: DESTINATION ${CMakeDir}
          COMPONENT ${Dev} ${Exclude})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/SorvelConfig.cmake.in ${Staging}/SorvelConfig.cmake
                                INSTALL_DESTINATION ${CMakeDir})
  write_basic_package_version_file(${Staging}/SorvelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
  install(FILES ${Staging}/SorvelConfig.cmake ${Staging}/SorvelConfigVersion.cmake DESTINATION ${CMakeDir}
          COMPONENT ${Dev} ${Exclude})

  # The .pc files find the prefix from their own place, so the tree can be moved (or unpacked) whole.
  set(PcDir ${LibDir}/pkgconfig)
  file(RELATIVE_PATH SORVEL_PC_TO_PREFIX /root/${PcDir} /root)
  set(SORVEL_PC_LIBDIR ${LibDir})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/sorvel.pc.in ${Staging}/sorvel.pc @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/sorvel-static.pc.in ${Staging}/sorvel-static.pc @ONLY)
  install(FILES ${Staging}/sorvel.pc ${Staging}/sorvel-static.pc DESTINATION ${PcDir} COMPONENT ${Dev} ${Exclude})
endfunction()

sorvel_install_libraries(${CMAKE_INSTALL_LIBDIR} SorvelTargets Unspecified Unspecified)

install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/component.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/sorvel)  # as the project is named

include(cmake/SorvelPackaging.cmake)
