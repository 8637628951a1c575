/*
 * Mirrors the quest tracker into the reward row by polling it every frame, so a clear or a restart
 * needs no call to the row. The same pass hands each earned button the reward its bubble
 * describes. Apart from that, the tab slides the icons sideways and closes open bubbles on the way
 * out.
 */
#include "battle/flow/QuestReward_Ctr.h"

#include "battle/flow/Quast_Manager.h"
#include "battle/flow/QuestReward_Btn.h"
#include "battle/flow/StartBuff.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kSlideSeconds = 0.25f;
constexpr float kHiddenShift = 460.0f;  // canvas pixels to the right: past the screen's edge

}  // namespace

void QuestReward_Ctr::OnFrame() {
  const Quast_Manager* quests = Quast_Manager::inst.Get();
  const int cleared = quests ? quests->Clear_Count : 0;
  for (size_t i = 0; i < Reward_Icon.size(); ++i) {
    engine::Image* icon = Reward_Icon[i].Get();
    if (!icon) continue;
    // Slots fill from the left: with Clear_Count 2, slots 0 and 1 are earned and 2 to 4 keep their
    // locks. Without a tracker none is earned.
    const bool earned = static_cast<int>(i) < cleared;
    icon->object().SetActive(earned);
    if (engine::Object* lock = Slot_Lock[i].Get()) lock->SetActive(!earned);
    const int reward = quests ? quests->Reward_Index[i] : 0;
    if (earned && reward >= 0 && reward < static_cast<int>(Sp_Reward.size()))
      icon->SetSprite(Sp_Reward[static_cast<size_t>(reward)]);
    if (QuestReward_Btn* button = RewardBtn_List[i].Get()) {
      // Must run before the SetActive below: a button still hidden has just been earned. That test
      // covers reward 0, which equals Index's default and would otherwise leave the bubble without
      // text.
      if (earned && (button->Index != reward || !button->object().ActiveSelf()))
        SetRewardIcon(static_cast<int>(i), reward);
      // An icon not earned yet has nothing to tell.
      button->object().SetActive(earned);
    }
  }
}

void QuestReward_Ctr::SetRewardIcon(int idx, int reward) {
  if (idx < 0 || idx >= static_cast<int>(RewardBtn_List.size())) return;
  if (QuestReward_Btn* button = RewardBtn_List[static_cast<size_t>(idx)].Get())
    button->SetIndex(reward);
}

void QuestReward_Ctr::AllBubble_Hide() {
  if (StartBuff) StartBuff->Bubble_Off();
  HideRowBubbles();
}

void QuestReward_Ctr::HideRowBubbles() {
  for (const auto& button : RewardBtn_List)
    if (button) button->Bubble_Off();
}

void QuestReward_Ctr::Toggle_Reward() {
  if (engine::RectTransform* icons =
          Icons ? Icons->GetComponent<engine::RectTransform>() : nullptr) {
    // "Hide" slides the icons off to the right, "Active" brings them back.
    engine::tween::Kill(*icons);
    // Starts from the icons' present x, so a tap in mid-slide turns them back without a jump.
    engine::tween::To(
        *icons, [icons] { return icons->anchored_position.x; },
        [icons](float x) { icons->anchored_position.x = x; }, isActive ? kHiddenShift : 0.0f,
        kSlideSeconds)
        .SetEase(engine::tween::Ease::kOutQuad);
  }
  if (Tab_Mark) {
    engine::tween::Kill(*Tab_Mark);
    engine::tween::LocalRotate(*Tab_Mark, isActive ? 180.0f : 0.0f, kSlideSeconds);
  }
  // isActive still holds the state before the tap, so true means the row is leaving.
  if (isActive) AllBubble_Hide();
  isActive = !isActive;
}
