// The hub's side of the units: the paid summon, removals, and the relays to the HUD's power-up
// bar, info panel and darkening overlay that units and their controller call.
#include "battle/Battle_Hub.h"
#include "battle/board/Info_Panel.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Sound_2_Manager.h"
#include "engine/core/Object.h"

namespace {

// The summon price grows by this with every summon of the battle.
constexpr int kSummonStep = 10;

}  // namespace

bool Battle_Hub::CreateRandomTower() {
  if (!Tile_Ctr || !Tower_Ctr || !Hooks().Allow_Summon()) return false;
  const auto pick = Tile_Ctr->PickCreateTile();
  if (!pick) return false;
  const glm::vec3 pos = Tile_Ctr->GetTilePos(pick->Zone, pick->Tile);
  if (!Tower_Ctr->Pick_RandomTower(pos, pick->Zone, pick->Tile)) return false;
  Tile_Ctr->SetLiveList();
  CreateCount += 1;
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_Tower_Create();
  AddGold(-kSummonStep * CreateCount);
  if (Ac_TowerCreate.HasSubscribers()) Ac_TowerCreate.Raise();
  Hooks().On_Summoned();
  return true;
}

void Battle_Hub::Select_DeleteTower(Tower& unit) {
  UnUsedTile(unit.Zone_Index, unit.Tile_Index);
  if (Tower_Ctr) Tower_Ctr->Select_DeleteTower(unit);
}

void Battle_Hub::Select_Delect_ChangeTower(Tower& unit) {
  if (Tower_Ctr) Tower_Ctr->Select_DeleteTower(unit);
}

void Battle_Hub::Refresh_TowerCount() {
  if (PowerUp_Ctr) PowerUp_Ctr->Refresh_TowerCount();
}

void Battle_Hub::InfoPanel_On() {
  if (Tower_Ctr) Tower_Ctr->TowerSelect_Off();
  if (!Info_Panel) return;
  Info_Panel->object().SetActive(true);
  Info_Panel->InfoPanel_On();
}

void Battle_Hub::InfoPanel_Off() {
  if (Info_Panel) Info_Panel->InfoPanel_Off();
}

void Battle_Hub::SetInfoPanel(const core::Tower_Info& info, int star, int power, float att,
                              float attSkill, float ability, float speed, float range,
                              int skillCount, bool attBuff) {
  if (Info_Panel)
    Info_Panel->SetInfoPanelDetail(info, star, power, att, attSkill, ability, speed, range,
                                   skillCount, attBuff);
}
