#pragma once
// Layout of the part-selection popup; it starts hidden and belongs in lobby popup slot 11.

namespace engine {
class Object;
}
class StageSelect_pop;

StageSelect_pop& BuildStageSelectPop(engine::Object& canvas);
