/*
 * Runs the row of the package popup, from its opening through the reveal to the tap that sends out
 * the last item. List_Open leads by a delay to Open_Item and Cor_Reveal, which allows taps at its
 * end; Package_Manager then calls MoveItem for each tap. Count, TargetIdx and isTouch live in
 * Package_Manager and are shared with it. The items must be filled after Init and before the
 * reveal, since Init clears them.
 */
#include "economy/Package_List.h"

#include "battle/flow/Sound_1_Manager.h"
#include "economy/Package_Item.h"
#include "economy/Package_Manager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"

void Package_List::Init() {
  // A reply can arrive during a reveal; left running, the old routine would go on showing items
  // that were just reset.
  StopRoutine(reveal_);
  for (const auto& handle : Package_Item_List)
    if (Package_Item* item = handle.Get()) item->Init();
  if (engine::Object* strip = Strip.Get()) strip->SetActive(false);
}

void Package_List::List_Open() {
  if (engine::Object* strip = Strip.Get()) {
    strip->SetActive(true);
    strip->SetLocalScale({0.1f, 1.0f, 1.0f});
    engine::tween::Scale(*strip, 1.0f, 0.35f).SetEase(engine::tween::Ease::kOutBack);
  }
  if (Ps_Appear) {
    Ps_Appear->object().SetActive(true);
    Ps_Appear->Play();
  }
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Package_Deck();
  const engine::Handle<Package_List> self(this);
  // The delay matches the strip's 0.35 s opening, so the items appear once it is fully open.
  engine::tween::Delay(*this, 0.35f).OnComplete(this, [self] {
    if (Package_List* list = self.Get()) list->Open_Item();
  });
}

void Package_List::SetItem_Icon(int type, int count, int idx) {
  // An index outside the row is dropped before SetType, so that entry is not granted either.
  if (idx < 0 || size_t(idx) >= Package_Item_List.size()) return;
  if (Package_Item* item = Package_Item_List[size_t(idx)].Get()) item->SetType(type, count, idx);
}

void Package_List::Open_Item() {
  StopRoutine(reveal_);
  reveal_ = StartRoutine(Cor_Reveal());
}

engine::Routine Package_List::Cor_Reveal() {
  const Package_Manager* manager = Package_Manager::inst.Get();
  const int count = manager ? manager->Count : 0;
  for (int i = 0; i < count && size_t(i) < Package_Item_List.size(); ++i) {
    Package_Item* item = Package_Item_List[size_t(i)].Get();
    // A used item holds the routine for 0.2 s, an unused or missing one for a single frame. Three
    // items thus delay the first tap by about 0.6 s.
    if (item && item->Use) {
      item->Play_Effect();
      if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Package_Item();
      co_await engine::Seconds(0.2f);
    } else {
      co_await engine::NextFrame();
    }
  }
  Touch_On();
}

void Package_List::MoveItem() {
  Package_Manager* manager = Package_Manager::inst.Get();
  if (!manager) return;
  const int target = manager->TargetIdx;
  auto item_at = [&](int i) -> Package_Item* {
    return i >= 0 && size_t(i) < Package_Item_List.size() ? Package_Item_List[size_t(i)].Get()
                                                          : nullptr;
  };
  // On the first tap target is 0, and item_at turns the index -1 into null.
  if (Package_Item* previous = item_at(target - 1)) previous->Zoom_Out();
  for (int i = target; i < manager->Count; ++i) {
    Package_Item* item = item_at(i);
    if (!item) continue;
    if (i == target) {
      item->Action();
    } else {
      glm::vec3 to = item->OriginPos;
      // The target is worked out from OriginPos, not from the present place, so a slide cut short
      // adds no error. With a step of 160, the tap at target 0 puts the waiting items 160 left of
      // their origin, and the tap at target 1 puts them 320 left.
      to.x -= float(target) * Package_Item::kSlotStep + Package_Item::kSlotStep;
      item->SetNewPos(to);
      item->Move_List();
    }
  }
  // The count moves on before the centring ends, because BackLight_On compares it with Count to
  // tell the last item.
  manager->TargetIdx += 1;
  if (manager->TargetIdx == manager->Count) Off_List();
}

// Only the strip shrinks and is switched off; List_Open sets its scale afresh next time.
void Package_List::Off_List() {
  engine::Object* strip = Strip.Get();
  if (!strip) return;
  const engine::Handle<engine::Object> handle(strip);
  engine::tween::Scale(*strip, glm::vec3{0.0f, 1.0f, 1.0f}, 0.3f)
      .SetEase(engine::tween::Ease::kInBack)
      .OnComplete(this, [handle] {
        if (engine::Object* o = handle.Get()) o->SetActive(false);
      });
}

void Package_List::Touch_On() {
  if (Package_Manager* manager = Package_Manager::inst.Get()) manager->isTouch = true;
}

void Package_List::Touch_Off() {
  if (Package_Manager* manager = Package_Manager::inst.Get()) manager->isTouch = false;
}
