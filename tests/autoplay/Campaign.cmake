# A short campaign: the first stage is won with the starter deck at card level 1, and the last
# normal stage of part 1 and the first of part 2 are won at some level, one seed each.
add_test(NAME autoplay.campaign_opens_at_level_1
  COMMAND morvandel-autoplay campaign --stages 1-1,1-10,2-1 --seeds 1)
set_tests_properties(autoplay.campaign_opens_at_level_1 PROPERTIES
  PASS_REGULAR_EXPRESSION "\"level\":1,\"part\":1,\"stage\":1,"
  FAIL_REGULAR_EXPRESSION "\"level\":null"
  ENVIRONMENT "${autoplay_env}" TIMEOUT 120)

# One stage of each later part is won at some card level, on one seed.
add_test(NAME autoplay.campaign_wins_a_stage_of_each_part
  COMMAND morvandel-autoplay campaign --stages 3-1,4-1,5-1 --seeds 1)
set_tests_properties(autoplay.campaign_wins_a_stage_of_each_part PROPERTIES
  PASS_REGULAR_EXPRESSION "\"part\":5,\"stage\":1,"
  FAIL_REGULAR_EXPRESSION "\"level\":null"
  ENVIRONMENT "${autoplay_env}" TIMEOUT 180)
