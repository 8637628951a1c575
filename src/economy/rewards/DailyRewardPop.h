#pragma once
// The daily login reward of the lobby: boards of day cells paged sideways, the event's time
// left, and on each new day of signing in the next day's reward, which the web service grants
// and stores. It opens by itself one second after the lobby starts (once the player has a name)
// when a reward is due, and is built anew on every lobby visit.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "online/ServerConnectHelper.h"

namespace engine {
class Button;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine
class BannerScrollView;
class DailyReward_Board;
class DailyReward_Item;

class DailyRewardPop final : public engine::Component {
 public:
  // The answer to a claim whose popup has gone: the profile takes what the service stored.
  static void TakeLateClaim(const platform::HttpResponse& response);
  engine::Handle<engine::Image> BlackPanel;
  engine::Handle<engine::Object> Popup;  // the window, opened by its height
  engine::Handle<engine::Object> popupBase;
  engine::Handle<BannerScrollView> scrollView;  // the pager of the boards
  // The templates of a board: makes one of seven or ten cells, to be put in the pager.
  std::function<DailyReward_Board*(int cells)> Temp_Banner;
  engine::Handle<engine::Button> btn_end;
  engine::Handle<engine::Text> Tx_Timer;

  std::vector<engine::Handle<DailyReward_Board>> DailyReward_Boards;
  std::vector<engine::Handle<DailyReward_Item>> DailyReward_Items;  // day 1 first
  bool PopActionState = false;  // an opening or closing is playing
  int NowReward = 0;            // the days taken when the popup was built
  bool firstCheck = false;      // no reward is due now

  static constexpr int kSevenDays = 7, kTenDays = 10;
  static constexpr float kOpenSeconds = 0.3f, kDimAlpha = 0.7f;
  static constexpr float kFirstLook = 1.0f;  // seconds after the lobby starts

  void OnStart() override;

  void OnPopup();
  void OffPopup();
  // Whether the pager follows the finger.
  void SetPaging(bool on);

 private:
  void Build();
  void RewardCheck();
  void RequestEnded(const platform::HttpResponse& response);
  void RewardShown();
  void Usable(bool on);
  // The cell of the day that is due breathes until its reward is taken.
  void CueDueDay(bool on);
  engine::Routine Cor_WaitForName();
  engine::Routine Cor_Timer();
};
