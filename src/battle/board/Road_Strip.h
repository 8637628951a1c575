#pragma once
// A stretch of road on the field. The stage tables give a road piece its length as its scale
// along the road; one picture stretched that far smears its stones and planks into streaks, so
// the strip lays copies of its picture end to end instead, each within half of its own length.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

class Road_Strip final : public engine::Component {
 public:
  std::string Art;  // one piece of road, one world unit long
  engine::SortingLayer Layer = engine::SortingLayer::kBackground;
  int Order = 0;

  // How many copies make a road `length` world units long: its length rounded, at least one.
  static int PieceCount(float length);

  // Takes the length from the object's scale along the road and lays the copies.
  void OnStart() override;
};
