/*
 * Plants lightning rods beside the unit and keeps them in step with it. OnStart hands the rods to
 * the unit controller's object, so they have to be hidden and destroyed here rather than along
 * with the unit. Start_Shot, Stop_Shot and the selection calls are passed on to the rods, while
 * CheckRod_Tile puts a rod on its tile. A rod's Use flag marks it as planted.
 */
#include "battle/units/Tower_11.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/units/Bolt_Rod.h"
#include "battle/units/skills/Four_Neighbours.h"
#include "core/records/Tower_Info.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void Tower_11::OnStart() {
  Tower_Template::OnStart();
  if (Tower_Ctr* units = Hub().Tower_Ctr.Get()) Trans_Rod = &units->object();
  for (auto& rod : Rod_List)
    if (rod) rod->object().SetParent(Trans_Rod.Get(), true);
  InitRod();
  SelectOff();
}

void Tower_11::OnDestroyed() {
  // OnStart moved the rods out from under the unit, so they do not go with it.
  for (auto& rod : Rod_List)
    if (rod) world().Destroy(rod->object());
  Rod_List.clear();
  Tower_Template::OnDestroyed();
}

void Tower_11::SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                       int star, int deckidx, bool change) {
  Tower_Template::SetType(info, tileidx, zoneindex, pos, star, deckidx, change);
  InitRod();
}

void Tower_11::InitRod() {
  // Rods already planted keep standing when the type is set again.
  for (auto& rod : Rod_List)
    if (rod && !rod->Use) rod->object().SetActive(false);
}

void Tower_11::ChangePos(int idx, int select) {
  Tower_Template::ChangePos(idx, select);
  // The rods stand on tiles beside the old place, so a move clears them all.
  AllDistroyRod();
}

void Tower_11::AllDistroyRod() {
  for (auto& rod : Rod_List) {
    if (!rod) continue;
    rod->DisableRod();
    rod->object().SetActive(false);
  }
}

void Tower_11::DistroyRod(int zone, int tile) {
  engine::log::debug("{}/{}", zone, tile);
  for (auto& rod : Rod_List) {
    // The Use test passes over idle rods, whatever tile indices they still hold.
    if (!rod || !rod->Use || rod->ZoneIdx != zone || rod->TileIdx != tile) continue;
    rod->DisableRod();
    rod->object().SetActive(false);
    return;
  }
}

void Tower_11::Start_Shot() {
  Tower_Template::Start_Shot();
  // The rods go quiet with the unit: a stunned unit's countdown restarts them with its shots.
  if (State == Tower_State::State_Stun) return;
  for (auto& rod : Rod_List)
    if (rod && rod->object().ActiveSelf()) rod->Start_Shot();
}

void Tower_11::Stop_Shot() {
  for (auto& rod : Rod_List)
    if (rod) rod->Stop_Shot();
  Tower_Template::Stop_Shot();
}

void Tower_11::LevelUp_Effect_On() {
  Tower_Template::LevelUp_Effect_On();
  UpdateRodAtt();
}

void Tower_11::PowerUp_Option() {
  UpdateRodAtt();
}

void Tower_11::UpdateRodAtt() {
  SetSkillAtt();
  // Standing rods get the new figure at once; a rod planted later gets it through SetRod.
  for (auto& rod : Rod_List)
    if (rod) rod->Att = Att_Skill;
}

void Tower_11::SelectOn() {
  Tower_Template::SelectOn();
  for (auto& rod : Rod_List)
    if (rod) rod->SelectOn();
}

void Tower_11::SelectOff() {
  Tower_Template::SelectOff();
  for (auto& rod : Rod_List)
    if (rod) rod->SelectOff();
}

void Tower_11::Start_Skill() {
  StartSkill();
  Animate("Shot");
  CheckRod_Tile();
}

void Tower_11::CheckRod_Tile() {
  SetSkillAtt();
  Tile_Ctr* board = Hub().Tile_Ctr.Get();
  if (!board || !Info) return;
  for (const Neighbour_Tile& side : FourNeighbours(*board, Zone_Index, Tile_Index)) {
    if (!side.free) continue;
    // The first free side decides: its rod already standing elsewhere plants nothing.
    if (side.side >= static_cast<int>(Rod_List.size())) return;
    Bolt_Rod* rod = Rod_List[static_cast<size_t>(side.side)].Get();
    // With the tile above taken and the right one free, rod 1 is chosen; if it is already in use,
    // the skill ends here without trying below or left.
    if (!rod || rod->Use) return;
    rod->object().SetActive(true);
    rod->object().SetPosition(board->GetTilePos(Zone_Index, side.tile));
    rod->SetRod(Zone_Index, side.tile, Att_Skill, kRodRange, Info->AttSpeed);
    if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Bolt_Skill();
    return;
  }
}
