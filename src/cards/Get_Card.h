#pragma once
// The single card in the middle of the box-opening screen: it pops up face down in its grade's
// cover, turns face up with a flash of its grade's colour (a legend card first trembles in a
// golden glow) and rolls its copy count up, then tells the screen that the card is shown. A tap
// on a card below legend shows it at once.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

class Get_Card final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Name, Tx_CardCount;
  engine::Handle<engine::Image> CardImage, Frame, Hide;
  engine::Handle<engine::Object> Card;       // what flips and pops
  engine::Handle<engine::Object> BackLight;  // the light behind a legend card
  engine::Handle<engine::ParticleSystem> Ps_Effect_N, Ps_Effect_L, Ps_LegendIdle;

  int CardCount = 0;
  int Grade = 0;  // above 2 is legend

  // The animation states the reveal plays.
  static constexpr const char* kNormalOpen = "Normal_Open";
  static constexpr const char* kLegendOpen = "Legend_Open";
  static constexpr const char* kOpen = "Open";
  const std::string& Playing() const { return playing_; }
  // True while the copy count rolls.
  bool Rolling() const { return rolling_; }

  void CardOpen(int grade, int idx, int count, const std::string& name);
  void FastResult(int grade, int idx, int count, const std::string& name);

  // Raised by the reveal's moves, as their names say.
  void Touch_On();
  void Touch_Off();
  void Effect_Normal();
  void Effect_Legend();
  void Effect_Legend_Idle();
  void ParticleOff();
  void TextRolling();
  void LegendSoune();

  void OnFrame() override;

 private:
  void SetFace(int idx, const std::string& name);
  void Texts(bool on);
  void Play(const char* state);
  engine::Routine Cor_NormalOpen();
  engine::Routine Cor_LegendOpen();
  engine::Routine Cor_Count();
  engine::RoutineHandle Cor_Text;
  engine::RoutineHandle move_;
  std::string playing_;
  int idx_ = 0;
  bool rolling_ = false;
};
