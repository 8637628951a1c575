# Plays one seed twice, once saving pictures, and fails unless both runs end with the same
# digest. Run with -DAUTOPLAY=<morvandel-autoplay> -DSHOTS=<folder for the pictures>.
set(args stage --part 1 --stage 1 --seed 2 --speed 3)

include(${CMAKE_CURRENT_LIST_DIR}/PlayDigest.cmake)

file(REMOVE_RECURSE "${SHOTS}")
play(plain)
play(pictured --shots "${SHOTS}")
file(GLOB pictures "${SHOTS}/*.png")
list(LENGTH pictures count)
file(REMOVE_RECURSE "${SHOTS}")
if(count EQUAL 0)
  message(FATAL_ERROR "--shots saved no pictures")
endif()
if(NOT plain STREQUAL pictured)
  message(FATAL_ERROR "digest ${plain} without pictures, ${pictured} with ${count} pictures")
endif()
message(STATUS "digest ${plain} with and without ${count} pictures")
