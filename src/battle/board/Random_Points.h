#pragma once
// Random points for scatters and shakes: the meteor showers spread their launch points and the
// shakes jolt their layer by a point drawn evenly inside the unit ball.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Random.h"

// A point drawn evenly from inside the ball of radius 1 around the origin.
inline glm::vec3 InsideUnitSphere(engine::Random& random) {
  while (true) {
    const glm::vec3 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                      random.Range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}
