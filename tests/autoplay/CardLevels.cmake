# Each deck card can stand at its own level: the deck at 3,3,3,3,3 plays the same battle, to the
# digest, as every card at level 3, and lowering its last card to 1 plays another one. Run with
# -DAUTOPLAY=<morvandel-autoplay>.
set(args stage --part 1 --stage 1 --seed 2 --speed 3 --deck 0,1,2,3,4)

include(${CMAKE_CURRENT_LIST_DIR}/PlayDigest.cmake)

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
