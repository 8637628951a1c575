/*
 * Saves a laid-out stage by passing one folder and one error string through the scene's tools in
 * turn.
 */
#include "battle/board/tools/Tool_Manager.h"

#include "engine/core/Singleton.h"

engine::Handle<Tool_Manager> Tool_Manager::inst;

void Tool_Manager::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

void Tool_Manager::OnDestroyed() {
  // The handle may name another manager by now, so only its holder clears it.
  if (inst.Get() == this) inst.Reset();
}

bool Tool_Manager::SaveMapData(const std::filesystem::path& folder, std::string& error) {
  // Checked before the first write, so a missing tool leaves the folder untouched.
  if (!Back_Ctr || !Load_Ctr || !Object_Ctr || !Tile_Ctr || !PathCount) {
    error = "the authoring scene is missing one of its tools";
    return false;
  }
  return Back_Ctr->Write(folder, error) && Load_Ctr->Write(folder, error) &&
         Object_Ctr->Write(folder, error) && Tile_Ctr->Write(folder, error) &&
         Tile_Ctr->SaveBroken(folder, error) && PathCount->SaveMap(folder, error);
}
