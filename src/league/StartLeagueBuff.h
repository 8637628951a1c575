#pragma once
// The league run's three buffs on the HUD: their icons, which pop in one after another, and a
// panel with what each does that scales in by itself for two seconds at the start and then on
// a tap.
#include <array>
#include <string>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Ingame_Manager;

class StartLeagueBuff final : public engine::Component {
 public:
  static constexpr float kAutoShow = 2.0f;
  static constexpr float kIconPopIn = 0.3f;
  static constexpr float kIconStagger = 0.1f;   // between one icon's pop-in and the next
  static constexpr float kPanelSeconds = 0.5f;  // the panel's scale in and out

  std::array<engine::Handle<engine::Image>, 3> Buff_Icons, Info_Icon_Buffs;
  std::array<engine::Handle<engine::Text>, 3> Info_Tx_Buffs;
  engine::Handle<engine::Object> Info_Pop;
  engine::Handle<Ingame_Manager> Hub;
  bool UI_ON = false;

  void OnIconSetting(League_Buff b1, League_Buff b2, League_Buff b3);
  // The description of one buff, with the run's value where the text has one.
  std::string GetLeagueBuffDescription(League_Buff buff) const;
  void OnTouchBuff();
  void OnInfoPop();
  void OffInfoPop();

 private:
  engine::Routine Cor_AutoShow();
  engine::RoutineHandle StartAutoBuff;
};
