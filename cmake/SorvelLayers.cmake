# sorvel_include_root(<target> <source folder> <name>): <target> and what links it include the
# headers of <source folder> as "sorvel/<name>/X.h". Each target's root holds only its own
# folders (as links to them), so a library cannot include the headers of one it does not link.
function(sorvel_include_root Target Folder Name)
  set(Root ${PROJECT_BINARY_DIR}/include/${Target})
  file(MAKE_DIRECTORY ${Root}/sorvel)
  if(NOT EXISTS ${Root}/sorvel/${Name})
    file(CREATE_LINK ${Folder} ${Root}/sorvel/${Name} SYMBOLIC)
  endif()
  get_target_property(Dirs ${Target} INTERFACE_INCLUDE_DIRECTORIES)
  if(NOT Dirs OR NOT "$<BUILD_INTERFACE:${Root}>" IN_LIST Dirs)
    target_include_directories(${Target} PUBLIC $<BUILD_INTERFACE:${Root}>)
    set_property(GLOBAL APPEND PROPERTY SORVEL_INCLUDE_ROOTS ${Root})
  endif()
endfunction()

# sorvel_layer(<target> <folder>...): a static library of the sources in the folders beside the
# calling CMakeLists.txt, including their headers as "sorvel/<folder>/X.h".
function(sorvel_layer Target)
  set(Sources)
  foreach(Folder IN LISTS ARGN)
    file(GLOB Found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${Folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${Folder}/*.h)
    list(APPEND Sources ${Found})
  endforeach()
  add_library(${Target} STATIC ${Sources})
  foreach(Folder IN LISTS ARGN)
    sorvel_include_root(${Target} ${CMAKE_CURRENT_SOURCE_DIR}/${Folder} ${Folder})
  endforeach()
endfunction()
