#include "online/Social_Manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "platform/EventLog.h"

engine::Handle<Social_Manager> Social_Manager::inst;

void Social_Manager::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
  world().DontDestroyOnLoad(object());
  if (initialized_) {
    ActivateApp();
    return;
  }
  // The local client is ready at once; a hosted one would call back later.
  InitCallback();
}

void Social_Manager::InitCallback() {
  initialized_ = true;
  ActivateApp();
}

void Social_Manager::OnHideGame(bool isGameShown) {
  world().SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void Social_Manager::ActivateApp() {
  const nlohmann::json line = {{"kind", "attribution"}, {"event", "app_activated"}};
  if (!platform::EventLog::Instance().Append(line.dump()))
    engine::log::warn("the install report could not be written");
}
