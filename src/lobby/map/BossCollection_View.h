#pragma once
// Layouts of the boss collection (lobby popup slot 19) and the boss information popup (slot
// 20); both start hidden.

namespace engine {
class Object;
}
class BossCollection_Pop;
class BossInfo_Pop;

BossCollection_Pop& BuildBossCollectionPop(engine::Object& canvas);
BossInfo_Pop& BuildBossInfoPop(engine::Object& canvas);
