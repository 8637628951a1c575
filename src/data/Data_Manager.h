#pragma once
// The game's data hub: the card table, the data tables of the lobby and battle, and the
// selection that carries the player from the stage map into a battle.

#include <optional>
#include <string_view>

#include "core/TextTable.h"

class Data_Manager {
 public:
  // Reads the text resource `file` (a name such as "UpgradeCount" or a stage table path) by the
  // rule that every text table of the game follows. Empty, with the reason logged, when the
  // resource does not exist: tables are build data, so that is a fault of the build.
  static std::optional<core::Table> Read(std::string_view file);
};
