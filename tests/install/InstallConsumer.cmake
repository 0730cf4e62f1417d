# cmake -P: install BUILD_DIR into a fresh prefix, build CONSUMER_DIR against it and run it.
# The scratch directory is removed when everything passed and kept (and named) otherwise.
foreach(Var BUILD_DIR SOURCE_DIR CONSUMER_DIR BUILD_TYPE GENERATOR CXX_COMPILER)
  if(NOT DEFINED ${Var})
    message(FATAL_ERROR "${Var} is not set")
  endif()
endforeach()

if(DEFINED ENV{TMPDIR})
  set(Tmp "$ENV{TMPDIR}")
else()
  set(Tmp /tmp)
endif()
execute_process(COMMAND mktemp -d "${Tmp}/sorvel-install.XXXXXX"
                OUTPUT_VARIABLE Work OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE Made)
if(NOT Made EQUAL 0 OR NOT IS_DIRECTORY "${Work}")
  message(FATAL_ERROR "cannot make a scratch directory under ${Tmp}")
endif()
set(Prefix "${Work}/prefix")
set(Consumer "${Work}/consumer")
set(ConsumerBuild "${Work}/consumer-build")

function(step Name)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE Result OUTPUT_VARIABLE Out ERROR_VARIABLE Err
                  TIMEOUT 300)
  if(NOT Result EQUAL 0)
    message("${Out}${Err}")
    message(FATAL_ERROR "${Name} failed (${Result}); the files are kept in ${Work}")
  endif()
  message(STATUS "${Name}: done")
endfunction()

step("install" ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${Prefix}")

# The package must stand on its own: nothing in it may point back into the sources or the build.
file(GLOB_RECURSE PackageFiles "${Prefix}/lib/cmake/*")
if(NOT PackageFiles)
  message(FATAL_ERROR "no package configuration under ${Prefix}/lib/cmake")
endif()
foreach(File IN LISTS PackageFiles)
  file(READ "${File}" Text)
  foreach(Dir "${SOURCE_DIR}" "${BUILD_DIR}")
    string(FIND "${Text}" "${Dir}" At)
    if(NOT At EQUAL -1)
      message(FATAL_ERROR "${File} refers to ${Dir}")
    endif()
  endforeach()
endforeach()

file(COPY "${CONSUMER_DIR}/" DESTINATION "${Consumer}")
set(Configure ${CMAKE_COMMAND} -S "${Consumer}" -B "${ConsumerBuild}" -G "${GENERATOR}"
    "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    "-DCMAKE_PREFIX_PATH=${Prefix}")
if(Qt6_DIR)
  list(APPEND Configure "-DQt6_DIR=${Qt6_DIR}")
endif()
step("configure the consumer" ${Configure})
step("build the consumer" ${CMAKE_COMMAND} --build "${ConsumerBuild}" --parallel 4)

set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${ConsumerBuild}/pickdate" RESULT_VARIABLE Result TIMEOUT 120)
if(NOT Result EQUAL 0)
  message(FATAL_ERROR "the consumer failed (${Result}); the files are kept in ${Work}")
endif()
file(REMOVE_RECURSE "${Work}")
