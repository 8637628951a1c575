# The play scripts of tests/play, one test each: play.<script name>. Each runs the real game on
# the virtual clock through the pointer and passes when the script's last line is ok; its shots
# land in build/play-shots/<script name>.
set(play_env "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-home")
file(GLOB play_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/play/*.play)
foreach(script ${play_scripts})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME play.${name}
    COMMAND morvandel-autoplay script ${script} --shots ${CMAKE_BINARY_DIR}/play-shots/${name})
  set_tests_properties(play.${name} PROPERTIES
    PASS_REGULAR_EXPRESSION "\\{\"result\":\"ok\"\\}" ENVIRONMENT "${play_env}" TIMEOUT 180)
endforeach()
