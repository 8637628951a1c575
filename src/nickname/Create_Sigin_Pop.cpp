/*
 * Carries a new player's nickname from the text field to the profile. EndEdit raises the wait
 * display, reads the field and puts the text to the name rules: a refusal becomes a translated
 * warning, while an accepted name is kept in Nickname, applied, and followed by a routine that
 * closes the popup. Nickname has to be set before Create_SignIn, because ApplyNickname reads it
 * and not the field. A missing manager, panel or field skips its own step.
 */
#include "nickname/Create_Sigin_Pop.h"

#include "core/records/Nickname_Rules.h"
#include "data/Player_Manager.h"
#include "engine/core/Log.h"
#include "engine/ui/TextInput.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/Analytics_Manager.h"
#include "online/InstallTracking.h"

namespace {

constexpr float kCloseDelay = 0.5f;

// The default argument is evaluated where ShowWait is called, so WaitPop_On is told the line that
// wanted the wait display, not this helper.
void ShowWait(std::source_location raiser = std::source_location::current()) {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On(raiser);
}
void HideWait() {
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
}
std::string Translate(const std::string& key) {
  const LanguageManager* language = LanguageManager::Instance();
  // With no language manager the key itself is shown, so a warning is never blank for that reason.
  return language ? language->translate(key) : key;
}

}  // namespace

void Create_Sigin_Pop::OnEnable() {
  if (engine::TextInput* field = Field.Get()) field->SetText("");
}

std::string Create_Sigin_Pop::FieldText() const {
  const engine::TextInput* field = Field.Get();
  return field ? field->GetText() : std::string();
}

void Create_Sigin_Pop::EndEdit() {
  ShowWait();
  const std::string text = FieldText();
  if (const auto refusal = NicknameRefusalUtf8(text)) {
    WarringPop_On(Translate(*refusal));
    return;
  }
  Nickname = text;
  Create_SignIn();
}

void Create_Sigin_Pop::WarringPop_On(const std::string& content) {
  if (Main_Manager* hub = Main_Manager::inst.Get()) {
    hub->Warring_Pop_On(content);
    return;
  }
  // Without a lobby the popup's own panel shows the text it was laid out with.
  if (engine::Object* panel = WarringPop.Get()) panel->SetActive(true);
  // EndEdit raised the wait display before checking the name, and a refused name never starts the
  // closing routine that would take it down.
  HideWait();
}

void Create_Sigin_Pop::WarringPop_Off() {
  if (engine::Object* panel = WarringPop.Get()) panel->SetActive(false);
}

void Create_Sigin_Pop::ApplyNickname() {
  if (Player_Manager* player = Player_Manager::inst.Get()) player->SetUserName(Nickname);
  // Outside the lobby there are no name labels to redraw; the name is stored all the same.
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->RefreshUserName();
}

void Create_Sigin_Pop::Create_SignIn() {
  ApplyNickname();
  StartRoutine(Cor_Create_SignIn());
}

engine::Routine Create_Sigin_Pop::Cor_Create_SignIn() {
  co_await engine::Seconds(kCloseDelay);
  HideWait();
  object().SetActive(false);
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->Tut_7_nickname();
  if (InstallTracking* tracking = InstallTracking::inst.Get())
    tracking->TrackEvent("tut_7_nickname");
}

void Create_Sigin_Pop::OnInputPanel() {
  if (engine::Object* panel = InputPanel.Get()) panel->SetActive(true);
}

void Create_Sigin_Pop::OffInputPanel() {
  if (engine::Object* panel = InputPanel.Get()) panel->SetActive(false);
}
