#pragma once
// The 27 steps of the lesson, in the order the player meets them. The director's t_Step holds
// one of them and only ever grows by one; every class that lets the player act reads it.
enum class TutorialStep : int {
  CutScene = 0,
  StartBuff = 1,
  BuffInfo = 2,
  GadianInfo = 3,
  CreateTowerInfo = 4,
  SoulInfo = 5,
  AllTowerCreateUI = 6,
  AllTowerCreate = 7,
  PlayWaveInfo = 8,
  TowerInfoUI = 9,
  TowerClickUI = 10,
  TowerSwitchInfoUI = 11,
  TowerSwitch = 12,
  TowerMargeInfoUI = 13,
  TowerMarge = 14,
  TowerMargeEndInfo = 15,
  TowerSkillInfo = 16,
  TowerSkillFullInfo = 17,
  PlayWave2 = 18,
  BossInfo = 19,
  TowerPowerUpDeckInfo = 20,
  TowerPowerUpBella = 21,
  StopGameQuestInfo = 22,
  QuestInfo = 23,
  PlayWave3Ready = 24,
  PlayWave3 = 25,
  TutorialEnd = 26,
};

constexpr int StepOf(TutorialStep step) {
  return static_cast<int>(step);
}
