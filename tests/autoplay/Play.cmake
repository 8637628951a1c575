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

# The runner itself: a tap on a control under a popup fails on its line, naming the popup.
add_test(NAME play_runner.names_what_covers_a_control
  COMMAND morvandel-autoplay script ${CMAKE_CURRENT_LIST_DIR}/scripts/covered_summon.play)
set_tests_properties(play_runner.names_what_covers_a_control PROPERTIES
  PASS_REGULAR_EXPRESSION
    "\\{\"line\":11,\"result\":\"failed\",\"why\":\"Create_Btn cannot be pressed: [^\"]* reaches Popup_Canvas/BrokenTile_Pop\"\\}"
  ENVIRONMENT "${play_env}" TIMEOUT 120)

# A data folder broken after its first start, its sign-in file or its database: the title tells
# the player what is wrong and the popup's buttons are pressed by pointer.
foreach(mode session database)
  add_test(NAME play.damaged_${mode}_is_told_and_handled_by_pointer
    COMMAND ${CMAKE_COMMAND} -DAUTOPLAY=$<TARGET_FILE:morvandel-autoplay>
            -DSCRIPTS=${CMAKE_SOURCE_DIR}/tests/play/damaged_folder
            -DWORK=${CMAKE_BINARY_DIR}/damaged-${mode} -DMODE=${mode}
            -P ${CMAKE_CURRENT_LIST_DIR}/DamagedFolder.cmake)
  set_tests_properties(play.damaged_${mode}_is_told_and_handled_by_pointer PROPERTIES
    ENVIRONMENT "${play_env}" TIMEOUT 300)
endforeach()
