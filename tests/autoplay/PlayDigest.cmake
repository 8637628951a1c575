# play(out_var [extra args...]): plays `${AUTOPLAY} ${args} extra args` and sets out_var to the
# digest of the battle's JSON line; stops the script when the run fails or prints no digest.
function(play out_var)
  execute_process(COMMAND ${AUTOPLAY} ${args} ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "morvandel-autoplay ${args} ${ARGN} failed (${code}):\n${out}")
  endif()
  string(REGEX MATCH "\"digest\":\"([0-9a-f]+)\"" found "${out}")
  if(NOT found)
    message(FATAL_ERROR "no digest in:\n${out}")
  endif()
  set(${out_var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
