#pragma once
// The pause popup: the stage's name, and the music and sound toggles, which are stored as
// "Music" and "Sound" (true means muted) and applied to the sound players. A league run offers
// no restart: one paid entry is one run.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class Pause_Pop final : public engine::Component {
 public:
  // Entry 0 is shown while playing, entry 1 while muted.
  std::array<engine::Handle<engine::Object>, 2> musicToggle;
  std::array<engine::Handle<engine::Object>, 2> soundToggle;
  engine::Handle<engine::Text> Tx_Stage;
  engine::Handle<engine::Object> Btn_Restart;
  engine::Handle<engine::Object> Btn_Home;  // beside the restart, or alone in the middle

  void SetPop();
  void SetMusicToggleButton(bool muted);
  void SetSoundToggleButton(bool muted);
  // Applies the stored "Music" and "Sound" preferences.
  void SetInitializeMusic();
  void SetInitializeSound();
  // Whether the music and the sound effects are muted now.
  bool MusicMuted() const;
  bool SoundMuted() const;

 protected:
  void OnStart() override;

 private:
  std::optional<float> home_x_;  // the home button's place beside the restart
};
