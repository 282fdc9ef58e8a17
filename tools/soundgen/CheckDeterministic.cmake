# Renders one sound twice and fails unless both files, and the build's own copy, are byte for
# byte the same.
file(MAKE_DIRECTORY ${OUT_DIR})
foreach(n 1 2)
  execute_process(COMMAND ${SOUNDGEN} ${INPUT} ${OUT_DIR}/render${n}.wav RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "soundgen failed on ${INPUT}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT_DIR}/render1.wav ${OUT_DIR}/render2.wav
  RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "two renderings of ${INPUT} differ")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT_DIR}/render1.wav ${BUILT}
  RESULT_VARIABLE sameAsBuilt)
if(NOT sameAsBuilt EQUAL 0)
  message(FATAL_ERROR "a rendering of ${INPUT} differs from the build's ${BUILT}")
endif()
