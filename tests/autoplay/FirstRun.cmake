# A new player's first start played by pointer from an empty data folder to the lobby: straight
# through, with stray presses and drags at every lesson step, and quit at each step and started
# again (27 is the starter cards' popup, 28 the nickname's). Each run checks that the starter
# cards were granted exactly once and that the typed name was taken.
add_test(NAME autoplay.first_run_reaches_the_lobby
  COMMAND morvandel-autoplay first-run --seed 1)
set_tests_properties(autoplay.first_run_reaches_the_lobby PROPERTIES
  PASS_REGULAR_EXPRESSION "\"last_step\":25,\"name\":\"Morvan\",\"restarts\":0,\"result\":\"lobby\""
  ENVIRONMENT "${autoplay_env}" TIMEOUT 120)

foreach(seed 1 2 3)
  add_test(NAME autoplay.first_run_survives_stray_hands_${seed}
    COMMAND morvandel-autoplay first-run --seed ${seed} --stray)
  set_tests_properties(autoplay.first_run_survives_stray_hands_${seed} PROPERTIES
    PASS_REGULAR_EXPRESSION "\"last_step\":25,\"name\":\"Morvan\",\"restarts\":0,\"result\":\"lobby\""
    ENVIRONMENT "${autoplay_env}" TIMEOUT 120)
endforeach()

foreach(step RANGE 0 28)
  if(step EQUAL 26)  # the lesson passes from step 25 to the win
    continue()
  endif()
  add_test(NAME autoplay.first_run_quit_at_${step}
    COMMAND morvandel-autoplay first-run --seed 1 --quit-at ${step})
  set_tests_properties(autoplay.first_run_quit_at_${step} PROPERTIES
    PASS_REGULAR_EXPRESSION "\"restarts\":1,\"result\":\"lobby\"" ENVIRONMENT "${autoplay_env}"
    TIMEOUT 120)
endforeach()

# The same first start laid out for a tall window.
add_test(NAME autoplay.first_run_in_a_tall_window
  COMMAND morvandel-autoplay first-run --seed 1 --window 1080 2340)
set_tests_properties(autoplay.first_run_in_a_tall_window PROPERTIES
  PASS_REGULAR_EXPRESSION "\"last_step\":25,\"name\":\"Morvan\",\"restarts\":0,\"result\":\"lobby\""
  ENVIRONMENT "${autoplay_env}" TIMEOUT 120)

# A window made taller in the middle of the lesson, just as it asks for the first swap.
add_test(NAME autoplay.first_run_in_a_window_made_tall
  COMMAND morvandel-autoplay first-run --seed 1 --window 720 1280 --resize 720 1560)
set_tests_properties(autoplay.first_run_in_a_window_made_tall PROPERTIES
  PASS_REGULAR_EXPRESSION "\"last_step\":25,\"name\":\"Morvan\",\"restarts\":0,\"result\":\"lobby\""
  ENVIRONMENT "${autoplay_env}" TIMEOUT 120)

# A new player who reads each tip for five seconds and watches the comic through, from launch
# to the first battle they choose (stage 1-1 from the map), in under five minutes of game time.
add_test(NAME autoplay.first_run_reaches_the_first_battle_in_five_minutes
  COMMAND morvandel-autoplay first-run --seed 1 --read 5 --to-battle)
set_tests_properties(autoplay.first_run_reaches_the_first_battle_in_five_minutes PROPERTIES
  PASS_REGULAR_EXPRESSION "{\"game_seconds\":[12]?[0-9]?[0-9](\\.[0-9]+)?,.*\"result\":\"battle\""
  ENVIRONMENT "${autoplay_env}" TIMEOUT 150)
