# The map tool's command line: a layout with faults is refused with a message per fault and a
# failing exit, and nothing is written; a shipped stage re-saved from its tables comes out byte
# for byte as shipped, into the folder named.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${MAP} ${SOURCE}/tests/map/faulty_layout.json --out ${WORK}/faulty
  RESULT_VARIABLE code ERROR_VARIABLE said)
if(code EQUAL 0)
  message(FATAL_ERROR "a faulty layout was written")
endif()
foreach(expected "there is no part 9" "road 0: there is no road template 99"
        "the stage has 1 route; it needs 2 to 3" "zone 0, tile 0: the tile lies on route 1")
  string(FIND "${said}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "missing \"${expected}\" in:\n${said}")
  endif()
endforeach()
if(EXISTS ${WORK}/faulty)
  message(FATAL_ERROR "a refused layout left files behind")
endif()

execute_process(COMMAND ${MAP} resave 1-1 --out ${WORK}/1-1 RESULT_VARIABLE code
  ERROR_VARIABLE said)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "stage 1-1 did not re-save: ${said}")
endif()
file(GLOB shipped ${SOURCE}/assets/stages/Part_1/Stage1/*.csv)
foreach(table ${shipped})
  get_filename_component(name ${table} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${table} ${WORK}/1-1/${name}
    RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} re-saved differs from the shipped table")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
