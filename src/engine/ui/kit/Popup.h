#pragma once
// A popup over a dimmed screen: it scales in with a little overshoot as the dim fades up, and
// scales out as it fades away. From the moment it starts to close it takes no presses, so a
// quick second tap lands on what is behind it rather than on a vanishing button. Animations
// run in real time, so popups work while the battle is paused.

#include <functional>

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

  // The popup's close button. While another popup is open over this one (a later sibling), it
  // is put away, so that only the top popup offers a way out: a narrower popup on top would
  // otherwise show this one's button, dimmed, beside its own.
  void SetCloseButton(Object& close) { close_ = &close; }

  void OnLateFrame() override;

 private:
  Routine Cor_Open();
  Routine Cor_Close();
  CanvasGroup& Group();

  bool Covered() const;
  void PutCloseAway(bool away);

  Handle<Object> frame_;
  Handle<Object> close_;
  bool close_put_away_ = false;
  RoutineHandle running_;
  bool closing_ = false;
};

}  // namespace engine
