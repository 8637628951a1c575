/*
 * Keeps a pool of fires and lights one at a random route point on request. A free fire is reused
 * first, and the pool grows by one when none is free.
 */
#include "battle/board/GroundFire_Ctr.h"

#include "battle/Battle_Hub.h"
#include "battle/board/GroundFire.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/Pool_Search.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Handle<GroundFire_Ctr> GroundFire_Ctr::inst;

void GroundFire_Ctr::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
  GroundFire_List.clear();
}

void GroundFire_Ctr::OnStart() {
  for (int i = 0; i < kStartFires; ++i) {
    AddCreate_GroundFire();
    // Without a usable template the list stays empty, so back() must not be reached unchecked.
    if (!GroundFire_List.empty() && GroundFire_List.back())
      GroundFire_List.back()->object().SetActive(false);
  }
}

void GroundFire_Ctr::AddCreate_GroundFire() {
  if (!Pre_Fire) return;
  engine::Object& made = world().Instantiate(Pre_Fire);
  made.SetPosition(glm::vec3(0.0f));
  made.SetParent(&object(), true);
  if (auto* fire = made.GetComponent<GroundFire>()) GroundFire_List.emplace_back(fire);
}

void GroundFire_Ctr::Set_GroundFire() {
  Battle_Hub* hub = Battle_Hub::Current();
  // The scene-wide route object serves only when there is no hub; with no routes at all the fire
  // lands at the origin.
  Map_PathCount* routes = hub ? hub->Path_Ctr.Get() : Map_PathCount::inst.Get();
  const glm::vec3 pos = routes ? routes->GetStruct_RandomPos() : glm::vec3(0.0f);
  GroundFire* fire = FirstFree(GroundFire_List);
  if (!fire) {
    const size_t before = GroundFire_List.size();
    AddCreate_GroundFire();
    // Nothing is added when the template is missing or lacks a GroundFire, and back() would then
    // be an older fire or invalid.
    if (GroundFire_List.size() == before) return;
    fire = GroundFire_List.back().Get();
  }
  fire->object().SetActive(true);
  fire->Set_GroundFire(pos);
}

void GroundFire_Ctr::Init() {
  for (const auto& fire : GroundFire_List)
    if (fire) fire->Init();
}
