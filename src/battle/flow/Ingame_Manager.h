#pragma once
// The story and league battle's hub: one per battle scene. It owns the running battle (start
// buff, countdown, waves, win, loss, continue, league end, restart, pause and speed) on top of
// the state every battle shares (Battle_Hub), and relays between the HUD, the goal, the quests
// and the league layer. Its work is split over files by concern:
//   Ingame_Manager.cpp            creation, start, souls and counters
//   Ingame_Manager_Waves.cpp      waves, the end of a battle, continue, restart, pause, speed
//   Ingame_Manager_StartBuff.cpp  the start buffs and their effects
//   Ingame_Manager_Relays.cpp     relays to goal, monsters, popups, and the deck power-ups
#include <functional>
#include <string_view>
#include <vector>

#include "battle/Battle_Hub.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Object.h"

class Goal;
class Shake_Object;
class Hit_Effect;
class Guardian;
class BossInfo_Ctr;
class SoulPiece_Ctr;
class League_Buffs;
class LeagueMainUI;

class Ingame_Manager final : public Battle_Hub {
 public:
  static engine::Handle<Ingame_Manager> inst;

  // The league's own entries of Popup_List.
  static constexpr size_t kPopContinue = 9;  // the league start-buff picker in league scenes
  static constexpr size_t kPopLeagueStartBuff = 9;
  static constexpr size_t kPopLeagueEnd = 10;
  static constexpr float kPathInfoDelay = 1.0f;  // after a wave's end
  static constexpr float kSoulPieceDelay = 1.0f;
  static constexpr float kAllTileDelay = 0.8f;  // special mode 4 fills the board
  static constexpr int kRestartEnergy = 5;
  static constexpr int kWinEnergy = 5;
  static constexpr int kLobbyScene = 1;

  // Builds the rules of a story stage or league map: its table folder and stage number.
  static Battle_Rules StageRules(int part, int stage);
  explicit Ingame_Manager(Battle_Rules rules = {}) : rules_(std::move(rules)) {}

  const Battle_Rules& Rules() const override { return rules_; }

  // Scene data.
  engine::Handle<Shake_Object> Ingame_Layer;
  engine::Handle<::Goal> Goal;
  engine::Handle<::Guardian> Guardian;
  engine::Handle<::Hit_Effect> Hit_Effect;
  engine::Handle<::BossInfo_Ctr> BossInfoCtr;
  engine::Handle<::SoulPiece_Ctr> SoulPiece_Ctr;
  engine::Handle<League_Buffs> LeagueBuff_Ctr;
  engine::Handle<LeagueMainUI> LeagueUI;
  engine::Handle<engine::Object> Top_UI;
  engine::Handle<engine::Object> Btn_StartBuff;
  engine::Handle<engine::Object> Time_Attack;
  engine::Handle<engine::Object> Quest_UI;
  engine::Handle<engine::Object> Countdown;
  engine::Handle<engine::Object> LeagueStartBuff;
  engine::Handle<engine::Object> Create_Btn_View;  // the summon button's object
  engine::Handle<engine::Object> Hit_Flash;        // the goal-hit flash's object
  std::vector<int> Part1_StartSoul;    // start souls by stage index of this scene's part
  std::vector<int> Part1_WaveAddSoul;  // wave-clear soul factor by stage index

  // State of this battle kind.
  bool bUseContinue = false;
  int PickTileIndex = -1;
  int ArriveCount = 0;
  float PlayTime = 0.0f;
  int RewardShown = -1;  // reward index on the quest reward popup

  // Creation, start, souls and counters.
  // One finger at a time and no screen sleep in battle. The camera grows on tall screens by
  // itself; the top strip then moves kTallShift down, once the canvas has its size.
  void Adjust_Screen();
  static constexpr float kTallRatio = 1.78f;  // height / width
  static constexpr float kTallShift = 0.8f;   // world units
  void AllPopOff();
  void StartBuffPop_On();
  void Set_StartSoul();
  void CreateBtn_On();
  void CreateBtn_Off();
  void Quest_UI_On();
  void Quest_UI_Off();
  void Countdown_On();
  void Countdown_Off();
  void AddWave();

  // Waves and the end of a battle.
  void StartWave() override;
  void EndWave() override;
  void Countdown_OffandStart();
  void WavePanel_Pop_On();
  void ClearPanel_Pop_On();
  void PathInfo_On();
  void WinPop_On();
  void WinPop_On_Special() override;
  void WinPop_Off();
  void LosePop_On();
  void LosePop_Off();
  // The goal's life fell below 1: the continue offer when it is due, else the loss.
  void LoseResult();
  void GoalLost() override { LoseResult(); }
  // Whether a loss now would be offered a continue.
  bool ContinueOffered() const;
  void ContinuePop_On();
  void ContinuePop_Off();
  void Invincible_30_percent();
  void Invincible_80_percent();
  void Check_DailyMission();
  void EndIngame();
  void EndLeagueMode() override;
  void ReStart_Game();
  void InitTower();
  void PausePop_On();
  void PausePop_Off();
  void Pause_Game_On();
  void Pause_Game_Off();
  void SetGameSpeed(GAMESPEED speed);
  void Scene_Home();

  // Start buffs.
  void SetStartBuff(Start_Buff buff);
  void SetStartBuffTriple();
  void StartBuff_6();
  void StartBuff_12();
  void StartBuff_13();
  void StartBuff_Apply(Start_Buff buff);
  void Start_BGM();        // the story part's battle music
  void Start_LeagueBGM();  // the music of the chosen league map

  // Relays and deck power-ups.
  void FixTile() override;
  void AddLiveMonster(Monster& monster) override;
  void RemoveLiveMonster(Monster& monster) override;
  void SetGoalLife(int amount) override;
  void SetGoalLifePercent(int percent) override;
  void SetGoalMaxLife();
  void SetGoalShield(int amount);
  void SetEnemyCount(int count) override;
  // The league buffs show the gate shut while the spawner is locked.
  void League_SpawnLock(bool on) override;
  void SetBossInfo(int boss) override;
  void RemoveBossInfo(int boss) override;
  void ShowDamage(glm::vec3 pos, int damage, bool critical) override;
  void Play_HitEffect() override;
  void Shake_Screen() override;
  void RewardPop_On(int index) override;
  void Play_SoulPiece();
  void Create_Swamp();
  void Set_GroundFire();
  void StartMeteo(float damage);
  void StartFireLine();
  void StartFireLineLeague();
  void Set_Gravity(bool on);
  void AllTileCreateTower();
  // A unit of deck slot `slot` at star 3 on a random free tile (the mission's card choice).
  void CreateSelectTower(int slot);
  void PowerUp(int slot);
  void AllTower_LevelUp(int amount);
  void RandomTowerLevelUp();
  void InitPower();
  bool CheckDeckPower() const;
  void RandomPowerUp();
  void RandomPowerUpAll();
  void RandomPowerUp_Max();

  ENGINE_NAMED_METHODS(Ingame_Manager);  // "StartWave", "PathInfo_On", "Play_SoulPiece", ...

 protected:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;      // the back key pauses
  void OnLateFrame() override;  // the top strip's tall-screen place, once the canvas is fitted
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnDestroyed() override;

 private:
  template <class T>
  T* PopupAt(size_t index) const {
    return index < Popup_List.size() && Popup_List[index] ? Popup_List[index]->GetComponent<T>()
                                                          : nullptr;
  }
  // The souls a cleared wave pays per wave number on this stage.
  int WaveSoulFactor() const;
  // Restart: every unit object goes.
  void RemoveAllUnits();
  // Places a unit made by `make` on a random free tile, at no cost; false when none is free.
  bool PlaceOnFreeTile(const std::function<Tower*(glm::vec3, int, int)>& make);
  void SetBlur(bool shown);
  int StageIndex() const;

  Battle_Rules rules_;
  bool tall_checked_ = false;
};
