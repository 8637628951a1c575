/*
 * Brings a section of the shop list into view and lets the list's vertical scrolling be switched
 * off and on. The Move methods pair a section's anchor with its offset and pass both to
 * CentertoItem, which works out a goal height. Cor_Move then eases the content there over several
 * frames.
 */
#include "economy/Scroll_Shop.h"

#include <algorithm>
#include <array>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollView.h"

void Scroll_Shop::OnStart() {
  if (const engine::RectTransform* content = ScrollTrans.Get())
    init_ScrollY = content->anchored_position.y;
}

void Scroll_Shop::Move_Gold() {
  CentertoItem(0, ShopGold);
}
void Scroll_Shop::Move_Dia() {
  CentertoItem(1, ShopDia);
}
void Scroll_Shop::Move_PremiumBox() {
  CentertoItem(2, PremiumBox);
}
void Scroll_Shop::Move_Energy() {
  CentertoItem(3, ShopEnergy);
}

void Scroll_Shop::Move_VIP() {
  CentertoItem(4, ShopVIP);
}

// With init_ScrollY and the offset at 0, an anchor at y -1000 gives the goal 1000, which raises
// the content by 1000. An unset anchor leaves the list where it is.
void Scroll_Shop::CentertoItem(int typeNum, const engine::Handle<engine::RectTransform>& anchor) {
  const engine::RectTransform* target = anchor.Get();
  if (!target) return;
  const std::array<float, 5> offsets = {gold_Offset, dia_Offset, premiumBox_Offset, energy_Offset,
                                        vip_Offset};
  const float offset = typeNum >= 0 && typeNum < 5 ? offsets[size_t(typeNum)] : 0.0f;
  // Leftover scroll speed would otherwise pull against the easing.
  if (engine::ScrollView* scroll = Scroll.Get()) scroll->StopMovement();
  StartRoutine(Cor_Move(offset + init_ScrollY - target->anchored_position.y));
}

engine::Routine Scroll_Shop::Cor_Move(float goal) {
  float t = 0.0f;
  while (true) {
    engine::RectTransform* content = ScrollTrans.Get();
    if (!content) co_return;
    t += world().time().delta;
    const float share = std::min(t / kSeconds, 1.0f);
    // The share applies to the distance still left and reaches 1 at 0.7 s, so the last step lands
    // exactly on the goal.
    content->anchored_position.y += (goal - content->anchored_position.y) * share;
    if (share >= 1.0f) co_return;
    co_await engine::NextFrame();
  }
}

void Scroll_Shop::Scroll_Off() {
  if (engine::ScrollView* scroll = Scroll.Get()) scroll->vertical = false;
}
void Scroll_Shop::scroll_On() {
  if (engine::ScrollView* scroll = Scroll.Get()) scroll->vertical = true;
}
