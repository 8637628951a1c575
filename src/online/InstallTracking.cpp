/*
 * Keeps one tracking object alive across scene loads and writes its events as JSON lines to the
 * local event log. OnCreated claims the singleton and goes through InitCallback, which marks the
 * client ready before ActivateApp reports the start. A failed write only logs a warning, so
 * tracking does not stop the game.
 */
#include "online/InstallTracking.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "platform/EventLog.h"

engine::Handle<InstallTracking> InstallTracking::inst;

void InstallTracking::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
  world().DontDestroyOnLoad(object());
  if (initialized_) {
    ActivateApp();
    return;
  }
  // The local client is ready at once; a hosted one would call back later.
  InitCallback();
}

void InstallTracking::InitCallback() {
  initialized_ = true;
  ActivateApp();
}

void InstallTracking::OnHideGame(bool isGameShown) {
  world().SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void InstallTracking::ActivateApp() {
  TrackEvent("app_activated");
}

void InstallTracking::TrackEvent(std::string_view name) {
  const nlohmann::json line = {{"kind", "attribution"}, {"event", name}};
  if (!platform::EventLog::Instance().Append(line.dump()))
    engine::log::warn("an attribution event could not be written");
}
