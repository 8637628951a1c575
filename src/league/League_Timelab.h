#pragma once
// The league page's main view: the season's state, the player's overall rank, time and tier,
// and the three league part banners that open an entry. It follows each reload of the league
// data on the next frame.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

class League_Timelab final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_TimeAll, Tx_RankAll, Tx_Ready_s, Tx_Ready_Title;
  engine::Handle<engine::Image> Tier_Icon;
  engine::Handle<engine::Object> PopNoti, Title_Time;
  std::vector<engine::Handle<engine::Object>> Season_Ready;
  // Per league part: its banner's rank and time.
  std::array<engine::Handle<engine::Text>, 3> Tx_PartRank, Tx_PartTime;
  bool Check = false;  // a reload is waiting to be drawn

  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

  void Set_RankCard();
  void Check_Season_State();
  void SetTierIcon();
  // Marks a redraw: any number of reloads in one frame redraw once on the next.
  void ChangeCheck() { Check = true; }
  void Season_Ready_On();
  void Season_Ready_Off();
};
