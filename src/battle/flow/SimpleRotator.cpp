/*
 * Turns the picture by the axis's z part and fakes the x and y parts by squashing its scale each
 * frame.
 */
#include "battle/flow/SimpleRotator.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {
constexpr float kRadians = 3.14159265f / 180.0f;
}

void SimpleRotator::OnCreated() {
  // Each frame squashes from this scale, so the squashes do not pile up.
  scale_ = object().LocalScale();
}

void SimpleRotator::OnFrame() {
  if (glm::dot(RotateAbout, RotateAbout) <= 0.0f) return;
  const glm::vec3 axis = glm::normalize(RotateAbout);
  const float step = Speed * world().time().delta;
  object().SetLocalRotation(object().LocalRotation() + step * axis.z);
  angle_ += step;
  // About y, 60 degrees gives 0.5 and half the width; 180 gives -1, a mirrored picture.
  const float squash = std::cos(angle_ * kRadians);
  // Turning about y narrows the width, about x the height.
  object().SetLocalScale({scale_.x * (1.0f - std::fabs(axis.y) * (1.0f - squash)),
                          scale_.y * (1.0f - std::fabs(axis.x) * (1.0f - squash)), scale_.z});
}
