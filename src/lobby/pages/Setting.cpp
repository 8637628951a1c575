/*
 * Applies the mute flags for music and sound effects and shows whether the player is signed in.
 * Both flags have a setter that stores the value, mutes or unmutes the audio managers and then
 * redraws the icon pair and the switch. Start-up replays the stored flags through the same
 * setters, so the preferences, the players and the page agree.
 */
#include "lobby/pages/Setting.h"

#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/flow/Sound_3_Manager.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "online/Social_Manager.h"
#include "platform/Preferences.h"

namespace {

// Works on any manager type that has Mute_On and Mute_Off. A null player is skipped, so the
// setting is still stored and shown when that manager does not exist.
template <class Player>
void Mute(Player* player, bool mute) {
  if (!player) return;
  if (mute)
    player->Mute_On();
  else
    player->Mute_Off();
}

void ShowPair(const std::array<engine::Handle<engine::Object>, 2>& pair, bool muted) {
  if (pair[0]) pair[0]->SetActive(!muted);
  if (pair[1]) pair[1]->SetActive(muted);
}

}  // namespace

void Setting::OnStart() {
  auto& prefs = platform::Preferences::Instance();
  SetMusicToggleButton(prefs.GetBool("Music"));
  SetSoundToggleButton(prefs.GetBool("Sound"));
  // Without a social manager the page counts as signed out and the button stays usable.
  const Social_Manager* social = Social_Manager::inst.Get();
  ShowSignIn(social && social->IsSignInSocial());
}

void Setting::SetMusicToggleButton(bool isMute) {
  auto& prefs = platform::Preferences::Instance();
  prefs.SetBool("Music", isMute);
  prefs.Save();
  Mute(BGM_Manager::inst.Get(), isMute);
  ShowPair(musicToggle, isMute);
  if (musicSwitch) musicSwitch->SetOn(!isMute, false);
}

void Setting::SetSoundToggleButton(bool isMute) {
  auto& prefs = platform::Preferences::Instance();
  prefs.SetBool("Sound", isMute);
  prefs.Save();
  Mute(Sound_1_Manager::inst.Get(), isMute);
  Mute(Sound_2_Manager::inst.Get(), isMute);
  Mute(Sound_3_Manager::inst.Get(), isMute);
  ShowPair(soundToggle, isMute);
  if (soundSwitch) soundSwitch->SetOn(!isMute, false);
}

void Setting::OnMusicToggle() {
  // Flips the stored flag rather than reading the switch: a stored false (playing) gives mute =
  // true, and the setter then brings the switch into line.
  const bool mute = !platform::Preferences::Instance().GetBool("Music");
  SetMusicToggleButton(mute);
}

void Setting::OnSoundToggle() {
  const bool mute = !platform::Preferences::Instance().GetBool("Sound");
  SetSoundToggleButton(mute);
}

void Setting::SocialWarring() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->Social_Warring_Pop_On();
}

void Setting::ShowSignIn(bool signed_in) {
  if (googleHide) googleHide->SetActive(signed_in);
  if (googleLoginButton)
    if (auto* button = googleLoginButton->GetComponent<engine::Button>())
      button->interactable = !signed_in;
  const LanguageManager* language = LanguageManager::Instance();
  if (language && socialLoginText) {
    socialLoginText->SetText(language->translate(signed_in ? "Login_Complete" : "Login"));
    language->SetKessrinsFont(*socialLoginText);
  }
}
