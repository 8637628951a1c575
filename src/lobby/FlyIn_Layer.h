#pragma once
// Decides whether the reward tokens in flight draw over the lobby's popups or under them. They
// burst out of the popup that hands them out and fly over it, and over any popup already open
// beneath it; a popup that opens while they fly covers them like everything behind it, and so
// does every popup over the tokens that the lobby sends of itself after a delay (soul pieces
// brought back from a battle), which no popup hands out.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Canvas;
class Object;
}  // namespace engine

class FlyIn_Layer final : public engine::Component {
 public:
  static constexpr int kOverPopupsOrder = 30;  // over the popups' canvas (10) and their effects
  static constexpr int kUnderPopupsOrder = 9;  // over the lobby's pages and bars (0)

  engine::Handle<engine::Canvas> FlyCanvas;  // whose order moves
  engine::Handle<engine::Object> Tokens;     // the tokens in flight are its children
  engine::Handle<engine::Object> Popups;     // each popup is a child of it with a rectangle

  // A request to send tokens: `handed_out` when the popups on screen now hand them out.
  void Requested(bool handed_out);
  bool Covered() const { return covered_; }

  void OnLateFrame() override;

 private:
  bool InFlight() const;
  std::vector<const engine::Object*> handing_out_;  // compared only, never followed
  bool covered_ = false;
};
