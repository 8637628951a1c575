# The lobby tour in each of the four languages: every screen of the title and the lobby is
# reached by pointer and shows no raw text key, no missing picture, no overflowing text and no
# text that reads under 4.5:1 against what lies behind it. Each language takes under a minute,
# so all four run.
foreach(language en ko ja zh)
  add_test(NAME autoplay.tour_${language}
    COMMAND morvandel-autoplay tour --language ${language} --readable
            --out ${CMAKE_BINARY_DIR}/tour-shots/${language})
  set_tests_properties(autoplay.tour_${language} PROPERTIES
    ENVIRONMENT "${autoplay_env}" TIMEOUT 300)
endforeach()

# The same walk in a tall phone's window and in a wide desktop one, where the lobby and the
# battle lay out around the canvas: one language each keeps the time down.
add_test(NAME autoplay.tour_tall_window
  COMMAND morvandel-autoplay tour --language en --window 1080 2340 --readable
          --out ${CMAKE_BINARY_DIR}/tour-shots/tall-en)
add_test(NAME autoplay.tour_wide_window
  COMMAND morvandel-autoplay tour --language ja --window 1280 720 --readable
          --out ${CMAKE_BINARY_DIR}/tour-shots/wide-ja)
set_tests_properties(autoplay.tour_tall_window autoplay.tour_wide_window PROPERTIES
  ENVIRONMENT "${autoplay_env}" TIMEOUT 150)
