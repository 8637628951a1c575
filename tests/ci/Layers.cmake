# The includes keep to the layers of the tree, and the check does catch one that does not: a
# small tree in the build folder where the engine reaches into the lobby and a record into the
# battle.
add_test(NAME layers.includes_keep_to_the_layers
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/tools/ci/check-layers.cmake)

set(layer_fixture ${CMAKE_BINARY_DIR}/layer-fixture)
file(WRITE ${layer_fixture}/src/engine/core/Clock.h
  "#pragma once\n#include \"engine/core/Time.h\"\n#include \"lobby/Main_Manager.h\"\n")
file(WRITE ${layer_fixture}/src/core/records/UserRecord.h
  "#pragma once\n#include \"core/Battle_Types.h\"\n#include \"battle/units/Tower.h\"\n")
file(WRITE ${layer_fixture}/src/lobby/Main_Manager.h
  "#pragma once\n#include \"engine/core/Clock.h\"\n#include \"cards/Card_Deck.h\"\n")
add_test(NAME layers.check_catches_a_wrong_include
  COMMAND ${CMAKE_COMMAND} -DROOT=${layer_fixture} -P ${CMAKE_SOURCE_DIR}/tools/ci/check-layers.cmake)
set_tests_properties(layers.check_catches_a_wrong_include PROPERTIES PASS_REGULAR_EXPRESSION
  "src/core/records/UserRecord.h: includes \"battle/units/Tower.h\".*src/engine/core/Clock.h: includes \"lobby/Main_Manager.h\".*2 includes go against")
