#pragma once
// The glow the lesson puts around a unit it points at. While it lives, the unit is drawn above
// the dark layer over the board, so it shows through the darkness; it puts the unit back when
// it goes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Drawable.h"

class TutorialHighlight final : public engine::Component {
 public:
  // The layer the dark layer lies in; lifted units draw above it, the glow above them.
  static constexpr engine::SortingLayer kLayer = engine::SortingLayer::kForeground;
  static constexpr int kDarkOrder = 0;
  static constexpr int kUnitOrder = 10;
  static constexpr int kGlowOrder = 20;

  // Lifts every drawable of `unit` but this object's own.
  void Lift(engine::Object& unit);

 protected:
  void OnDestroyed() override;

 private:
  struct Lifted {
    engine::Handle<engine::Drawable> drawable;
    engine::SortingLayer layer;
    int order;
  };
  std::vector<Lifted> lifted_;
};
