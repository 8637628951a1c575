#pragma once
// Lobby popup 0: everything about one card. Its picture (flipping to its look in battle), name,
// grade, level, copies against those the next level needs and that level's gold, attack now and
// after the level-up, shot interval, range, skill text and shots to the skill, and the
// guardian's health in story battles now and after the level-up. Its buttons put the card into
// the selected deck and start the level-up; a short form, for the stage information's deck
// row, only informs.

#include "core/records/Tower_Info.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class CardInfo_Pop final : public engine::Component {
 public:
  static constexpr float kFlipSeconds = 0.3f;
  static constexpr float kFlipDelay = 0.2f;

  const core::Tower_Info* Info = nullptr;
  bool Stand = false;  // the use button acts (not for a deck card)
  bool Deck = false;   // the card is in the selected deck; handed to the level-up

  engine::Handle<engine::Image> Im_CardImage, Im_CardIngameImage, Im_CardGage, Im_Grade,
      Arrow_Image;
  engine::Handle<engine::Object> Item_Status_Card, Item_Status_Ingame;
  engine::Handle<engine::Text> Tx_Name, Tx_Level, Tx_Grade, Tx_Skill, Tx_Skill_Ex, Tx_SkillCount;
  engine::Handle<engine::Text> Tx_Att, Tx_NextAtt, Tx_Speed, Tx_Range, Tx_CardCount, Tx_Price;
  engine::Handle<engine::Text> Tx_UpgradeTitle, Tx_UpgradeNext;
  engine::Handle<engine::Object> Arrow, FullEffect, Hide, UseBtn_Hide;
  engine::Handle<engine::Object> Upgrade_HP_UI, Base_Btns, Upgrade_Arrow;
  engine::Handle<engine::RectTransform> Self_Rect_Transform;
  float Short_Height = 0.0f, Long_Height = 0.0f;

  void Deck_Info(const core::Tower_Info& info);
  void Stand_Info(const core::Tower_Info& info);
  void Inactivos_Info(const core::Tower_Info& info);
  void Data_Info(const core::Tower_Info& info);
  void SetStartSetting(bool longState);

  void ClosePop();
  void UseCard();
  void UpgradeCard();
  void SelectCardView();
  void SelectCardIngameIconOn();
  void SelectCardIngameIconOff();
  bool IngameView() const { return ingame_view_; }

 private:
  enum class Fill { kDeck, kStand, kData };
  void FillOwned(const core::Tower_Info& info, Fill fill);
  void FillCommon(const core::Tower_Info& info, int level, bool next_attack);
  void FillSkill(const core::Tower_Info& info, int level);
  void Flip(engine::Image& from, engine::Image& to);
  bool ingame_view_ = false;
};
