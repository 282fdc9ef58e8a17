# Builds the asset bundle again and fails when any generator step runs: with no input changed, the
# build must find everything up to date.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target assets_bundle
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the bundle does not build:\n${out}${err}")
endif()
string(REGEX MATCHALL "(Drawing|Packing|Making|Embedding|Joining|Synthesising|Checking|Encoding)[^\n]*" steps "${out}")
if(steps)
  message(FATAL_ERROR "generator steps ran again with nothing changed:\n${steps}")
endif()
