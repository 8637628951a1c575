#include "economy/Package_Manager.h"

#include <utility>

#include "battle/flow/Sound_1_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Package_List.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "online/Firebase_Manager.h"

engine::Handle<Package_Manager> Package_Manager::inst;

void Package_Manager::OnCreated() {
  if (!inst) inst = this;
  Package_Pop_Off();
}

void Package_Manager::OnDestroyed() {
  // A lobby torn down under an open popup still leaves the profile as the service stored it.
  CreditMoney();
  if (inst.Get() == this) inst = {};
}

void Package_Manager::AfterPackage(std::vector<PackageData> data) {
  CreditMoney();
  StopRoutine(opening_);
  opening_ = StartRoutine(Cor_AfterPackage(std::move(data)));
}

engine::Routine Package_Manager::Cor_AfterPackage(std::vector<PackageData> data) {
  Init();
  Package_Pop_On();
  SetPackageInfo(data);
  co_await engine::Seconds(0.2f);
  if (::Package_List* list = Package_List.Get()) list->List_Open();
}

void Package_Manager::Init() {
  isTouch = false;
  Count = 0;
  TargetIdx = 0;
  if (::Package_List* list = Package_List.Get()) list->Init();
}

void Package_Manager::SetPackageInfo(const std::vector<PackageData>& data) {
  getGold = getDia = false;
  getGoldCount = getDiaCount = 0;
  Package_Item_List.clear();
  ::Package_List* list = Package_List.Get();
  // The row has a slot per item; anything past the last slot is neither shown nor granted here
  // (the service never answers more than the row holds).
  const size_t slots = list ? list->Package_Item_List.size() : 0;
  for (size_t i = 0; i < data.size() && i < slots; ++i) {
    const PackageData& entry = data[i];
    if (entry.Count < 1) continue;
    if (entry.Type == 0) {
      getGold = true;
      getGoldCount += entry.Count;
    } else if (entry.Type == 1) {
      getDia = true;
      getDiaCount += entry.Count;
    }
    list->SetItem_Icon(entry.Type, entry.Count, int(Package_Item_List.size()));
    Package_Item_List.push_back(entry);
  }
  // Until the close hands the gold and dia over, a save of them would store figures without
  // what the service already added: such saves wait and then go with the fields read fresh.
  if ((getGold || getDia) && !holding_saves_)
    if (Firebase_Manager* db = Firebase_Manager::inst.Get()) {
      db->HoldGrantSaves();
      holding_saves_ = true;
    }
  TargetIdx = 0;
  Count = int(Package_Item_List.size());
}

void Package_Manager::Package_Pop_On() {
  if (engine::Object* pop = Package_Pop.Get()) pop->SetActive(true);
  BackLight_Off();
  Enter_Btn_Off();
}

void Package_Manager::Package_Pop_Off() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Btn();
  if (engine::Object* pop = Package_Pop.Get()) pop->SetActive(false);
  BackLight_Off();
  Enter_Btn_Off();
}

void Package_Manager::OnFrame() {
  const engine::Object* pop = Package_Pop.Get();
  if (!pop || !pop->ActiveInHierarchy()) return;
  const auto* input = world().GetSystem<engine::Input>();
  if (input && input->PointerWentDown()) OpenItem();
}

void Package_Manager::OpenItem() {
  if (!isTouch || TargetIdx >= Count) return;
  BackLight_Off();
  isTouch = false;
  if (::Package_List* list = Package_List.Get()) list->MoveItem();
}

void Package_Manager::BackLight_On() {
  isTouch = true;
  if (engine::Object* light = BackLight.Get()) light->SetActive(true);
  if (TargetIdx == Count) Enter_Btn_On();
}

void Package_Manager::BackLight_Off() {
  if (engine::Object* light = BackLight.Get()) light->SetActive(false);
}

void Package_Manager::Enter_Btn_On() {
  if (engine::Object* button = Enter_Btn.Get()) button->SetActive(true);
}

void Package_Manager::Enter_Btn_Off() {
  if (engine::Object* button = Enter_Btn.Get()) button->SetActive(false);
}

void Package_Manager::Pop_Off() {
  Init();
  Package_Pop_Off();
  CreditMoney();
}

void Package_Manager::CreditMoney() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (player && getGold) player->AddGold_Local(getGoldCount);
  if (player && getDia) player->AddDia_Local(getDiaCount);
  getGold = getDia = false;
  getGoldCount = getDiaCount = 0;
  if (!std::exchange(holding_saves_, false)) return;
  if (Firebase_Manager* db = Firebase_Manager::inst.Get()) db->ReleaseGrantSaves();
}
