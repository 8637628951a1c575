#include "nickname/Create_Sigin_Pay_Pop.h"

#include "data/Player_Manager.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "nickname/Nickname_Rules.h"

namespace {

constexpr float kCloseDelay = 0.5f;

std::string Translate(const std::string& key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : key;
}

void HideWait() {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
}

}  // namespace

void Create_Sigin_Pay_Pop::EndEdit() {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player || !player->CheckDia(kPrice)) {
    HideWait();
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->Shortage_Dia_PopOn();
    object().SetActive(false);
    return;
  }
  const std::string text = FieldText();
  if (const auto refusal = NicknameRefusalUtf8(text)) {
    WarringPop_On(Translate(*refusal));
    return;
  }
  Nickname = text;
  Create_SignIn_Pay();
}

void Create_Sigin_Pay_Pop::Create_SignIn_Pay() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  previous_name_ = player->UserName;
  saved_.reset();
  const engine::Handle<Create_Sigin_Pay_Pop> self(this);
  player->SetUserName(Nickname, [self](bool saved) {
    if (Create_Sigin_Pay_Pop* pop = self.Get()) pop->saved_ = saved;
  });
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->RefreshUserName();
  StartRoutine(Cor_Create_SignIn_Pay());
}

engine::Routine Create_Sigin_Pay_Pop::Cor_Create_SignIn_Pay() {
  co_await engine::Seconds(kCloseDelay);
  const auto answered = [this] { return saved_.has_value(); };
  co_await engine::Until(answered);
  HideWait();
  object().SetActive(false);
  Player_Manager* player = Player_Manager::inst.Get();
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!player) co_return;
  if (*saved_) {
    player->AddDia(-kPrice);
    if (hub) hub->Warring_Pop_On(Translate("Nickname_Change_Successed"));
    co_return;
  }
  // The server kept the old name: so does the game, and nothing is charged.
  player->UserName = previous_name_;
  if (hub) {
    hub->RefreshUserName();
    hub->Warring_Pop_On(Translate("Nickname_Change_Failed"));
  }
}
