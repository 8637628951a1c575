/*
 * Finds the text of a stage table, either in a folder on disk or in the assets. One override,
 * shared by the whole process, decides which: ReadStageFrom replaces it and StageText consults it
 * on each call.
 */
#include "battle/board/Stage_Source.h"

#include <fstream>
#include <sstream>

#include "engine/assets/Assets.h"

namespace Stage_Tables {
namespace {

struct Stage_Override {
  std::string stage_folder;
  std::filesystem::path tables;
};

Stage_Override& Override() {
  static Stage_Override override_;
  return override_;
}

}  // namespace

void ReadStageFrom(std::string stage_folder, std::filesystem::path tables) {
  Override() = {std::move(stage_folder), std::move(tables)};
}

std::optional<std::string> StageText(std::string_view resource) {
  const Stage_Override& o = Override();
  // `stage_folder` must end in a slash, or the rest of the name would start with one and be
  // refused below.
  if (!o.tables.empty() && !o.stage_folder.empty() && resource.starts_with(o.stage_folder)) {
    const std::string_view name = resource.substr(o.stage_folder.size());
    // Only a table name of that folder, never a path that climbs out of it.
    if (name.empty() || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.starts_with("."))
      return std::nullopt;
    std::ifstream in(o.tables / (std::string(name) + ".csv"), std::ios::binary);
    // A file missing from the override folder counts as a missing table; the assets are not tried
    // instead.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
  }
  return engine::Assets::LoadTextResource(resource);
}

}  // namespace Stage_Tables
