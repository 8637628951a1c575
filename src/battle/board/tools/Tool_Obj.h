#pragma once
// The mark on every placed scenery piece and waypoint of the authoring scene: the template a
// piece was made from (its table's "Index"), or a waypoint's number along its route.
#include "engine/core/Component.h"

class Tool_Obj final : public engine::Component {
 public:
  int Index = 0;
};
