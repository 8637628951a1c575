# Going between lobby and battle leaves nothing behind: ten trips with a short battle each, and
# the lobby's heap in use may not grow by more than allocator noise over them. Without pictures,
# so that a new atlas page (the first time some art is shown) does not count as growth.
add_test(NAME autoplay.trips_leave_the_heap_flat
  COMMAND morvandel-autoplay trips --count 10 --battle-seconds 20 --no-pictures
          --max-heap-growth-mb 1)
set_tests_properties(autoplay.trips_leave_the_heap_flat PROPERTIES
  ENVIRONMENT "${autoplay_env}" TIMEOUT 300)
