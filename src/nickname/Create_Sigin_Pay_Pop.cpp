#include "nickname/Create_Sigin_Pay_Pop.h"

#include <memory>

#include "core/records/Nickname_Rules.h"
#include "data/Player_Manager.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"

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
  saved_.reset();
  // The answer settles the charge whether or not this popup is still there to hear it (a lobby
  // rebuilt meanwhile): a name the server refused is taken back and its dia are given back.
  const engine::Handle<Create_Sigin_Pay_Pop> self(this);
  auto charged = std::make_shared<bool>(false);
  player->SetUserName(Nickname, [self, charged, previous = player->UserName](bool saved) {
    if (!saved)
      if (Player_Manager* p = Player_Manager::inst.Get()) {
        p->UserName = previous;
        if (*charged) p->AddDia(kPrice);
        *charged = false;
        if (Main_Manager* hub = Main_Manager::inst.Get()) hub->RefreshUserName();
      }
    if (Create_Sigin_Pay_Pop* pop = self.Get()) pop->saved_ = saved;
  });
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->RefreshUserName();
  StartRoutine(Cor_Create_SignIn_Pay());
  // Charged in the same call once the name is applied, unless it was refused already.
  if (!saved_ || *saved_) {
    player->AddDia(-kPrice);
    *charged = true;
  }
}

engine::Routine Create_Sigin_Pay_Pop::Cor_Create_SignIn_Pay() {
  co_await engine::Seconds(kCloseDelay);
  const auto answered = [this] { return saved_.has_value(); };
  co_await engine::Until(answered);
  HideWait();
  object().SetActive(false);
  if (Main_Manager* hub = Main_Manager::inst.Get())
    hub->Warring_Pop_On(
        Translate(*saved_ ? "Nickname_Change_Successed" : "Nickname_Change_Failed"));
}
