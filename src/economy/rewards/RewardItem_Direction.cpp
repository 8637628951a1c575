/*
 * Lays rewards out in centred rows, drops them in one at a time and only then lets the player
 * collect. SetPop hides and places the slots, then hands copies of both lists to the Cor_Fill
 * routine, which calls SetItem slot by slot. The flag ready_ links the two ends: SetPop clears it
 * through ShowButton, Cor_Fill sets it after the last wait, and Pop_Off ignores a press until
 * then.
 */
#include "economy/rewards/RewardItem_Direction.h"

#include <algorithm>

#include "battle/flow/Sound_2_Manager.h"
#include "economy/rewards/Reward_Rules.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/Main_Manager.h"

ENGINE_METHOD_TABLE(Direction_Item, Component, {"MoveComplete", &Direction_Item::MoveComplete})

void Direction_Item::SetItem(Product_Type type, int count) {
  object().SetLocalScale(glm::vec3(0.0f));
  const int kind = static_cast<int>(type);
  if (engine::Image* icon = Item_Icon.Get()) {
    icon->SetSprite(RewardSprite(kind));
    const glm::vec3 scale = IconScale(kind);
    icon->object().SetLocalScale(scale);
    icon->object().SetActive(true);
  }
  if (engine::Text* t = Tx_Count.Get()) t->SetPlainText("x" + engine::Format("{0:N0}", count));
  // The tween starts from the scale set here, so this must come before it: 3 down to 1 in 0.3 s.
  object().SetLocalScale(glm::vec3(kFlyScale));
  engine::tween::Scale(object(), 1.0f, kFlySeconds)
      .SetEase(engine::tween::Ease::kInCubic)
      .SetIgnoreTimeScale()
      .OnComplete(this, "MoveComplete");
}

void Direction_Item::MoveComplete() {
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_RewardAll();
}

void RewardItem_Direction::ShowButton(bool usable) {
  ready_ = usable;
  if (engine::Object* button = Btn_Get.Get()) {
    button->SetActive(true);
    if (auto* image = button->GetComponent<engine::Image>()) image->SetEnabled(usable);
    if (auto* press = button->GetComponent<engine::Button>()) press->SetEnabled(usable);
  }
  if (engine::Text* t = Tx_BtnText.Get()) t->SetEnabled(usable);
}

void RewardItem_Direction::SetPop(const std::vector<Product_Type>& items,
                                  const std::vector<int>& count) {
  // A fill left over from an earlier call would write into the new layout and enable the button
  // early.
  StopAllRoutines();
  for (auto& slot : Item_List)
    if (slot) slot->object().SetActive(false);
  ShowButton(false);
  // The shortest length bounds the loop and both copies, so uneven lists are cut, not read past
  // their end.
  const size_t shown = std::min({items.size(), count.size(), Item_List.size()});
  const int rows = int((shown + kPerRow - 1) / kPerRow);
  for (size_t i = 0; i < shown; ++i)
    if (Direction_Item* slot = Item_List[i].Get()) {
      const int row = int(i) / kPerRow;
      const int in_row = int(i) % kPerRow;
      // Seven rewards make rows of 5 and 2: the two stand at x -90 and 90, y -80.
      const int row_length = std::min(kPerRow, int(shown) - row * kPerRow);
      if (auto* rect = slot->object().GetComponent<engine::RectTransform>())
        rect->anchored_position = {(float(in_row) - float(row_length - 1) / 2.0f) * kColumnGap,
                                   kRowsCentreY + (float(rows - 1) / 2.0f - float(row)) * kRowGap};
      slot->object().SetLocalScale(glm::vec3(0.0f));
      // Active but at scale zero, so it stays unseen until SetItem reaches it.
      slot->object().SetActive(true);
    }
  StartRoutine(Cor_Fill(std::vector<Product_Type>(items.begin(), items.begin() + long(shown)),
                        std::vector<int>(count.begin(), count.begin() + long(shown))));
}

engine::Routine RewardItem_Direction::Cor_Fill(std::vector<Product_Type> items,
                                               std::vector<int> count) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (Direction_Item* slot = Item_List[i].Get()) slot->SetItem(items[i], count[i]);
    co_await engine::RealSeconds(kSlotStep);
  }
  // Ten rewards take 10 * 0.05 + 0.2 = 0.7 s to reach the button.
  co_await engine::RealSeconds(kButtonWait);
  ShowButton(true);
}

void RewardItem_Direction::Pop_Off() {
  if (!ready_) return;
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->RewardItem_Direction_Pop_Off();
}
