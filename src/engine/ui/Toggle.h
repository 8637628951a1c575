#pragma once
// An on/off switch: a click flips it and reports the new state. The knob slides between its
// two places and the "on" picture fades in, so the state reads without colour alone.

#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Toggle final : public Component, public PointerClickHandler {
 public:
  std::function<void(bool)> on_changed;
  bool interactable = true;

  bool IsOn() const { return on_; }
  // Sets the state; `notify` false changes it without reporting (loading a setting).
  void SetOn(bool on, bool notify = true);

  // The moving parts: a knob placed at `off` or `on` (anchored positions) and a picture shown
  // when on.
  void SetKnob(Object* knob, glm::vec2 off, glm::vec2 on);
  void SetOnGraphic(Graphic* graphic) { on_graphic_ = graphic; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Show(float t);
  bool on_ = false;
  float shown_ = 0.0f;  // 0 off to 1 on, eased towards the state
  Handle<Object> knob_;
  glm::vec2 knob_off_{0.0f}, knob_on_{0.0f};
  Handle<Graphic> on_graphic_;
};

}  // namespace engine
