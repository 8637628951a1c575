# Each deck card can stand at its own level: the deck at 3,3,3,3,3 plays the same battle, to the
# digest, as every card at level 3, and lowering its last card to 1 plays another one. Run with
# -DAUTOPLAY=<morvandel-autoplay>.
set(args stage --part 1 --stage 1 --seed 2 --speed 3 --deck 0,1,2,3,4)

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

play(every_card --level 3)
play(each_card --card-levels 3,3,3,3,3)
play(last_lower --card-levels 3,3,3,3,1)
if(NOT every_card STREQUAL each_card)
  message(FATAL_ERROR "every card at 3: ${every_card}, each deck card at 3: ${each_card}")
endif()
if(last_lower STREQUAL each_card)
  message(FATAL_ERROR "the last card's level 1 left the battle as it was (${each_card})")
endif()
message(STATUS "deck at 3: ${each_card}; last card at 1: ${last_lower}")
