#pragma once
// The Deck page's card grid: the five cards of the selected deck in their slots, then the owned
// cards outside it, a divider and the cards not owned, all 30 in card-table order. It selects
// decks (and saves the choice), runs deck-edit mode, in which a chosen card replaces a deck
// card by a drag or a tap and the slot is saved, and redraws whenever cards change elsewhere.

#include <array>
#include <vector>

#include "core/Battle_Types.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class Card_Deck;
class Scroll_Deck;

class CardDeck_Ctr final : public engine::Component {
 public:
  static engine::Handle<CardDeck_Ctr> inst;

  static constexpr float kOutlineSeconds = 0.5f;

  // Makes one cell object (the scene's template) under `parent`.
  using Cell_Template = engine::Object& (*)(engine::Object& parent);
  Cell_Template Pre_Card = nullptr;

  std::vector<engine::Handle<engine::Object>> CardDeck_List;  // by card index
  std::array<engine::Handle<engine::Object>, 5> DeckTrans_List;
  engine::Handle<engine::Object> StandPos;  // parent of every card outside the deck
  engine::Handle<engine::Object> Line;      // between owned and unowned cards
  engine::Handle<engine::Object> Deck_Select, Stand_Select;
  engine::Handle<::Scroll_Deck> Scroll_Deck;
  engine::Handle<engine::Object> eidtCancelButton, Effect_Panel, Coutn_Panel;
  engine::Handle<engine::Object> Empty_Hint;  // shown while every owned card is in the deck
  engine::Handle<engine::Object> DeckSelectOutline;
  std::array<engine::Handle<engine::Object>, 3> SelectDeckButtons;

  bool Edit = false;
  bool Info = false;  // the information popup was opened from the grid
  int Cnt = 0, NoCnt = 0;

  void OnCreated() override;
  void OnStart() override;

  void Change_Deck(int deck);
  void Refresh_Deck();
  void SetPosition();
  void InitDeck();
  void Select_Off();
  void SelectFrame_Off();
  void SetUnEditMode();
  void SelectUse();
  // Completes a swap: the card being placed takes the slot of `target`, which leaves.
  void ChangeDeck(Tower_Type target);
  void EditDeck();
  void UnEditDeck();
  void ChangeDeck_On();
  void ChangeDeck_Off();
  void HideNonChange();
  void DeckShake();
  void DeckIdle();
  void SetSelectDeckButtonEnabled(bool on);
  void CentertoItem(engine::Object& item);

  Card_Deck* Cell(int card_index) const;
  Card_Deck* Selected() const;
  Card_Deck* Edited() const;
  // The deck cell under canvas point `at`, if one is.
  Card_Deck* DeckCellAt(glm::vec2 at) const;
  bool DeckButtonsEnabled() const { return deck_buttons_on_; }

 private:
  void Build();
  bool deck_buttons_on_ = true;
};
