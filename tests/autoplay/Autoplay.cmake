# The autoplayer as CI runs it: stage 1-1 is won by a player and lost by an idle one, and a
# battle goes the same way, to the digest, whether or not pictures are taken along the way.
set(autoplay_env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home")

add_test(NAME autoplay.stage_1_1_is_won
  COMMAND morvandel-autoplay stage --part 1 --stage 1 --seed 1)
set_tests_properties(autoplay.stage_1_1_is_won PROPERTIES
  PASS_REGULAR_EXPRESSION "\"result\":\"win\"" ENVIRONMENT "${autoplay_env}" TIMEOUT 120)

# The first stage asks for no merging: a player who only summons and buys power levels wins it.
add_test(NAME autoplay.stage_1_1_is_won_without_merges
  COMMAND morvandel-autoplay stage --part 1 --stage 1 --seed 1 --no-merges)
set_tests_properties(autoplay.stage_1_1_is_won_without_merges PROPERTIES
  PASS_REGULAR_EXPRESSION "\"result\":\"win\"" ENVIRONMENT "${autoplay_env}" TIMEOUT 120)

add_test(NAME autoplay.stage_1_1_is_lost_idle
  COMMAND morvandel-autoplay stage --part 1 --stage 1 --seed 1 --idle)
set_tests_properties(autoplay.stage_1_1_is_lost_idle PROPERTIES
  PASS_REGULAR_EXPRESSION "\"result\":\"lose\"" ENVIRONMENT "${autoplay_env}" TIMEOUT 120)

add_test(NAME autoplay.pictures_leave_the_digest_alone
  COMMAND ${CMAKE_COMMAND} -DAUTOPLAY=$<TARGET_FILE:morvandel-autoplay>
          -DSHOTS=${CMAKE_BINARY_DIR}/autoplay-shots -P ${CMAKE_CURRENT_LIST_DIR}/SameDigest.cmake)
set_tests_properties(autoplay.pictures_leave_the_digest_alone PROPERTIES
  ENVIRONMENT "${autoplay_env}" TIMEOUT 180)

add_test(NAME autoplay.each_deck_card_keeps_its_own_level
  COMMAND ${CMAKE_COMMAND} -DAUTOPLAY=$<TARGET_FILE:morvandel-autoplay>
          -P ${CMAKE_CURRENT_LIST_DIR}/CardLevels.cmake)
set_tests_properties(autoplay.each_deck_card_keeps_its_own_level PROPERTIES
  ENVIRONMENT "${autoplay_env}" TIMEOUT 180)

# Stages 11 to 15 are the five special modes (the special win after the last wave, the fifth
# quest, the special win again, a board filled for free, the time attack): each is won by the
# player on one seed and lost by the idle one, at triple speed to keep the runs short. They ask
# for stronger cards than 1-1: the player has a deck (docs/BALANCE.md) at least two levels
# above the lowest level that the campaign found winning most seeds: 1-11, 1-13, 1-14 and 1-15
# the campaign's deck two above, 1-12, which the fifth quest wins, the magic deck of level 8,
# since the quest rewards that raise stars leave a unit's figures as they were.
set(special_decks
  "11:6:7,8,9,10,0" "12:8:6,8,9,0,1" "13:6:6,7,8,9,0" "14:7:6,8,9,10,0" "15:7:6,7,9,10,0")
foreach(entry ${special_decks})
  string(REPLACE ":" ";" fields "${entry}")
  list(GET fields 0 stage)
  list(GET fields 1 level)
  list(GET fields 2 deck)
  add_test(NAME autoplay.stage_1_${stage}_is_won
    COMMAND morvandel-autoplay stage --part 1 --stage ${stage} --seed 1 --speed 3
            --level ${level} --deck ${deck})
  set_tests_properties(autoplay.stage_1_${stage}_is_won PROPERTIES
    PASS_REGULAR_EXPRESSION "\"result\":\"win\"" ENVIRONMENT "${autoplay_env}" TIMEOUT 180)
  add_test(NAME autoplay.stage_1_${stage}_is_lost_idle
    COMMAND morvandel-autoplay stage --part 1 --stage ${stage} --seed 1 --speed 3 --idle)
  set_tests_properties(autoplay.stage_1_${stage}_is_lost_idle PROPERTIES
    PASS_REGULAR_EXPRESSION "\"result\":\"lose\"" ENVIRONMENT "${autoplay_env}" TIMEOUT 180)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/FirstRun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/League_Autoplay.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Tour.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Campaign.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Economy.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Monkey.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Trips.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Play.cmake)
