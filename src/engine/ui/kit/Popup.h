#pragma once
// A popup over a dimmed screen: it scales in with a little overshoot as the dim fades up, and
// scales out as it fades away. From the moment it starts to close it takes no presses, so a
// quick second tap lands on what is behind it rather than on a vanishing button. Animations
// run in real time, so popups work while the battle is paused.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class CanvasGroup;

class Popup final : public Component {
 public:
  static constexpr float kOpenSeconds = 0.25f;
  static constexpr float kCloseSeconds = 0.15f;

  std::function<void()> on_closed;

  // `frame` is the part that scales; the popup's own object holds the dim and a CanvasGroup.
  void SetFrame(Object& frame) { frame_ = &frame; }
  Object* Frame() const { return frame_.Get(); }

  // Shows the popup (activating its object) and plays the scale-in.
  void Open();
  // Plays the scale-out, then deactivates the object and reports on_closed.
  void Close();
  bool Closing() const { return closing_; }

  // A part of the popup (its close button, its title) that is put away while another popup is
  // open over this one (a later sibling), and comes back when that one starts to close. A
  // narrower popup on top would otherwise show this one's button, dimmed, beside its own, or
  // the top of its title above its own frame: only the top popup offers a way out and a title.
  void PutAwayWhenCovered(Object& part) { covered_parts_.push_back({&part, false}); }

  void OnLateFrame() override;

 private:
  Routine Cor_Open();
  Routine Cor_Close();
  CanvasGroup& Group();

  struct CoveredPart {
    Handle<Object> object;
    bool put_away;
  };
  bool Covered() const;
  void PutAway(bool away);

  Handle<Object> frame_;
  std::vector<CoveredPart> covered_parts_;
  RoutineHandle running_;
  bool closing_ = false;
};

}  // namespace engine
