#pragma once
// Builds the battle's HUD and popup layer on its canvas and wires every widget to the hub: the
// top strip (wave, souls, stars, speed, pause), the quest panel and its reward row, the
// start-buff badge, the boss column, the soul piece, the countdown, the wave banners and the
// start-buff, reward, win, lose, continue and pause popups at their entries of Popup_List.
// The unit side of the HUD (summon button, power-up bar, info panel) is BuildUnitHud's.
#include <functional>
#include <glm/vec2.hpp>

namespace engine {
class Object;
}
class Ingame_Manager;
class Win_Pop;
class Lose_Pop;
class Continue_Pop;
class Pause_Pop;
class Random_Buff;
class StartBuff;
class WavePanel_Pop;
class Reward_Pop;
class BossInfo_Ctr;
class SoulPiece_Ctr;
class Quast_Manager;
class QuestReward_Ctr;
class Mission_Manager;

// Gives back the canvas the popups sit on, which draws over the whole HUD.
engine::Object& BuildBattleHud(engine::Object& canvas, Ingame_Manager& hub);
// The popups alone, on `canvas`, at their entries of Popup_List.
void BuildPopups(engine::Object& canvas, Ingame_Manager& hub);

// The parts, each under `canvas` (or `parent`); BuildBattleHud calls them all.
void BuildTopBar(engine::Object& canvas, Ingame_Manager& hub);
void BuildCountdown(engine::Object& canvas, Ingame_Manager& hub);
Quast_Manager& BuildQuestPanel(engine::Object& canvas, Ingame_Manager& hub);
// The quest card and its reward row without the start-buff badge, hidden: `tracker` adds the
// tracker to its object (empty: the story battle's Quast_Manager).
struct Quest_Panel_Parts {
  engine::Object& root;
  Quast_Manager& quests;
  QuestReward_Ctr& rewards;
};
Quest_Panel_Parts BuildQuestCard(
    engine::Object& canvas, const std::function<Quast_Manager&(engine::Object&)>& tracker = {});
// The older mission panel, hidden until something starts it; its reward panels go on `popups`.
Mission_Manager& BuildMissionPanel(engine::Object& canvas, engine::Object& popups);
// Its bubble opens at `bubble_at` from the badge: above it and to its left by default, over the
// field; a badge at the top of the screen opens it below.
StartBuff& BuildStartBuffBadge(engine::Object& parent, glm::vec2 at,
                               glm::vec2 bubble_at = {-140.0f, 270.0f},
                               glm::vec2 bubble_size = {620.0f, 170.0f});
BossInfo_Ctr& BuildBossColumn(engine::Object& canvas);
SoulPiece_Ctr& BuildSoulPiece(engine::Object& canvas, Ingame_Manager& hub);
WavePanel_Pop& BuildWavePanel(engine::Object& canvas, bool clear);
// `picker` is the card's behaviour on the popup's root; empty: the story battle's Random_Buff.
Random_Buff& BuildStartBuffPop(engine::Object& canvas,
                               const std::function<Random_Buff&(engine::Object&)>& picker = {});
Reward_Pop& BuildRewardPop(engine::Object& canvas);
Win_Pop& BuildWinPop(engine::Object& canvas, Ingame_Manager& hub);
Lose_Pop& BuildLosePop(engine::Object& canvas, Ingame_Manager& hub);
Continue_Pop& BuildContinuePop(engine::Object& canvas);
Pause_Pop& BuildPausePop(engine::Object& canvas, Ingame_Manager& hub);
