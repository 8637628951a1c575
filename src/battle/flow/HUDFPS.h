#pragma once
// A development aid: a small window with the frame rate, green at 30 and above, red below that
// and yellow at 10 or less, refreshed every half second. It can be dragged anywhere. The battle
// carries it only with the developer-keys setting.
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/DrawList.h"

namespace engine {
class Text;
}

class HUDFPS final : public engine::Component, public engine::DragHandler {
 public:
  static constexpr float kGood = 30.0f;
  static constexpr float kPoor = 10.0f;
  static constexpr int kMaxDecimals = 10;

  // x and y from the top left, width and height, in canvas pixels; wide enough for "60.0 FPS".
  using Window = glm::vec4;
  static constexpr Window kBelowTopStrip{20.0f, 150.0f, 220.0f, 70.0f};
  Window startRect{20.0f, 20.0f, 85.0f, 60.0f};
  bool updateColor = true;
  bool allowDrag = true;
  float frequency = 0.5f;  // seconds between updates
  int nbDecimal = 1;
  float accum = 0.0f;
  int frames = 0;
  engine::Color color{1.0f};
  std::string sFPS;
  engine::Handle<engine::Text> Label;  // the window's text

  // The rate with `decimals` digits (clamped to 0 to 10) and its colour.
  static std::string Format(float rate, int decimals);
  static engine::Color ColorFor(float rate);

  bool AcceptsDrag(const engine::PointerEvent& /*event*/) override { return allowDrag; }
  void OnBeginDrag(const engine::PointerEvent& /*event*/) override {}
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& /*event*/) override {}

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  engine::Routine Cor_Update();
};
