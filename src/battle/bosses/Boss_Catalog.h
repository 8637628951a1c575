#pragma once
// The fifteen stage bosses as a battle scene holds them: each boss's figure (art in three
// facings, clips, gauge, effects and its prop), the five boss templates of each story part, and
// the icons of the boss column. A boss's number (0 to 14, boss 1_1 first) is its DVIdx: the
// icon it shows and the text keys "Boss_Name_", "Boss_Skill_" and "Boss_Ex_" with number + 1.
#include <array>
#include <string>
#include <vector>

#include "battle/board/Object_Template.h"
#include "engine/render/Sprite.h"

namespace engine {
class Object;
class World;
}  // namespace engine
class Monster_Ctr;

inline constexpr int kStageBossCount = 15;
inline constexpr int kBossTemplatesPerScene = 5;

// "boss_1_1" ... "boss_3_5": the art's base name of boss `number`.
std::string BossArtName(int number);
// The figure of boss `number` as a pool template.
engine::Object& BuildStageBoss(engine::World& world, int number);
// The boss numbers that story part `part` (1 to 5) sends as boss templates 0 to 4. The
// splitting boss is template 0 in part 3 and template 1 in part 4.
std::array<int, kBossTemplatesPerScene> PartBosses(int part);
// The spawner's five boss templates for the battle scene of `part`.
void SetStageBossTemplates(Monster_Ctr& spawner, int part);
// The boss column's icons, by boss number.
std::vector<engine::Sprite> StageBossIcons();

// The battle scene's Boss_Fall under `parent`, with figures for three bosses falling at once.
engine::Object& BuildBossFall(engine::World& world, engine::Object& parent);
