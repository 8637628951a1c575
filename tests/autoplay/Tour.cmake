# The lobby tour in each of the four languages: every screen of the title and the lobby is
# reached by pointer and shows no raw text key, no missing picture and no overflowing text.
# Each language takes under a minute, so all four run.
foreach(language en ko ja zh)
  add_test(NAME autoplay.tour_${language}
    COMMAND morvandel-autoplay tour --language ${language}
            --out ${CMAKE_BINARY_DIR}/tour-shots/${language})
  set_tests_properties(autoplay.tour_${language} PROPERTIES
    ENVIRONMENT "${autoplay_env}" TIMEOUT 300)
endforeach()
