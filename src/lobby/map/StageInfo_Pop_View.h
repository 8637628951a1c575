#pragma once
// Layout of the stage information popup; it starts hidden and belongs in lobby popup slot 1.

namespace engine {
class Object;
}
class StageInfo_Pop;

StageInfo_Pop& BuildStageInfoPop(engine::Object& canvas);
