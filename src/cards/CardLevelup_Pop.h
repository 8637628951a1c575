#pragma once
// Lobby popup 5, the level-up presentation once the service has granted a level-up: the card
// appears, its copies gauge drains, then the level, the attack and the guardian's health count
// from the old value to the new one, each with its sound, and a light turns behind the card. A
// tap skips to the end once the card has appeared; closing is possible once the new level shows,
// and reopens the card's information.

#include <array>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CardLevelup_Pop final : public engine::Component {
 public:
  static constexpr float kAppearDelay = 0.3f;
  static constexpr float kShowDelay = 0.1f;
  static constexpr float kGaugeDelay = 1.0f;
  static constexpr float kDrainPerSecond = 0.8f;  // of the full gauge
  static constexpr float kTextStep = 0.5f;
  static constexpr float kValueStep = 0.15f;
  static constexpr float kLightDegreesPerSecond = 40.0f;

  Tower_Type Type = Tower_Type::END;
  int Level = 0, Current_Lv = 0;
  int max = 0;        // copies used
  float Current = 0;  // the copies figure shown while the gauge drains
  bool Deck = false;
  bool Skip = false;    // the presentation can be skipped
  bool Result = false;  // the new level shows; the popup can be closed

  engine::Handle<engine::Image> Card_Image, GageBar;
  engine::Handle<engine::Image> Card_Frame;  // in the card's grade colour; holds the art
  engine::Handle<engine::Text> Tx_CardCount, Tx_CurrentLv, Tx_NextLv;
  engine::Handle<engine::Text> Tx_CurrentAtt, Tx_NextAtt, Tx_CurrentHp, Tx_NextHp;
  engine::Handle<engine::Object> BackLight, Arrow, Icon_Att, Arrow_Att, Icon_Hp, Arrow_Hp;
  engine::Handle<engine::Object> Close_Btn;
  engine::Handle<engine::ParticleSystem> Ps_AppearEffect, Ps_CardUp, Ps_TextEffect;

  ENGINE_NAMED_METHODS(CardLevelup_Pop);  // "Action_2", "Action_3", "Action_4"

  void OnCreated() override;
  void OnFrame() override;

  void Action_1(Tower_Type type, int lv, int count, bool deck);
  void SetInit();
  void SetResult();
  void Pop_Off();

  void Action_2();
  void Action_3();
  void Action_4();

 private:
  engine::Routine GageBar_Ani();
  engine::Routine StartText();
  engine::Routine Cor_Action_7();
  void Action_5();
  void ACtion_6();
  void Action_7();
  void Action_8();
  void SetValueTexts();
  void SetLevelTexts();
  void CardPops();
  // The eight value elements in the order they appear.
  std::array<engine::Object*, 8> ValueParts() const;
};
