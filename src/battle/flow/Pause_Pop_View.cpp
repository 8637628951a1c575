// The pause popup: the stage's name, the music and sound switches, and resume, restart and home.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Pause_Pop.h"
#include "battle/flow/Pop_ScaleIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace theme = engine::theme;
namespace kit = engine::kit;

namespace {
constexpr glm::vec2 kFrameSize{900.0f, 1100.0f};
constexpr engine::Color kSwitchedOn = engine::theme::Hex(0x2E7D32);  // a deep green, clear on cream

// One switch line: its name, and "ON" / "OFF" beside the switch (entries 0 and 1).
engine::Toggle& SwitchRow(engine::Object& frame, const char* key, float y,
                          std::array<engine::Handle<engine::Object>, 2>& states) {
  // The key serves twice, as the row's object name and as the word shown in it.
  engine::Object& row = hud::Node(frame, key, {0.0f, y}, {700.0f, 110.0f});
  engine::Text& name =
      hud::Caption(row, {-150.0f, 0.0f}, {380.0f, 70.0f}, theme::kBody, hud::Word(key), true);
  name.Style().horizontal = engine::TextAlign::kStart;
  kit::ToggleParts toggle = kit::Switch(row, {170.0f, 0.0f}, true);
  // ON and OFF lie on the same spot, so one has to be hidden. Both exist until Pause_Pop::OnStart
  // passes the stored setting to ShowToggle.
  states[0] =
      &hud::Caption(row, {300.0f, 0.0f}, {110.0f, 60.0f}, theme::kBody, "ON", true).object();
  states[1] =
      &hud::Caption(row, {300.0f, 0.0f}, {110.0f, 60.0f}, theme::kBody, "OFF", true).object();
  states[0]->GetComponent<engine::Text>()->SetColor(kSwitchedOn);
  return toggle.toggle;
}
}  // namespace

// The clicks keep plain references to the hub and the popup component, so the hub has to outlive
// the popup.
Pause_Pop& BuildPausePop(engine::Object& canvas, Ingame_Manager& hub) {
  kit::PopupParts pop = kit::MakePopup(canvas, kFrameSize, hud::Word("Battle_Pause"));
  engine::Object& root = pop.popup.object();
  root.AddComponent<Pop_ScaleIn>();
  auto& pause = root.AddComponent<Pause_Pop>();
  // Closing and Resume make the same hub call, so leaving by either one ends the pause in the same
  // way.
  pop.close.button.on_click = [&hub] { hub.Pause_Game_Off(); };
  pause.Tx_Stage =
      &hud::Caption(pop.frame, {0.0f, 310.0f}, {760.0f, 70.0f}, theme::kBody, {}, true);
  engine::Toggle& music = SwitchRow(pop.frame, "Battle_Music", 170.0f, pause.musicToggle);
  engine::Toggle& sound = SwitchRow(pop.frame, "Battle_Sound", 40.0f, pause.soundToggle);
  // The switch is on while the sound plays; the stored preference says "muted".
  music.on_changed = [&pause](bool on) { pause.SetMusicToggleButton(!on); };
  sound.on_changed = [&pause](bool on) { pause.SetSoundToggleButton(!on); };
  // Only sets the switches to the stored state; the labels and players follow in OnStart. Should
  // the handler run from here, it would write back the value just read.
  music.SetOn(!pause.MusicMuted(), false);
  sound.SetOn(!pause.SoundMuted(), false);
  kit::ButtonParts resume = kit::MakeButton(pop.frame, kit::ButtonStyle::kPrimary, {0.0f, -150.0f},
                                            {520.0f, 130.0f}, hud::Word("Battle_Resume"));
  resume.button.on_click = [&hub] { hub.Pause_Game_Off(); };
  // Restart and home sit 140 either side of the centre, 30 units apart. Pause_Pop::SetPop hides
  // restart in a league run and moves home to x 0.
  kit::ButtonParts restart =
      kit::MakeButton(pop.frame, kit::ButtonStyle::kSecondary, {-140.0f, -320.0f}, {250.0f, 120.0f},
                      hud::Word("Battle_Restart"));
  restart.button.on_click = [&hub] { hub.ReStart_Game(); };
  restart.object.SetName("Battle_Restart");
  pause.Btn_Restart = &restart.object;
  kit::ButtonParts home =
      kit::MakeButton(pop.frame, kit::ButtonStyle::kSecondary, {140.0f, -320.0f}, {250.0f, 120.0f},
                      hud::Word("Battle_Home"));
  home.button.on_click = [&hub] { hub.Scene_Home(); };
  home.object.SetName("Battle_Home");
  // The first SetPop remembers this button's x of 140 as the place to return to, so it must not be
  // moved before then.
  pause.Btn_Home = &home.object;
  return pause;
}
