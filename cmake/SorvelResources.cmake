# sorvel_add_resources(<target> <name> <base dir> <files>...)
# Compiles the files into <target> itself as the resource <name> (paths relative to the base dir,
# under ":/"), so that a static library carries them in its archive with no object library to
# install. The library calls Q_INIT_RESOURCE(<name>) before it reads them.
function(sorvel_add_resources Target Name Base)
  set(Qrc "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
  foreach(File IN LISTS ARGN)
    file(RELATIVE_PATH Alias "${Base}" "${File}")
    string(APPEND Qrc "  <file alias=\"${Alias}\">${File}</file>\n")
  endforeach()
  string(APPEND Qrc "</qresource>\n</RCC>\n")
  set(QrcFile "${CMAKE_CURRENT_BINARY_DIR}/${Name}.qrc")
  file(CONFIGURE OUTPUT "${QrcFile}" CONTENT "${Qrc}")
  qt_add_resources(Sources "${QrcFile}" OPTIONS -name ${Name})
  target_sources(${Target} PRIVATE ${Sources})
  set_source_files_properties(${Sources} PROPERTIES SKIP_AUTOMOC ON)
endfunction()
