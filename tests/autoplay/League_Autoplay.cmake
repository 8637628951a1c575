# A league run from the lobby: the player joins part 1, plays it out and finds the run's time
# on the part's board under its name.
add_test(NAME autoplay.league_run_is_ranked
  COMMAND morvandel-autoplay league --map 1 --seed 1)
set_tests_properties(autoplay.league_run_is_ranked PROPERTIES
  PASS_REGULAR_EXPRESSION "\"result\":\"ranked\"" ENVIRONMENT "${autoplay_env}" TIMEOUT 300)
