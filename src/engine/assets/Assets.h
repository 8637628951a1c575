#pragma once
// Finds the game's asset folder from any working folder and reads files and text resources
// out of it. Text resources are named like "UpgradeCount" or "Part_1/Stage1/Tile_Data_1":
// a path below one of the resource folders, without its extension.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Assets {
 public:
  // Overrides the search (tests, tools). The search otherwise tries $MORVANDEL_ASSETS, the
  // folder "assets" beside the executable, "../share/morvandel/assets" from it and the source
  // tree the program was built from.
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();

  // The full path of `relative` below the root; empty when `relative` would leave the root.
  static std::filesystem::path Path(std::string_view relative);
  static std::optional<std::string> ReadFile(std::string_view relative);
  // A text resource: tables/, stages/ and text/ are searched in that order, with the
  // extensions .csv, .txt and .json.
  static std::optional<std::string> LoadTextResource(std::string_view name);
};

}  // namespace engine
