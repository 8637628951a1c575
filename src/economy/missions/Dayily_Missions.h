#pragma once
// One row of the daily-mission popup: the mission's title and task, its progress, its reward
// and the claim button with its covers (claimed, not yet claimable, the VIP lock of row 4).
// The row always reads the stored record of its position.

#include "core/records/UserRecord.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class Dayily_Missions final : public engine::Component {
 public:
  int Index = 1;  // 1 to 4: the row shows the record at Index - 1
  engine::Handle<engine::Text> Tx_Title, Tx_TopicContents, Tx_GageCount, Tx_RewardCount;
  engine::Handle<engine::Object> Gage_Track;  // the progress bar; its fill is Gage_Bar
  engine::Handle<engine::Image> Gage_Bar, Reward_Icon;
  engine::Handle<engine::Object> RewardGet_Hide, Reward_Hide, Hide;

  // Draws the row; a reached goal is marked cleared and saved.
  void Set_Mission();
  // The claim button: grants the reward and marks the mission claimed. A mission that is not
  // cleared, already claimed, locked, or whose reward cannot be granted stays as it is.
  void GetReward();
  // Grants one mission reward; false when nothing could be granted.
  static bool GrantReward(int kind, int count);
  // The key popup for keys a claim has stored.
  static void ActionKey(int idx, int count);

 private:
  core::Dayily_Mission* Record() const;
};
