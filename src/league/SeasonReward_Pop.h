#pragma once
// The season's rewards (lobby popup 37): the rank bands of the season with what each band is
// sent by mail at the season's end (display only), and the three tier rewards that a best
// overall time of 10, 20 and 30 minutes opens, each claimed once per season through its
// detail (lobby popup 30).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Product_Type.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

// One reward of a rank band.
class RewardItem final : public engine::Component {
 public:
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Text> Tx_Count;
  Product_Type Type = Product_Type::PRODUCT_GOLD;
  int Count = 0;

  void SetItem(Product_Type type, int count);
};

// One rank band: its label, its icon by position, and its rewards.
class Rewarditem_Panel final : public engine::Component {
 public:
  // The label of band `idx` whose row names the places `min` to `max`: those places, as the
  // season's end pays them ("1", "2-10"). A row without a range takes the label of its
  // position; past the last labelled position there is none.
  static std::string BandLabel(int idx, int min, int max);

  engine::Handle<engine::Text> Tx_Rank;
  engine::Handle<engine::Image> RankIcon;
  engine::Handle<engine::Object> CurrentRank_Select;
  // Makes one reward under the band: large for gold and dia, small for the rest.
  std::function<RewardItem&(bool large)> MakeItem;
  int Index = 0;

  void SetPanel(int idx);
};

// A tier reward's button: claimed (stamped, grey), claimable (glowing) or not yet reached.
class Btn_RankReward final : public engine::Component {
 public:
  int Index = 0;  // Tier_Type: 0 bronze, 1 silver, 2 gold
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Object> Stemp, BackLight;
  bool Touch = false;
  bool Obtainable = false;

  void SetBtn();
  void Set_Obtain();
  void Set_NotAcquired();
  void Set_Ineligible();
  void DetailPop_On();
};

class SeasonReward_Pop final : public engine::Component {
 public:
  std::function<Rewarditem_Panel&()> Pre_Panel;
  std::array<engine::Handle<Btn_RankReward>, 3> Reward_List;

  void OnStart() override;
  // One band row per rank reward row of the season's description.
  void SetPanel();
  void SetRankRewardBtn();

 private:
  bool panels_made_ = false;
};
