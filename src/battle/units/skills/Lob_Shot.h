#pragma once
// The lob: an object of its unit thrown from the unit to a point of the routes in 0.7 s, slow
// at first and fastest as it lands, where it hands the point back to its unit and hides. Nail
// traps, rocks, slowing clouds and mines all arrive this way; a kind says what landing means.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

class Tower;

class Lob_Shot : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 0.7f;

  engine::Handle<Tower> Parents;  // the unit that throws it
  glm::vec3 OriginPos{0.0f};
  glm::vec3 GoalPos{0.0f};

  // Throws the object from its unit's position to `goal`.
  void Launch(glm::vec3 goal);
  // The end of the flight: the landing, then the object hides.
  void MoveComplate();

  void OnStart() override;

  ENGINE_NAMED_METHODS(Lob_Shot);  // "MoveComplate"

 protected:
  // What the landing at GoalPos does; the unit is still there when this runs.
  virtual void Land(Tower& owner) = 0;
};
