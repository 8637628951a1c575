#pragma once
// The call that a stage boss has come onto the field: a ribbon with the boss's face, name and
// skill sweeps across the screen while its red edge pulses and the view jolts. It runs on real
// time, so that it reads the same at any game speed, and takes no press.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class Boss_Alarm final : public engine::Component {
 public:
  // Real seconds of the sweep in, the hold and the sweep out.
  static constexpr float kInSeconds = 0.28f;
  static constexpr float kHoldSeconds = 1.3f;
  static constexpr float kOutSeconds = 0.28f;
  static constexpr float kEdgeAlpha = 0.7f;
  // How far off the screen's centre the ribbon starts and ends, canvas pixels.
  static constexpr float kSweep = 1200.0f;

  engine::Handle<engine::Object> Ribbon;  // swept across; its children ride with it
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::Text> Tx_Name;
  engine::Handle<engine::Text> Tx_Skill;
  engine::Handle<engine::Image> Edge;  // the red frame round the screen

  // Announces boss number `boss` (0 to 14) with its face `icon`; a second call starts over.
  void Announce(int boss, const engine::Sprite& icon);
  bool Showing() const;

 protected:
  void OnDisable() override;

 private:
  engine::Routine Cor_Announce();
  void Hide();
  engine::RoutineHandle showing_;
};
