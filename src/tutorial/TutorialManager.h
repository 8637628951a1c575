#pragma once
// The lesson battle's director: a battle hub with the lesson's rules and hooks. It holds the
// lesson step, runs each step's entry action, starts the three waves when the lesson says so,
// and ends the scene by the exit after the win, the skip or the home button.
//   TutorialManager.cpp        creation, souls, waves, the end and the ways out
//   TutorialManager_Steps.cpp  the entry action of each lesson step and the unit highlights
#include <vector>

#include "battle/Battle_Hub.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Object.h"
#include "tutorial/TutorialStep.h"
#include "tutorial/Tutorial_Hooks.h"

namespace engine {
class Text;
}
class Goal;
class Hit_Effect;
class TutorialDataManager;
class TutorialUIPopup;
class TutorialCutScenePopup;
class Tower;
class Random_Buff;

class TutorialManager final : public Battle_Hub {
 public:
  // Never cleared: a scene's director lives as long as its scene, and a destroyed one reads as
  // empty through the handle.
  static engine::Handle<TutorialManager> Instance;

  static constexpr float kAutoRestartDelay = 4.0f;
  static constexpr int kPowerUpGift = 500;  // the souls the power-up step hands out
  static constexpr int kLobbyScene = 1;

  // The lesson's rules: its map folder, six deck powers, unclamped souls, the deck of `data`,
  // and the differences of its board, units and monsters.
  static Battle_Rules LessonRules(const TutorialDataManager* data);

  explicit TutorialManager(Battle_Rules rules = LessonRules(nullptr));

  const Battle_Rules& Rules() const override { return rules_; }
  Battle_Hooks& Hooks() override { return hooks_; }

  int t_Step = 0;
  engine::Handle<TutorialCutScenePopup> cutScenePopup;
  engine::Handle<TutorialUIPopup> t_ui;
  engine::Handle<::Goal> Goal;
  engine::Handle<engine::Object> Top_UI;
  engine::Handle<engine::Object> Btn_StartBuff;
  engine::Handle<engine::Object> Create_Btn_View;  // the summon button's object
  engine::Handle<engine::Object> Quest_UI;
  engine::Handle<engine::Object> Countdown;
  engine::Handle<engine::Object> PowerUp_View;  // the power-up bar's object
  engine::Handle<engine::Text> Tx_Countdown;
  engine::Handle<engine::Object> Hit_Flash;  // the red flash when a monster reaches the keep
  engine::Handle<::Hit_Effect> Hit_Effect;
  // Highlights drawn over units the lesson points at, by Tower_List position.
  std::vector<engine::Handle<engine::Object>> Highlights;

  // Lesson steps.
  bool Step(TutorialStep step) const { return t_Step == StepOf(step); }
  void ChangeTutorialStep();  // t_Step + 1, then its entry action
  void TutorialChangeStep();  // the entry action of the current step
  // The unit at `position` of the controller's list, or null.
  Tower* UnitAt(int position) const;
  int PositionOf(const Tower& unit) const;
  bool IsHighlighted(int position) const;
  void SetHighlight(int position, bool on);

  // Set-up and souls.
  void Tutorial_IngameSetup();
  void Set_StartSoul();
  void AllPopOff();
  void CreateBtn_On();
  void CreateBtn_Off();
  void Quest_UI_On();
  void Quest_UI_Off();
  void InitPower();

  // Speed and pause.
  void SetGameSpeed(int speed);
  void Pause_Game_On();
  void Pause_Game_Off();

  // The start buff: whatever is picked, one 3-star unit of deck slot 4.
  void StartBuffPop_On();
  void SetStartBuff(int type);
  void StartBuff_6();

  // Waves.
  void StartWave() override;
  void EndWave() override;
  void Countdown_On();
  void CountEvent();  // the countdown stops the game for the wave's explanation
  void Countdown_OffandStart();
  void WavePanel_Pop_On();
  void ClearPanel_Pop_On();

  // Goal and the end.
  void SetGoalLife(int amount) override;
  void GoalLost() override { LosePop_On(); }
  void Play_HitEffect() override;
  // Every hit on a monster shows its number; `critical` picks the skill style.
  void ShowDamage(glm::vec3 pos, int damage, bool critical) override;
  // Quest rewards: goal life, the reward popup; the fifth quest's win (never in the lesson's
  // own mode) is the lesson's win.
  void SetGoalLifePercent(int percent) override;
  void RewardPop_On(int index) override;
  void WinPop_On_Special() override;
  void WinPop_On();
  void LosePop_On();
  void EndIngame();
  void ExitTutorial();
  void SkipTutorial();
  void Scene_Home();

  ENGINE_NAMED_METHODS(TutorialManager);

 protected:
  void OnCreated() override;
  void OnStart() override;

 private:
  engine::Routine Cor_Countdown();
  void LeaveTo(int scene);

  Battle_Rules rules_;
  Tutorial_Hooks hooks_;
  engine::RoutineHandle countdown_;
  bool left_ = false;  // a way out was taken; the scene is changing
};
