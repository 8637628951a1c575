/*
 * Keeps the stored mute settings, the sound players and the ON/OFF labels in step, and fits the
 * popup to the kind of run. OnStart reads both settings and passes them through the same setters
 * the switches use, so starting up and toggling follow one path. SetPop handles the stage line and
 * the buttons separately, from the current selection.
 */
#include "battle/flow/Pause_Pop.h"

#include <fmt/format.h>

#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/flow/Sound_3_Manager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "platform/Preferences.h"

namespace {
constexpr int kFirstLeaguePart = 10001;
constexpr const char* kMusicKey = "Music";
constexpr const char* kSoundKey = "Sound";

// Works for any type with a static inst, Mute_On and Mute_Off. A player that doesn't exist is
// skipped, but the setting has been stored by then.
template <class Player>
void Mute(bool muted) {
  if (!Player::inst) return;
  if (muted)
    Player::inst->Mute_On();
  else
    Player::inst->Mute_Off();
}

void ShowToggle(const std::array<engine::Handle<engine::Object>, 2>& toggle, bool muted) {
  if (toggle[0]) toggle[0]->SetActive(!muted);
  if (toggle[1]) toggle[1]->SetActive(muted);
}
}  // namespace

void Pause_Pop::OnStart() {
  SetInitializeMusic();
  SetInitializeSound();
}

void Pause_Pop::SetInitializeMusic() {
  SetMusicToggleButton(platform::Preferences::Instance().GetBool(kMusicKey, false));
}

void Pause_Pop::SetInitializeSound() {
  SetSoundToggleButton(platform::Preferences::Instance().GetBool(kSoundKey, false));
}

void Pause_Pop::SetMusicToggleButton(bool muted) {
  platform::Preferences::Instance().SetBool(kMusicKey, muted);
  Mute<BGM_Manager>(muted);
  ShowToggle(musicToggle, muted);
}

void Pause_Pop::SetSoundToggleButton(bool muted) {
  // One setting drives three players; a further effects player has to be added here to obey the
  // switch.
  platform::Preferences::Instance().SetBool(kSoundKey, muted);
  Mute<Sound_1_Manager>(muted);
  Mute<Sound_2_Manager>(muted);
  Mute<Sound_3_Manager>(muted);
  ShowToggle(soundToggle, muted);
}

bool Pause_Pop::MusicMuted() const {
  return platform::Preferences::Instance().GetBool(kMusicKey, false);
}

bool Pause_Pop::SoundMuted() const {
  return platform::Preferences::Instance().GetBool(kSoundKey, false);
}

void Pause_Pop::SetPop() {
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!data) return;
  const bool league = data->Select_Part >= kFirstLeaguePart;
  if (Btn_Restart) Btn_Restart->SetActive(!league);
  if (Btn_Home)
    if (auto* home = Btn_Home->GetComponent<engine::RectTransform>()) {
      // The place is remembered once, before the next line can overwrite it. Read again after a
      // league run it would be 0, and the button would stay in the middle.
      if (!home_x_) home_x_ = home->anchored_position.x;
      home->anchored_position.x = league ? 0.0f : *home_x_;
    }
  if (!Tx_Stage) return;
  if (!league) {
    const int part = Player_Manager::inst ? Player_Manager::inst->SelectPart : data->Select_Part;
    Tx_Stage->SetPlainText(fmt::format("PART {}  -  STAGE {}", part, data->Select_Stage));
  } else if (LanguageManager::Instance()) {
    Tx_Stage->SetText(LanguageManager::Instance()->translate("League_Title"));
  }
}
