#pragma once
// The detail of one tier reward (lobby popup 30): what it holds and, when it can be claimed
// now, the claim button. A claim marks it claimed, grants and stores every item and hands
// the items to the lobby's reward presentation.
#include <vector>

#include "core/Product_Type.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

class RankRewradItem final : public engine::Component {
 public:
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Text> Tx_Count;

  void SetItem(Product_Type type, int count);
};

class RankRewradDetail_Pop final : public engine::Component {
 public:
  // The shown rows stand this far apart (canvas pixels), centred on kRowsMiddle of the frame,
  // so that a reward of two items leaves no hole between them and the button.
  static constexpr float kRowStep = 106.0f;
  static constexpr float kRowsMiddle = -100.0f;
  // The y of row `index` of `shown` rows.
  static float RowY(int index, int shown);

  std::vector<engine::Handle<RankRewradItem>> Item_List;
  engine::Handle<engine::Image> TierReward_Icon;
  engine::Handle<engine::Text> Tx_Title;
  engine::Handle<engine::Object> Hide;  // covers the claim button
  int Season = 0;
  int Tier = 0;

  void SetRankRewradDetail_Pop(int tier, bool Obtainable);
  void Btn_GetItem();
};
