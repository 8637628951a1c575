#pragma once
// One card of the Deck page's grid: its picture in its grade's frame, name, level and copies
// gauge with the level-up arrow and glow, greyed while the card is not owned. A tap selects it
// and shows its buttons (information or level-up, and "use" outside the deck); in deck-edit
// mode the card being placed is dragged onto a deck card, and deck cards wobble until one is
// replaced.

#include <string>

#include "core/records/Tower_Info.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Card_Deck final : public engine::Component {
 public:
  static constexpr float kGlideSeconds = 0.2f;
  // Where the card being placed waits (its top edge), in the grid's units.
  static constexpr float kEditX = 360.0f;
  static constexpr float kEditY = 150.0f;
  // How much lower than a deck card and a grid card their selection frames sit; the frames
  // are larger than the card and stand out round it.
  static constexpr float kDeckFrameDrop = -17.0f;
  static constexpr float kStandFrameDrop = -17.0f;

  const core::Tower_Info* Info = nullptr;
  int Level = 0, CardCount = 0;  // from the profile at the last fill
  bool Deck = false;             // one of the five of the selected deck
  bool Select = false;
  bool Edit = false;    // the card being placed into the deck
  bool Max = false;     // enough copies for the next level
  bool ColDeck = true;  // a tap on the card being placed swaps with the deck card it touches
  engine::Handle<Card_Deck> ChangeDeck;  // the deck card the placed card touches

  engine::Handle<engine::Image> Frame, Window, Sp_CardImage, Im_CardGage, Arrow_Image;
  engine::Handle<engine::Text> Tx_Name, Tx_Level, Tx_CardCount, Tx_Price;
  engine::Handle<engine::Object> Arrow, FullEffect, LevelText, CountGage, Veil;
  engine::Handle<engine::Object> Upgrade_Bttn, Info_Bttn, Use_Bttn;
  engine::Handle<engine::Object> Deck_Select, Stand_Select;  // the page's two frames

  void BaseSet(const core::Tower_Info& info);
  void Refresh();
  void SetState();
  void SetMax();
  bool CheckMax();
  bool Owned() const { return Level > 0; }
  int CardIndex() const { return Info ? Info->Develop_Idx : -1; }
  Tower_Type Type() const { return Info ? Info->Type : Tower_Type::END; }

  // The tap on the card.
  void Select_CardDeck();
  void Select_Card();
  void Select_Deck();
  void Select_Stand();
  void Select_Inactive();
  void Select_Off();
  void OpenInfo();
  void UseCard();
  // This deck card leaves the deck for the card being placed.
  void ChangeStand();
  void CenterPos();
  void GoTo(float x, float y);
  void ShakeDeck();
  void IdleAni();
  void EditMode_Ani();
  void UnEditMode_Ani();
  void EditCol();
  void UnEditMode();
  void SetDragArea(bool on) { drag_area_ = on; }
  bool DragArea() const { return drag_area_; }
  bool Shaking() const { return shaking_; }

 private:
  engine::Routine GotoCenter(float x, float y);
  engine::Routine Cor_Shake();
  engine::Routine Cor_Pop();
  void ShowButtons();
  // The ready arrow bobs while the card can level up.
  void BobArrow(bool on);
  void Gauge(bool on);

  engine::RoutineHandle glide_, shake_, pop_;
  bool drag_area_ = false;
  bool shaking_ = false;
};
