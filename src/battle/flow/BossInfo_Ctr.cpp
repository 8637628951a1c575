/*
 * Keeps the boss icons in Icon_List and places them by their position in that list. SetBossIcon
 * builds an icon, fills it, opens its bubble and sets off the alarm. Adding or erasing an entry
 * lays the whole column out again. Icons call back through Ctr to fetch their sprite and to close
 * the other bubbles.
 */
#include "battle/flow/BossInfo_Ctr.h"

#include "battle/flow/Boss_Alarm.h"
#include "battle/flow/Boss_Icon.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

void BossInfo_Ctr::SetBossIcon(int boss) {
  Boss_Icon* icon = CreateIcon();
  if (!icon) return;
  icon->SetIcon(boss);
  icon->Bubble_On();
  if (Boss_Alarm* alarm = Alarm.Get()) alarm->Announce(boss, IconOf(boss));
}

Boss_Icon* BossInfo_Ctr::CreateIcon() {
  if (!Pre_Icon) return nullptr;
  engine::Object& o = Pre_Icon(object());
  o.SetLocalScale({1.0f, 1.0f, 1.0f});
  auto* icon = o.GetComponent<Boss_Icon>();
  if (!icon) icon = &o.AddComponent<Boss_Icon>();
  // SetIcon fetches its sprite through Ctr, so this has to be set before the icon is handed back.
  icon->Ctr = this;
  Icon_List.push_back(icon);
  SetLineUp();
  return icon;
}

void BossInfo_Ctr::SetLineUp() {
  float y = kFirstY;
  for (auto& handle : Icon_List) {
    if (Boss_Icon* icon = handle.Get())
      if (auto* rect = icon->object().GetComponent<engine::RectTransform>())
        rect->anchored_position = {0.0f, y};
    // A dead handle still uses up its step: entry i sits at -50 - 100 * i, so the third is at
    // -250.
    y -= kStep;
  }
}

void BossInfo_Ctr::RemoveIcon(int bossidx) {
  for (size_t i = 0; i < Icon_List.size(); ++i)
    if (Icon_List[i] && Icon_List[i]->BossIndex == bossidx) {
      DestroyIcon(i);
      return;
    }
}

void BossInfo_Ctr::DestroyIcon(size_t idx) {
  if (idx >= Icon_List.size()) return;
  if (Boss_Icon* icon = Icon_List[idx].Get()) icon->RemoveIcon();
  // The entry goes even when its icon is already dead, which is what lets the loop in Init come to
  // an end.
  Icon_List.erase(Icon_List.begin() + static_cast<std::ptrdiff_t>(idx));
  SetLineUp();
}

void BossInfo_Ctr::Init() {
  while (!Icon_List.empty()) DestroyIcon(Icon_List.size() - 1);
}

void BossInfo_Ctr::Bubble_Off() {
  for (auto& handle : Icon_List)
    if (Boss_Icon* icon = handle.Get()) icon->Bubble_Off();
}

engine::Sprite BossInfo_Ctr::IconOf(int boss) const {
  if (boss < 0 || boss >= static_cast<int>(Sp_BossIcon_List.size())) return {};
  return Sp_BossIcon_List[static_cast<size_t>(boss)];
}
