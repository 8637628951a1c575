#include "battle/flow/Sound_Player.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "platform/Preferences.h"

void Sound_Player::TakeSourceAndMute(std::string_view mute_key) {
  // Whatever the scene wired, a player always plays on the source of its own object.
  Source = object().GetComponent<engine::AudioSource>();
  if (!Source) Source = &object().AddComponent<engine::AudioSource>();
  if (platform::Preferences::Instance().GetBool(mute_key, false))
    Mute_On();
  else
    Mute_Off();
}

void Sound_Player::Mute_On() {
  if (Source) Source->SetMute(true);
}

void Sound_Player::Mute_Off() {
  if (Source) Source->SetMute(false);
}

const std::shared_ptr<const engine::AudioClip>* Sound_Player::Slot(int slot) {
  if (slot < 0 || slot >= static_cast<int>(Clip_List.size()) || !Clip_List[slot]) {
    world().ReportError(fmt::format("{} has no clip in slot {}", object().Name(), slot));
    return nullptr;
  }
  return &Clip_List[slot];
}

void Sound_Player::PlayExclusive(int slot) {
  auto* clip = Slot(slot);
  if (!clip || !Source) return;
  Source->SetClip(*clip);
  Source->Play();
  // The source wants its clip now, so letting go of a readied one keeps it when it is this one.
  Unready();
}

void Sound_Player::ReadyExclusive(int slot) {
  auto* clip = Slot(slot);
  if (!clip || *clip == readied_ || !engine::AudioDevice::Instance().Available()) return;
  Unready();
  readied_ = *clip;
  readied_->Want();
}

void Sound_Player::Unready() {
  if (readied_) readied_->Unwant();
  readied_.reset();
}

void Sound_Player::PlayOneShot(int slot) {
  auto* clip = Slot(slot);
  if (!clip || !Source) return;
  Source->PlayOneShot(*clip);
}

void Sound_Player::StopSource() {
  if (Source) Source->Stop();
}
