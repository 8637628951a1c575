#include "data/Data_Manager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

std::optional<core::Table> Data_Manager::Read(std::string_view file) {
  auto text = engine::Assets::LoadTextResource(file);
  if (!text) {
    engine::log::error("text table \"{}\" is missing", file);
    return std::nullopt;
  }
  return core::ParseTextTable(*text);
}
