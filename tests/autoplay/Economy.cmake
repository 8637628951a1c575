# The lobby's dealings against the game's own server: each deal made by pointer leaves the
# profile in memory equal to the stored record, and a restart on the same folder loads it so.
add_test(NAME autoplay.economy_keeps_the_stored_record
  COMMAND morvandel-autoplay economy --seed 1)
set_tests_properties(autoplay.economy_keeps_the_stored_record PROPERTIES
  PASS_REGULAR_EXPRESSION "\"result\":\"ok\"" ENVIRONMENT "${autoplay_env}" TIMEOUT 240)
# A player who buys nothing clears the whole campaign within 240 days of ten battles, by the
# tables as they stand and the card levels that the campaign measured (docs/BALANCE.md): a
# change to the stage pay, boxes, daily rewards or level-up costs that starves the free player
# fails here. Three seeds of the rolls; each run takes about a second.
foreach(seed 1 2 3)
  add_test(NAME autoplay.free_player_clears_the_campaign_seed_${seed}
    COMMAND morvandel-autoplay economy-sim --quiet --seed ${seed} --max-days 240
            --levels ${CMAKE_SOURCE_DIR}/tools/autoplay/Campaign_Levels.jsonl)
  set_tests_properties(autoplay.free_player_clears_the_campaign_seed_${seed} PROPERTIES
    ENVIRONMENT "${autoplay_env}" TIMEOUT 60)
endforeach()
# The same player plays its first tries at land 1's stages as real battles, with the deck and
# the card levels it owns that day, and wins each stage at the first or the second try: a stage
# that takes a third (or part 1 not cleared) fails here. Three seeds of the rolls, each with
# battle seeds of its own, about 40 s each; on seed 3 the player took five tries at 1-11 while it
# still fielded Lay beside better cards of its level. docs/BALANCE.md has the table over
# twenty-four seeds, two of which (4 and 12) still take a third try at some stage.
foreach(seed 1 2 3)
  add_test(NAME autoplay.free_player_wins_land_1_by_the_second_try_seed_${seed}
    COMMAND morvandel-autoplay economy-sim --quiet --seed ${seed} --play-part 1 --max-tries 2
            --levels ${CMAKE_SOURCE_DIR}/tools/autoplay/Campaign_Levels.jsonl)
  set_tests_properties(autoplay.free_player_wins_land_1_by_the_second_try_seed_${seed} PROPERTIES
    ENVIRONMENT "${autoplay_env}" TIMEOUT 300)
endforeach()
