/*
 * Runs the title scene in two stages. OnStart hides the touch line and the state label and fills
 * in the texts; TitleEndAni then sets EndAni, shows the touch line and starts its pulse. Only from
 * then on does TouchToStart lead to the lobby.
 */
#include "online/LoginScene.h"

#include <cmath>
#include <numbers>

#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "platform/Device.h"

namespace {

constexpr int kLobbyScene = 1;
// One breath of the "touch to start" line, in seconds, and its faintest alpha.
constexpr float kPulseSeconds = 1.4f;
constexpr float kPulseLowAlpha = 0.35f;

}  // namespace

engine::Handle<LoginScene> LoginScene::inst;

void LoginScene::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

void LoginScene::OnStart() {
  if (engine::Object* line = TouchStart.Get()) line->SetActive(false);
  if (engine::Text* state = Tx_state.Get()) state->object().SetActive(false);
  SetStateText("Login_ConnectGame");
  SetVersionText();
}

void LoginScene::SetStateText(std::string_view contents) {
  engine::Text* state = Tx_state.Get();
  const LanguageManager* language = LanguageManager::Instance();
  if (!state || !language) return;
  state->SetText(language->translate(contents) + "..");
  language->SetKessrinsFont(*state);
}

void LoginScene::SetVersionText() {
  if (engine::Text* version = Tx_version.Get())
    version->SetPlainText(platform::Device::ApplicationVersion());
}

void LoginScene::TitleEndAni() {
  EndAni = true;
  engine::Object* line = TouchStart.Get();
  if (!line) return;
  line->SetActive(true);
  if (auto* text = line->GetComponent<engine::Text>()) {
    if (const LanguageManager* language = LanguageManager::Instance()) {
      text->SetText(language->translate("Touch_Start"));
      language->SetKessrinsFont(*text);
    }
  }
  StartRoutine(Cor_Pulse());
}

void LoginScene::TouchToStart() {
  // The flag is set only once a LoadingPop is found, so a touch made without one can be repeated,
  // while a second touch after a successful one cannot start another scene change.
  if (!EndAni || started_lobby_) return;
  LoadingPop* pop = LoadingPop::inst.Get();
  if (!pop) return;
  started_lobby_ = true;
  pop->ChangeScene(kLobbyScene);
}

engine::Routine LoginScene::Cor_Pulse() {
  float t = 0.0f;
  while (true) {
    engine::Object* line = TouchStart.Get();
    auto* text = line ? line->GetComponent<engine::Text>() : nullptr;
    if (!text) co_return;
    // Swings between 1 and 0 once per kPulseSeconds. At t = 0 it is 1, giving alpha 1 and scale
    // 1.04; at t = 0.7 it is 0, giving alpha 0.35 and scale 1.
    const float breath =
        0.5f + 0.5f * std::cos(t * 2.0f * std::numbers::pi_v<float> / kPulseSeconds);
    engine::Color color = text->GetColor();
    color.a = kPulseLowAlpha + (1.0f - kPulseLowAlpha) * breath;
    text->SetColor(color);
    const float scale = 1.0f + 0.04f * breath;
    line->SetLocalScale({scale, scale, 1.0f});
    co_await engine::NextFrame();
    // Unscaled time keeps the line pulsing even at time scale 0.
    t += world().time().unscaled_delta;
  }
}
