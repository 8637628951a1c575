#pragma once
// Layout of the fifteen stage icons of the title page: stages 1 to 10 on a winding road from
// the bottom up, the five special stages in a row above them.

#include <vector>

#include "engine/core/Handle.h"
#include "lobby/map/Stage_Normal.h"
#include "lobby/map/Stage_Special.h"

namespace engine {
class Object;
}

struct Stage_Icons {
  std::vector<engine::Handle<Stage_Normal>> Normal;    // stages 1 to 10
  std::vector<engine::Handle<Stage_Special>> Special;  // stages 11 to 15
};

// Builds the icons under `parent`, centred in it; they take about 1000 x 1000 canvas pixels.
Stage_Icons BuildStageIcons(engine::Object& parent);
