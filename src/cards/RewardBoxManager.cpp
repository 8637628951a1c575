#include "cards/RewardBoxManager.h"

#include "engine/core/World.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/ServerConnectHelper.h"
#include "platform/HttpRequest.h"

engine::Handle<RewardBoxManager> RewardBoxManager::inst;

void RewardBoxManager::OnCreated() {
  if (inst && inst.Get() != this) {
    world().Destroy(object());
    return;
  }
  inst = this;
  world().DontDestroyOnLoad(object());
}

std::string RewardBoxManager::ErrorText(const platform::HttpResponse& response) {
  if (response.NetworkError()) return response.error;
  return "HTTP " + std::to_string(response.status);
}

void RewardBoxManager::UpgreadeCard(Tower_Type type, int lv, int count, int cardType, int price,
                                    bool deck, LevelUp_Success success, LevelUp_Failed failed) {
  StartWaitConnectServer();
  const engine::Handle<RewardBoxManager> self(this);
  ServerConnectHelper::Send(
      ServerConnectHelper::inst(world()).WebRequest_CARD(cardType),
      [self, type, lv, count, price, deck, success = std::move(success),
       failed = std::move(failed)](const platform::HttpResponse& response) {
        if (RewardBoxManager* manager = self.Get()) manager->StopWaitConnectServer();
        if (!response.Ok()) {
          if (failed) failed(ErrorText(response));
          return;
        }
        if (success) success(type, lv, count, price, deck);
      });
}

void RewardBoxManager::StartWaitConnectServer() {
  StopRoutine(wait_Cor);
  wait_Cor = StartRoutine(WaitConnectServer());
}

void RewardBoxManager::StopWaitConnectServer() {
  requestServer = true;
  StopRoutine(wait_Cor);
}

engine::Routine RewardBoxManager::WaitConnectServer() {
  requestServer = false;
  co_await engine::RealSeconds(kWatchdogSeconds);
  if (requestServer) co_return;
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  Main_Manager* hub = Main_Manager::inst.Get();
  const LanguageManager* language = LanguageManager::Instance();
  if (hub && language) hub->Warring_Pop_On(language->translate("Server_unresponsive"));
}
