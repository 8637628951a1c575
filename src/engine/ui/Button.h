#pragma once
// A pressable control: squashes while held, springs back on release and reports a click when
// the release is over it. It takes no presses while it or a canvas group above it is not
// interactable, and then shows greyed. Every click plays the click sound through one hook that
// the sound side installs.

#include <functional>

#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Button final : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
 public:
  std::function<void()> on_click;
  bool interactable = true;
  bool click_sound = true;  // off for buttons whose own handler plays a special sound
  float pressed_scale = 0.9f;

  // Called on every click of a button with click_sound set, before on_click.
  static void SetClickSoundHook(std::function<void()> hook);

  // The picture greyed while not interactable (usually the button's own image).
  void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }
  bool Interactable() const;
  bool Held() const { return held_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  Handle<Graphic> target_;
  glm::vec3 rest_scale_{1.0f};
  float squash_ = 0.0f;  // 0 at rest, 1 fully pressed
  float squash_velocity_ = 0.0f;
  bool held_ = false;
  bool shown_interactable_ = true;
  Color normal_color_{1.0f};
};

}  // namespace engine
