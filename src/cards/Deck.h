#pragma once
// The Kessrin score panel of the Deck page: the score of the whole collection, what it gives in
// battle (the guardian's health in story battles, extra souls at the start of a league run) and
// how many cards the player owns, with a bubble that explains the score. It is the only writer
// of the score the battles read, so it is part of every lobby and recomputes at its start and
// after each level-up.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Deck final : public engine::Component {
 public:
  // The guardian's health is this plus the score; a league run gets this many souls per point.
  static constexpr int kBaseGuardianHp = 100;
  static constexpr int kLeagueSoulsPerPoint = 3;

  engine::Handle<engine::Image> Btn_Image;  // the button that opens the explanation
  engine::Handle<engine::Text> Tx_Possess;
  engine::Handle<engine::Text> Tx_Title_KessrinScore, Tx_InfoTitle_KessrinScore;
  engine::Handle<engine::Text> Tx_Story_HP, Tx_Story_HP_Info;
  engine::Handle<engine::Text> Tx_League_StartSP, Tx_League_StartSP_Info;
  engine::Handle<engine::Object> KessrinScore_Info;  // the bubble; scale 0 while closed

  void OnStart() override;

  // The score (stored in Data_Manager::Goal_AddHp) and the owned count, with their labels.
  void Refresh_CardData();
  void Set_AddHp();
  void Set_GetCardCount();

  void OnKessrinScoreInfo();
  void OffKessrinScoreInfo();
  bool InfoOpen() const { return info_open_; }

 private:
  bool info_open_ = false;
};
