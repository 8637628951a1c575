#pragma once
// A skill object that a unit or league buff leaves on the field and that outlives its act: a
// dropped rock, a mine, a nail trap. Skill_Ctr pools them; the object clears `Use` itself when
// its work is done. Each kind says what placing it means (a rock's timer, a mine's damage).
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class Skill_Object : public engine::Component {
 public:
  bool Use = false;  // placed and working; the pool's busy flag

  // Lays the object at `pos`. `value` is a rock's seconds or a mine's damage.
  virtual void Place(glm::vec3 pos, float value) = 0;
};
