#pragma once
// A shell a unit lobs from where it stands to a point on the field: it speeds up on its way
// (ease-in cubic) and, on landing, hands the point to its kind, which lays what it carried.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/NamedMethods.h"

class Lob_Shot : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 0.7f;

  glm::vec3 OriginPos{0.0f};  // where the throw starts: the owner's position
  glm::vec3 GoalPos{0.0f};

  // Places the shell at `from` and sends it to `goal`; "MoveComplate" runs on arrival.
  void Throw(glm::vec3 from, glm::vec3 goal);
  void MoveComplate();

  ENGINE_NAMED_METHODS(Lob_Shot);  // "MoveComplate"

 protected:
  // The shell has reached GoalPos; it hides itself right after.
  virtual void Landed(glm::vec3 goal) = 0;
};
