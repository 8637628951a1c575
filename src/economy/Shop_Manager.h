#pragma once
// The Shop page's manager: the countdown to the end of the server day on the page's labels,
// which re-rolls the daily offers at 23:59:00, and whether the page is the one shown.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}
class Individaul_Package;
class Premium_Ctr;
class Scroll_Shop;
class Special_Package;

class Shop_Manager final : public engine::Component {
 public:
  static engine::Handle<Shop_Manager> inst;
  static constexpr int kLobbyScene = 1;

  float Now_Hour = 0, Now_Mins = 0, Now_Sec = 0;
  float Update_Hour = 0, Update_Mins = 0, Update_Sec = 0;
  std::vector<engine::Handle<engine::Text>> Tx_UpdateTime;  // every label of the countdown
  engine::Handle<Scroll_Shop> shop_Scroll;
  engine::Handle<Special_Package> SpecialPackage;
  engine::Handle<Individaul_Package> IndividaulPackage;
  engine::Handle<Premium_Ctr> premium_Ctr;
  bool OpenState = false;

  void Tab_Shop();
  void Off_Shop();
  void SetNowTime();
  void Start_ShopTimer();
  void Stop_ShopTimer();
  // The shop's "restore purchases" button: the lobby is loaded again, which reads the record
  // and completes any purchase that the store still holds.
  void RestoreButton();
  // A kept purchase that the service answered only at this start: completed by its card as the
  // purchase would have been when `fresh` (its goods are not in the record in memory), else
  // only counted (the record in memory holds its goods).
  void CompleteRestoredPurchase(const std::string& product, const std::string& reply, int offer,
                                bool fresh);
  // "07 : 05 : 09".
  static std::string CountdownText(int hours, int minutes, int seconds);

  void OnCreated() override;
  void OnStart() override;
  void OnPause(bool paused) override;

 private:
  engine::Routine Cor_ShopTimer();
  void Tick();

  engine::RoutineHandle routine_;
};
