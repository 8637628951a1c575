#pragma once
// The battle a board, unit, projectile or monster belongs to. Both the story battle's hub
// (Ingame_Manager) and the lesson's director derive from it: the state every battle shares is
// held here under its stored names, the constants in which the two differ come from Rules(), and
// every "may the player do this now?" or "which one?" is asked of Hooks(). The shared classes
// reach the hub through Current() and never name a battle kind.
#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <vector>

#include "battle/Battle_Hooks.h"
#include "battle/Battle_Rules.h"
#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace core {
struct Tower_Info;
}
namespace engine {
class Object;
class World;
}  // namespace engine
class Tile_Ctr;
class Tower_Ctr;
class Monster_Ctr;
class Meteo_Ctr;
class Map_PathCount;
class Swamp_Ctr;
class PowerUp_Ctr;
class Info_Panel;
class CreateTower;
class Tower;
class Monster;

class Battle_Hub : public engine::Component {
 public:
  // The hub of the loaded battle scene, story or lesson; null outside a battle.
  static Battle_Hub* Current();

  // Fixed entries of Popup_List, the same in the story battle and the lesson.
  static constexpr size_t kPopWave = 0;
  static constexpr size_t kPopWaveClear = 1;
  static constexpr size_t kPopWin = 3;
  static constexpr size_t kPopLose = 4;
  static constexpr size_t kPopPause = 5;
  static constexpr size_t kPopStartBuff = 6;
  static constexpr size_t kPopReward = 8;         // the lesson: a cleared quest's reward
  static constexpr float kStartWaveDelay = 0.7f;  // from the countdown's end

  virtual const Battle_Rules& Rules() const = 0;
  // The story battle's hooks allow everything and pick nothing.
  virtual Battle_Hooks& Hooks();

  // Controllers of the scene (scene data).
  engine::Handle<::Tile_Ctr> Tile_Ctr;
  engine::Handle<::Tower_Ctr> Tower_Ctr;
  engine::Handle<::Monster_Ctr> Monster_Ctr;
  engine::Handle<::Meteo_Ctr> Meteo_Ctr;
  engine::Handle<::Map_PathCount> Path_Ctr;
  engine::Handle<::Swamp_Ctr> Swamp_Ctr;
  engine::Handle<::PowerUp_Ctr> PowerUp_Ctr;
  engine::Handle<::Info_Panel> Info_Panel;
  engine::Handle<CreateTower> Create_Btn;

  // Battle state.
  Start_Buff Buff_Type = Start_Buff::Buff_None;
  GAMESPEED GameSpeed = GAMESPEED::Speed_Normal;
  GAMESPEED BeforeSpeed = GAMESPEED::Speed_Normal;
  std::vector<int> Deck_Power;  // power level 1 to 6 per deck slot; Rules().Deck_Power_Count long
  bool bStartWave = false;
  bool bEndWave = false;
  bool EndGame = false;
  bool Infinite = false;
  bool UnLimite = false;
  bool League = false;
  int CreateCount = 0;  // the next summon costs 10 x (CreateCount + 1) souls
  int KillCount = 0;
  int Ingame_Gold = 100;  // the souls
  int SelectZone = 0;     // zone under a dragged unit
  int Wave_Max = 0;       // -1: the stage never ends by waves
  int Wave_Count = 1;
  int MonsterLiveCount = 0;  // monsters of the running wave whose death has not played out
  int LastWaveSouls = 0;     // what the last wave clear paid, for its banner
  // League runs: the live count that ends a run, and the spawn lock (cool time -1: no lock).
  int League_Max_HP = 50;  // plus Buff_League_DeathCount
  int Buff_League_DeathCount = 0;
  float Buff_League_Spawn_Lock_CoolTime = -1.0f;
  float Buff_League_Spawn_Lock_Timer = 0.0f;
  bool Active_InfoPanel = false;
  int Select_BrokenTile_Zone = 0;
  int Select_BrokenTile_Idx = 0;

  // Start-buff and league-buff values read by units and monsters.
  float Buff_1_Range = 0.0f;    // added to every unit's range
  float Buff_2_EvenAtt = 1.0f;  // attack factor at stars 2 and 4
  float Buff_3_OddAtt = 1.0f;   // attack factor at stars 3 and 5
  float Buff_4_Speed = 1.0f;    // shot-interval factor on a speed tile
  int Buff_5_AddSoul = 0;
  float Buff_7_PowerSpwan = 0.0f;  // percent chance that a summon enters at star 2
  float Buff_8_SkillCut = 0.0f;    // shots taken off every unit's skill count
  int Buff_10_AddSoul = 0;         // added to every kill reward
  float Buff_11_Range = 0.0f;
  float Buff_League_Power = 1.0f;  // attack factor on a power tile
  float Buff_League_Critical_Per = -1.0f;
  float Buff_League_Critical_Dmg = 1.0f;
  float Buff_League_AddSoul_Per = 1.0f;
  float Buff_League_Upgrade_Discount = 1.0f;
  bool Buff_League_Shield = false;

  // Scene art.
  std::array<engine::Sprite, 5> Sp_TowerStar{};  // star badge, index star - 1
  std::vector<engine::Sprite> Sp_TowerImage;     // by card index
  std::vector<engine::Sprite> Sp_CardImage;
  engine::Handle<engine::Object> UI_Hide;
  // The league shield a unit wears under the shield buff (the league buffs' template).
  std::function<engine::Object&(engine::World&)> Make_Shield;
  std::vector<engine::Handle<engine::Object>> Popup_List;  // entry 7 is the tile repair popup
  engine::Handle<engine::Object> BlurMask;                 // dims the board behind a popup

  // Events; raising one without subscribers does nothing.
  engine::Event<int> GoldAction;  // the souls changed by this amount
  engine::Event<int> Ac_GoalLife;
  engine::Event<> Ac_KillCount;
  engine::Event<> WaveAction;
  engine::Event<> Ac_SeedAction;  // a feed by unit type 311
  engine::Event<> Ac_G33Action;   // a copy by unit type 312
  engine::Event<> Ac_TowerSkill;
  engine::Event<> Ac_TowerMerge;  // a merge, feed or copy
  engine::Event<> Ac_TowerUpgrade;
  engine::Event<> Ac_TowerCreate;

  // Souls: floored at 0 unless Rules() say otherwise; the event carries `amount`.
  void AddGold(int amount);
  // A kill reward; a league run pays a positive amount five times.
  void AddGoldMonster(int amount);
  // One paid summon; false (and nothing charged) when the board has no free tile.
  bool CreateRandomTower();
  void AddKillCount();
  // One death has played out; the wave ends when none of its monsters is left.
  void KillMonster();
  void AddMonsterLiveCount(int value);
  int GetDeckPower(int slot) const;
  // Tiles of the board, empty and all (broken ones too, as Rules() say).
  int GetTotalTile() const;
  int GetEmptyTile() const;

  // Relays to the board and the unit controller.
  void SetTileLiveList();
  void UnUsedTile(int zone, int tile);
  void Select_DeleteTower(Tower& unit);         // frees the unit's tile and removes the unit
  void Select_Delect_ChangeTower(Tower& unit);  // removes the unit, its tile stays taken
  void Refresh_TowerCount();
  void UI_Hide_On();
  void UI_Hide_Off();
  void InfoPanel_On();
  void InfoPanel_Off();
  void SetInfoPanel(const core::Tower_Info& info, int star, int power, float att, float attSkill,
                    float ability, float speed, float range, int skillCount, bool attBuff);
  glm::vec3 Get_RandomPos();
  void Random_SpeedBuff_Once();
  void Random_RangeBuff_Once();
  void Random_PowerBuff_Once();
  // The tile repair popup (entry 7 of Popup_List) for the tile Select_BrokenTile_Zone/Idx.
  void FixPop_On();
  void FixPop_Off();

  // What the two battle kinds do differently.
  virtual void StartWave() = 0;
  virtual void EndWave() = 0;
  // Repairs the selected broken tile: hammer, board; the story battle also refreshes its quests.
  virtual void FixTile();
  // The live-monster list of the story battle; the lesson keeps none.
  virtual void AddLiveMonster(Monster& /*monster*/) {}
  virtual void RemoveLiveMonster(Monster& /*monster*/) {}
  // Goal life change from a monster's hit (negative = damage).
  virtual void SetGoalLife(int amount) = 0;
  // The goal's life fell below 1.
  virtual void GoalLost() {}
  // Quest rewards and ends; a hub without a goal or popups does nothing. The goal regains
  // `percent` of its full life; the reward popup shows reward `index`; the fifth quest wins
  // special mode 2.
  virtual void SetGoalLifePercent(int /*percent*/) {}
  virtual void RewardPop_On(int /*index*/) {}
  virtual void WinPop_On_Special() {}
  // The screen's flash when the goal is hit.
  virtual void Play_HitEffect() {}

  // Relays the monsters use; a battle without the view or rule a relay serves leaves it empty.
  virtual void SetEnemyCount(int /*count*/) {}  // the live list changed size
  virtual void SetBossInfo(int /*boss*/) {}     // a boss entered: its icon
  virtual void RemoveBossInfo(int /*boss*/) {}  // a boss died: its icon leaves
  virtual void Shake_Screen() {}
  virtual void EndLeagueMode() {}                // too many monsters alive in a league run
  virtual void League_SpawnLock(bool /*on*/) {}  // the spawn-lock marker of a league run
  // A boss's skill: every unit on the board is stunned for `seconds` (a shielded one loses
  // its shield instead).
  virtual void Stun_AllTower(float seconds);
  // A damage number at `pos`; `critical` picks the skill style.
  virtual void ShowDamage(glm::vec3 /*pos*/, int /*damage*/, bool /*critical*/) {}

 protected:
  // Shows or hides entry `index` of Popup_List; a missing entry is skipped.
  void ShowPopup(size_t index, bool shown);
  bool PopupShown(size_t index) const;
  // A hub claims Current() when it is created and gives it up when it goes.
  void OnCreated() override;
  void OnDestroyed() override;
};
