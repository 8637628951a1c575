# The game started with --data-dir keeps its analytics lines in that folder, readable by the
# player only, and leaves the default data folder alone. Run as a script:
#   cmake -DGAME=... -DWORK=... -P PrivateEvents.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/chosen ${WORK}/home)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          XDG_DATA_HOME=${WORK}/home ${GAME} --headless --frames 300 --data-dir ${WORK}/chosen
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET TIMEOUT 100)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the game ended with ${code}")
endif()
if(NOT EXISTS ${WORK}/chosen/events.log)
  message(FATAL_ERROR "no events.log in the chosen data folder")
endif()
if(EXISTS ${WORK}/home/morvandel/events.log)
  message(FATAL_ERROR "events went to the default data folder")
endif()
file(READ ${WORK}/chosen/events.log lines)
if(NOT lines MATCHES "\"event\"")
  message(FATAL_ERROR "events.log holds no event: ${lines}")
endif()
execute_process(COMMAND stat -c %a ${WORK}/chosen/events.log OUTPUT_VARIABLE mode
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mode STREQUAL "600")
  message(FATAL_ERROR "events.log has mode ${mode}, not 600")
endif()
file(REMOVE_RECURSE ${WORK})
