# The lobby's dealings against the game's own server: each deal made by pointer leaves the
# profile in memory equal to the stored record, and a restart on the same folder loads it so.
add_test(NAME autoplay.economy_keeps_the_stored_record
  COMMAND morvandel-autoplay economy --seed 1)
set_tests_properties(autoplay.economy_keeps_the_stored_record PROPERTIES
  PASS_REGULAR_EXPRESSION "\"result\":\"ok\"" ENVIRONMENT "${autoplay_env}" TIMEOUT 240)
