#pragma once
// Lobby popup 36: a list of rewards shown one at a time, each with its icon, name and amount,
// stepped through by taps.
//
// Entry point for any screen that hands out rewards: build a list of ProductTypeRewardData and
// make one call on the lobby hub.
//   Main_Manager::inst->ProductTypeReward_Pop_On(rewards, end, true);   // stored by the server
//   Main_Manager::inst->ProductTypeReward_Grant_On(rewards, end);       // granted and saved here
// The first form credits the profile in memory (the web service has stored the grant), the
// second grants and stores each reward itself, random cards drawn into named ones first. Either
// way every reward of the list is credited the moment the showing starts, so closing early loses
// nothing; `end` runs once after the last tap (at once for an empty list). A showing asked for
// while another runs follows it.

#include <deque>
#include <functional>
#include <vector>

#include "economy/rewards/Reward_Rules.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class ProductTypeReward_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Object> BackLight;  // the glow behind the icon
  engine::Handle<engine::Text> Tx_Description, Tx_Amount;
  engine::Handle<engine::Image> Icon;

  int count = 0;  // the reward now shown
  std::vector<ProductTypeRewardData> Reward_Datas;
  std::function<void()> endCallback;

  // Credits every reward of `datas` as `credit` says, then shows the first.
  void InitPopup(std::vector<ProductTypeRewardData> datas, std::function<void()> end,
                 Reward_Credit credit);
  // The tap: the next reward, or the end of the showing.
  void Next();
  bool Showing() const { return showing_; }
  // Closed from outside mid-showing: the rewards are credited already, so every waiting end
  // action still runs.
  void OnDisable() override;

  static constexpr float kTextDelay = 0.3f, kTextSeconds = 0.2f, kIconSeconds = 0.3f;

 private:
  struct Queued {
    std::vector<ProductTypeRewardData> datas;
    std::function<void()> end;
  };
  void Start(Queued showing);
  void Show();
  void Finish();

  std::deque<Queued> waiting_;
  bool showing_ = false;
};
