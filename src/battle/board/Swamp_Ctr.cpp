/*
 * Hands out swamps from a growing pool, placing each at a random route point and creating a new
 * one only when no listed swamp is free. Init frees them all but keeps them listed for reuse.
 */
#include "battle/board/Swamp_Ctr.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/Pool_Search.h"
#include "battle/board/Swamp.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

void Swamp_Ctr::Init() {
  for (const auto& swamp : Swamp_List)
    if (swamp) swamp->Init();
}

void Swamp_Ctr::CreateSwamp() {
  if (!Swamp) return;
  // The field Swamp hides the class of that name here, so the type is written ::Swamp.
  engine::Object& made = world().Instantiate(Swamp);
  // The parent comes first because the local position that follows is relative to it.
  made.SetParent(&object(), false);
  made.SetLocalPosition(RandomRoutePoint());
  ::Swamp* swamp = made.GetComponent<::Swamp>();
  if (!swamp) return;
  swamp->Use = true;
  Swamp_List.emplace_back(swamp);
}

void Swamp_Ctr::Set_Swamp() {
  ::Swamp* swamp = FirstFree(Swamp_List);
  if (!swamp) {
    CreateSwamp();
    return;
  }
  swamp->Use = true;
  swamp->object().SetActive(true);
  swamp->object().SetLocalPosition(RandomRoutePoint());
}

void Swamp_Ctr::StartBuff_Swamp(int createCount) {
  for (int i = 0; i < createCount; ++i) Set_Swamp();
}

glm::vec3 Swamp_Ctr::RandomRoutePoint() const {
  // Without a hub the shared route object is used, and without routes the swamp lands at the
  // origin.
  Battle_Hub* hub = Battle_Hub::Current();
  Map_PathCount* routes = hub ? hub->Path_Ctr.Get() : Map_PathCount::inst.Get();
  return routes ? routes->GetStruct_RandomPos() : glm::vec3(0.0f);
}
