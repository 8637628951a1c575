#pragma once
// Where a stage's tables come from. Normally the game's assets; a designer trying out a layout
// points one stage folder at a folder of freshly written tables instead, so that the battle of
// that stage is played from them while every other stage reads the shipped ones.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Stage_Tables {

// Tables named `stage_folder` + name ("Part_1/Stage1/Tile_Data_1") are read from `tables` /
// (name + ".csv") from now on. An empty `tables` goes back to the assets.
void ReadStageFrom(std::string stage_folder, std::filesystem::path tables);

// The text of a stage table resource, from the folder set above when it covers `resource`,
// else from the assets; empty when there is none.
std::optional<std::string> StageText(std::string_view resource);

}  // namespace Stage_Tables
