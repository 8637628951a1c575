# A short monkey on two seeds, one from an empty data folder (title, comic and lesson first)
# and one from a played profile: about ten game minutes each of random presses, drags, typing,
# back keys, resizes and speed changes over a connection that loses and delays answers, with
# no crash, no screen without a way out, no negative balance and no settled profile that
# differs from the stored record. tools/ci/monkey-soak runs the long version under sanitizers.
foreach(entry "1:fresh" "2:played")
  string(REPLACE ":" ";" fields "${entry}")
  list(GET fields 0 seed)
  list(GET fields 1 from)
  add_test(NAME autoplay.monkey_${from}_seed_${seed}
    COMMAND morvandel-autoplay monkey --minutes 10 --seed ${seed} --from ${from})
  set_tests_properties(autoplay.monkey_${from}_seed_${seed} PROPERTIES
    PASS_REGULAR_EXPRESSION "\"result\":\"ok\"" ENVIRONMENT "${autoplay_env}" TIMEOUT 150)
endforeach()
