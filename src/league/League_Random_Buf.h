#pragma once
// The league run's buff picker: three face-down cards, one per tier of seven, that bob while
// they wait and are turned over one by one with a tap. A second after the third opens, the
// three buffs go to the run once.
#include <array>

#include <glm/vec2.hpp>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine
class Ingame_Manager;
class League_Buffs;
class StartLeagueBuff;

class League_Random_Buf final : public engine::Component {
 public:
  static constexpr float kHandOver = 1.0f;    // game seconds after the third card opens
  static constexpr float kBob = 12.0f;        // how far a waiting card rises, canvas pixels
  static constexpr float kBobSeconds = 0.3f;  // each way

  std::array<engine::Handle<engine::Image>, 3> Buff_Icons;
  std::array<engine::Handle<engine::Text>, 3> Tx_Buff_Names;
  std::array<engine::Handle<engine::Object>, 3> Back_Txs;
  std::array<League_Buff, 3> Select_Types{};
  std::array<glm::vec2, 3> Save_Icon_Position{};  // where each card rests, taken at the draw
  int Active_Count = -1;
  engine::Handle<Ingame_Manager> Hub;
  engine::Handle<League_Buffs> Buffs;
  engine::Handle<StartLeagueBuff> Hud;

  void OnEnable() override;
  // Draws one buff per tier, each of the tier's buffs equally likely.
  void Pick_RandomBuff();
  // Opens the next card; taps after the third do nothing.
  void OnTouch();

 private:
  // The waiting cards rise and fall until the popup closes.
  engine::Routine StartAction();
  engine::Routine ActiveCardOpen(int index);
  engine::RectTransform* IconRect(int index) const;
  bool handed_over_ = false;
};

// The art of a buff's card face and its HUD icon.
std::string LeagueBuffArt(League_Buff buff);
// "League_Buff_<tier>_<n>", and the description key with "Description_".
std::string LeagueBuffKey(League_Buff buff, bool description);
