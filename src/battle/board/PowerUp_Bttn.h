#pragma once
// One button of the power-up bar, for one deck slot: it raises the power level of that card for
// all its units on the board and all later ones. The price doubles with each level up to level
// 6, the maximum; the button also shows how many units of its card stand on the board.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class Object;
class ParticleSystem;
class Text;
}  // namespace engine
class PowerUp_Ctr;

class PowerUp_Bttn final : public engine::Component {
 public:
  static constexpr int MAX_POWER = 6;
  static constexpr int kBasePrice = 100;

  // The price of a level at `level` (1 to 6): 2^(level - 1) x 100 x `discount`, truncated.
  static int LevelPrice(int level, float discount);

  int Price = kBasePrice;
  int Index = 0;  // deck slot 0 to 4
  engine::Handle<engine::Button> Btn_PowerUp;
  engine::Handle<engine::Image> DeckImges;
  engine::Handle<engine::Text> Tx_TowerPower;
  engine::Handle<engine::Text> Tx_Price;
  engine::Handle<engine::Text> Tx_Name;
  engine::Handle<engine::Text> Tx_Count;
  engine::Handle<engine::Image> CountFrame;
  engine::Handle<engine::Object> MaxText;
  engine::Handle<engine::Object> PowerMax;
  engine::Handle<engine::Object> Soul_Icon;
  std::vector<engine::Handle<engine::Object>> Hide;
  engine::Handle<engine::ParticleSystem> Ps_PowerUpEffect;
  engine::Handle<::PowerUp_Ctr> PowerUp_Ctr;

  // A press: one bought level.
  void PowerUp();
  // A reward: one level without souls.
  void FreePowerUp();
  // A reward: straight to MAX_POWER.
  void Set_PowerMax();
  void SetPrice();
  void RefreshBtn();
  void CheckLevel();
  void Hide_On();
  void Hide_Off();
  void PowerMax_On();
  void PowerMax_Off();
  void SetFrameColor();
  void Set_FieldTowerCount();
  // Battle start and restart, after the hub set every level back to 1.
  void Init();
  void Action_On();
  void Action_Off();

  int Level() const;

  void OnStart() override;
  void OnDestroyed() override;

 private:
  // The steps of every level gain after the level itself is set.
  void AfterLevelGain();
};
