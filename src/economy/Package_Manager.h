#pragma once
// The package-opening popup shown after a package or pass purchase: the reply's items come up
// in a row one by one, each tap brings the next to the centre with its name and count, and the
// confirm button closes it once every item was shown. Keys, passes and soul pieces are granted
// in memory as the row is laid out, gold and dia when the popup closes (the service stored
// all of it before the reply came).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "online/ServerConnectHelper.h"

class Package_List;

// One item of a purchase reply: a Product_Type and an amount.
struct PackageData {
  int Type = 0;
  int Count = 0;
};

class Package_Manager final : public engine::Component {
 public:
  static engine::Handle<Package_Manager> inst;

  engine::Handle<engine::Object> Package_Pop, BackLight, Enter_Btn;
  engine::Handle<::Package_List> Package_List;
  std::vector<PackageData> Package_Item_List;
  int Count = 0;
  int TargetIdx = 0;
  bool isTouch = true;
  bool getGold = false;
  int getGoldCount = 0;
  bool getDia = false;
  int getDiaCount = 0;

  // Opens the popup for a reply's items. A reply that arrives while another is shown first
  // credits the gold and dia still due from the one on screen.
  void AfterPackage(std::vector<PackageData> data);
  void Init();
  void SetPackageInfo(const std::vector<PackageData>& data);
  void Package_Pop_On();
  void Package_Pop_Off();
  void OpenItem();
  void BackLight_On();
  void BackLight_Off();
  void Enter_Btn_On();
  void Enter_Btn_Off();
  // The confirm button: closes and credits the gold and dia.
  void Pop_Off();

  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

 private:
  engine::Routine Cor_AfterPackage(std::vector<PackageData> data);
  void CreditMoney();
  engine::RoutineHandle opening_;
  bool holding_saves_ = false;
};
