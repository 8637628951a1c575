/*
 * Builds a fixed pool of hidden hammers up front and lends a free one for a hint or a repair. The
 * pool does not grow, so a request with none free is dropped.
 */
#include "battle/board/Hammer_Ctr.h"

#include "battle/board/Hammer.h"
#include "battle/board/Pool_Search.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Handle<Hammer_Ctr> Hammer_Ctr::inst;

void Hammer_Ctr::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
  if (!Pre_Hammer) return;
  for (int i = 0; i < kHammerCount; ++i) {
    engine::Object& made = world().Instantiate(Pre_Hammer);
    made.SetPosition(object().Position());
    made.SetParent(&object(), true);
    made.SetActive(false);
    if (auto* hammer = made.GetComponent<Hammer>()) Hammer_List.emplace_back(hammer);
  }
}

void Hammer_Ctr::StartNoti(glm::vec3 pos) {
  if (Hammer* hammer = ShowFree(pos)) hammer->Hammer_Noti();
}

void Hammer_Ctr::StartFix(glm::vec3 pos) {
  if (Hammer* hammer = ShowFree(pos)) hammer->Hammer_Active();
}

// Does not mark the hammer busy itself: the caller must call Hammer_Noti or Hammer_Active at once,
// or the next search could hand out the same one.
Hammer* Hammer_Ctr::ShowFree(glm::vec3 pos) {
  Hammer* hammer = FirstFree(Hammer_List);
  if (!hammer) return nullptr;
  hammer->object().SetActive(true);
  hammer->object().SetPosition(pos);
  return hammer;
}
