/*
 * Keeps one cell per row of the tower table and arranges the cells from the player's selected
 * deck. SetPosition is the centre of it: it clears the cells' Deck and Edit flags, rebuilds Deck
 * from the player's data and moves each cell to its place, so the player's deck must be changed
 * before it runs. Placing a card starts with ChangeDeck_On, which strips the page down to the deck
 * and the card being placed. It ends in ChangeDeck, which swaps the card in, or in SetUnEditMode,
 * which restores the layout without touching the deck.
 */
#include "cards/CardDeck_Ctr.h"

#include "battle/flow/Sound_1_Manager.h"
#include "cards/Card_Deck.h"
#include "cards/Card_Rules.h"
#include "cards/Scroll_Deck.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"

engine::Handle<CardDeck_Ctr> CardDeck_Ctr::inst;

namespace {

// Gives null for an unset handle as well as for an object without a RectTransform, so callers test
// just the result.
engine::RectTransform* RectOf(const engine::Handle<engine::Object>& object) {
  return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

void Show(const engine::Handle<engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// The first grid keeps inst; a second one destroys its own object and leaves inst alone.
void CardDeck_Ctr::OnCreated() {
  if (inst && inst.Get() != this) {
    world().Destroy(object());
    return;
  }
  inst = this;
}

// The cells must exist before Change_Deck, which arranges them. The first layout takes the same
// path as a tap on a deck button, including the sound and the save.
void CardDeck_Ctr::OnStart() {
  Build();
  SelectFrame_Off();
  if (const Player_Manager* player = Player_Manager::inst.Get()) Change_Deck(player->SelectDeck);
}

// Can run again, since the old cells are destroyed first. Without the card data or the template
// the grid stays empty.
void CardDeck_Ctr::Build() {
  for (auto& cell : CardDeck_List)
    if (cell) world().Destroy(*cell);
  CardDeck_List.clear();
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!data || !Pre_Card) return;
  for (const auto& row : data->TowerInfo_List) {
    engine::Object& cell = Pre_Card(object());
    if (Card_Deck* card = cell.GetComponent<Card_Deck>()) {
      card->Deck_Select = Deck_Select;
      card->Stand_Select = Stand_Select;
      card->BaseSet(*row);
    }
    cell.SetLocalScale(glm::vec3(1.0f));
    // The cell is added even if it has no Card_Deck, so that list positions keep matching card
    // indices.
    CardDeck_List.emplace_back(&cell);
  }
  SetPosition();
}

// Gives null for an index out of range, a destroyed cell or a cell without a Card_Deck, which is
// why the loops below test each result.
Card_Deck* CardDeck_Ctr::Cell(int card_index) const {
  if (card_index < 0 || card_index >= static_cast<int>(CardDeck_List.size())) return nullptr;
  const engine::Object* cell = CardDeck_List[static_cast<size_t>(card_index)].Get();
  return cell ? cell->GetComponent<Card_Deck>() : nullptr;
}

Card_Deck* CardDeck_Ctr::Selected() const {
  for (size_t i = 0; i < CardDeck_List.size(); ++i)
    if (Card_Deck* card = Cell(static_cast<int>(i)); card && card->Select) return card;
  return nullptr;
}

Card_Deck* CardDeck_Ctr::Edited() const {
  for (size_t i = 0; i < CardDeck_List.size(); ++i)
    if (Card_Deck* card = Cell(static_cast<int>(i)); card && card->Edit) return card;
  return nullptr;
}

// The card being placed is skipped, so a card dragged over the deck does not find itself under the
// pointer. Hidden cells do not count either.
Card_Deck* CardDeck_Ctr::DeckCellAt(glm::vec2 at) const {
  for (size_t i = 0; i < CardDeck_List.size(); ++i) {
    Card_Deck* card = Cell(static_cast<int>(i));
    if (!card || !card->Deck || card->Edit) continue;
    const auto* rect = card->object().GetComponent<engine::RectTransform>();
    if (rect && card->object().ActiveInHierarchy() && rect->ContainsCanvasPoint(at)) return card;
  }
  return nullptr;
}

void CardDeck_Ctr::Change_Deck(int deck) {
  Player_Manager* player = Player_Manager::inst.Get();
  // Valid decks are 0 to 2, one for each entry of SelectDeckButtons, which is indexed with this
  // value below.
  if (!player || deck < 0 || deck > 2) return;
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Deck_Change();
  // The choice is stored first because the layout and the save below both work from the player's
  // data.
  player->SelectDeck = deck;
  SetPosition();
  Select_Off();
  engine::RectTransform* outline = RectOf(DeckSelectOutline);
  const engine::RectTransform* button = RectOf(SelectDeckButtons[static_cast<size_t>(deck)]);
  if (outline && button) {
    // Ends a slide still running from an earlier change, so two tweens do not both write the
    // outline's position.
    engine::tween::Kill(*outline);
    engine::tween::To(
        *outline, [outline] { return outline->anchored_position; },
        [outline](glm::vec2 p) { outline->anchored_position = p; }, button->anchored_position,
        kOutlineSeconds)
        .SetEase(engine::tween::Ease::kOutExpo)
        .SetIgnoreTimeScale();
  }
  if (DBHelper* db = DBHelper::inst.Get()) db->SaveSelectDeck();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->ChangeDeck_Action();
}

void CardDeck_Ctr::Refresh_Deck() {
  // A refill hides every card's buttons, so no card may stay marked as selected.
  Select_Off();
  for (size_t i = 0; i < CardDeck_List.size(); ++i)
    if (Card_Deck* card = Cell(static_cast<int>(i))) card->Refresh();
  SetPosition();
}

// Also forgets a placement in progress: after this Edited finds nothing until a card is marked
// again.
void CardDeck_Ctr::InitDeck() {
  for (size_t i = 0; i < CardDeck_List.size(); ++i)
    if (Card_Deck* card = Cell(static_cast<int>(i))) {
      card->Edit = false;
      card->Deck = false;
      card->ChangeDeck = {};
      card->SetDragArea(false);
    }
}

// Works in passes that depend on each other: deck cards first, then owned cards, whose number sets
// the height of the divider, then unowned cards below it. Without StandPos only the deck cards are
// placed.
void CardDeck_Ctr::SetPosition() {
  InitDeck();
  const Player_Manager* player = Player_Manager::inst.Get();
  const std::vector<int>* deck = player ? player->SelectedDeck() : nullptr;
  const auto place = [](Card_Deck& card, engine::Object& parent, glm::vec2 at) {
    card.object().SetParent(&parent, false);
    if (auto* rect = card.object().GetComponent<engine::RectTransform>())
      rect->anchored_position = at;
  };
  if (deck)
    for (size_t slot = 0; slot < deck->size() && slot < DeckTrans_List.size(); ++slot) {
      const engine::RectTransform* marker = RectOf(DeckTrans_List[slot]);
      for (size_t i = 0; i < CardDeck_List.size(); ++i) {
        Card_Deck* card = Cell(static_cast<int>(i));
        // Matching is by type, so a slot whose value fits no cell stays empty.
        if (!card || static_cast<int>(card->Type()) != (*deck)[slot]) continue;
        place(*card, object(), marker ? marker->anchored_position : glm::vec2(0.0f));
        card->Deck = true;
      }
    }
  engine::Object* stand = StandPos.Get();
  if (!stand) return;
  Cnt = 0;
  for (size_t i = 0; i < CardDeck_List.size(); ++i) {
    Card_Deck* card = Cell(static_cast<int>(i));
    if (!card || card->Deck || !card->Owned()) continue;
    // Only placed cards advance the counter, so no holes are left: with cards 0 and 3 in the deck
    // and 1, 2 and 4 owned, those three take slots 0, 1 and 2.
    place(*card, *stand, card_grid::OwnedSlot(Cnt++));
    // Each later card is drawn beneath the earlier ones, so a selected card's rim shows.
    card->object().SetAsFirstSibling();
  }
  Show(Empty_Hint, Cnt == 0);
  const float line_y = card_grid::LineY(Cnt);
  if (auto* line = RectOf(Line)) line->anchored_position.y = line_y;
  // Brings back the cells that HideNonChange switched off.
  for (auto& cell : CardDeck_List)
    if (cell) cell->SetActive(true);
  NoCnt = 0;
  for (size_t i = 0; i < CardDeck_List.size(); ++i) {
    Card_Deck* card = Cell(static_cast<int>(i));
    if (!card || card->Deck || card->Owned()) continue;
    place(*card, *stand, card_grid::UnownedSlot(NoCnt++, line_y));
  }
  // The divider has a purpose only with unowned cards below it; this also undoes the hiding done
  // by HideNonChange.
  Show(Line, NoCnt > 0);
  // The content ends under the lowest row.
  const float lowest =
      NoCnt > 0 ? card_grid::UnownedSlot(NoCnt - 1, line_y).y : card_grid::OwnedSlot(Cnt - 1).y;
  if (Scroll_Deck) Scroll_Deck->FitBelow(lowest);
  Cnt = NoCnt = 0;
  // Cards outside the deck are drawn over the deck row, so a card being placed passes over it.
  stand->SetAsLastSibling();
}

void CardDeck_Ctr::Select_Off() {
  for (size_t i = 0; i < CardDeck_List.size(); ++i)
    if (Card_Deck* card = Cell(static_cast<int>(i)); card && card->Select) card->Select_Off();
  SelectFrame_Off();
}

// The two frames are shared by all cells, which receive the same handles in Build, so hiding them
// here covers the whole grid.
void CardDeck_Ctr::SelectFrame_Off() {
  Show(Deck_Select, false);
  Show(Stand_Select, false);
}

// Cancels a placement. SetPosition comes first because it restores the Deck flags and the hidden
// cells, and DeckIdle then picks the deck cards by those flags.
void CardDeck_Ctr::SetUnEditMode() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Button_Btn();
  SetPosition();
  UnEditDeck();
  DeckIdle();
  ChangeDeck_Off();
}

void CardDeck_Ctr::SelectUse() {
  if (Card_Deck* card = Selected()) card->UseCard();
}

// Does nothing unless a card is marked Edit. That card is looked up at the start because
// SetPosition clears the mark.
void CardDeck_Ctr::ChangeDeck(Tower_Type target) {
  Card_Deck* placed = Edited();
  Player_Manager* player = Player_Manager::inst.Get();
  if (!placed || !player) return;
  placed->Deck = true;
  placed->Edit = false;
  // Must come before SetPosition, which would otherwise lay out the old deck again.
  player->EditDeck(target, placed->Type(), player->SelectDeck);
  ChangeDeck_Off();
  SetPosition();
  UnEditDeck();
  DeckIdle();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->ChangeDeck_Action();
}

// Sets the grid's own Edit flag, which is separate from the Edit mark on a single card, and starts
// the animation on every card. Panels and scrolling are left to ChangeDeck_On.
void CardDeck_Ctr::EditDeck() {
  Edit = true;
  for (size_t i = 0; i < CardDeck_List.size(); ++i)
    if (Card_Deck* card = Cell(static_cast<int>(i))) card->EditMode_Ani();
}

void CardDeck_Ctr::UnEditDeck() {
  Edit = false;
  for (size_t i = 0; i < CardDeck_List.size(); ++i)
    if (Card_Deck* card = Cell(static_cast<int>(i))) card->UnEditMode_Ani();
}

// The card to place must already be marked Edit, or HideNonChange would hide it with the rest.
void CardDeck_Ctr::ChangeDeck_On() {
  Show(Effect_Panel, false);
  Show(Coutn_Panel, false);
  Show(eidtCancelButton, true);
  if (Scroll_Deck) Scroll_Deck->CentterItem(0.0f);
  if (StandPos) StandPos->SetAsLastSibling();  // the card being placed passes over the deck
  HideNonChange();
  DeckShake();
  // Switching decks now would run SetPosition and lose the placement, so the deck buttons are
  // locked until ChangeDeck_Off.
  SetSelectDeckButtonEnabled(false);
}

// Restores panels, scrolling and deck buttons, but not the hidden cells or the divider. Those
// return through SetPosition, so both ways out of a placement call it too.
void CardDeck_Ctr::ChangeDeck_Off() {
  Show(Effect_Panel, true);
  Show(Coutn_Panel, true);
  Show(eidtCancelButton, false);
  if (Scroll_Deck) Scroll_Deck->scroll_On();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->MainScroll = true;
  SetSelectDeckButtonEnabled(true);
}

// Leaves only the deck cards and the card being placed visible, and holds both the page's and the
// hub's scrolling still.
void CardDeck_Ctr::HideNonChange() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->MainScroll = false;
  if (Scroll_Deck) Scroll_Deck->Scroll_Off();
  Show(Line, false);
  for (size_t i = 0; i < CardDeck_List.size(); ++i)
    if (Card_Deck* card = Cell(static_cast<int>(i)); card && !card->Deck && !card->Edit)
      card->object().SetActive(false);
}

void CardDeck_Ctr::DeckShake() {
  for (size_t i = 0; i < CardDeck_List.size(); ++i)
    if (Card_Deck* card = Cell(static_cast<int>(i)); card && card->Deck) card->ShakeDeck();
}

// Run after SetPosition, so that the Deck flags already describe the deck as it now stands.
void CardDeck_Ctr::DeckIdle() {
  for (size_t i = 0; i < CardDeck_List.size(); ++i)
    if (Card_Deck* card = Cell(static_cast<int>(i))) {
      if (card->Deck) card->IdleAni();
      card->UnEditMode_Ani();
    }
}

void CardDeck_Ctr::SetSelectDeckButtonEnabled(bool on) {
  // Remembered apart from the buttons, so DeckButtonsEnabled answers even when a button is not
  // set.
  deck_buttons_on_ = on;
  for (auto& button : SelectDeckButtons)
    if (button)
      if (auto* press = button->GetComponent<engine::Button>()) press->interactable = on;
}

void CardDeck_Ctr::CentertoItem(engine::Object& item) {
  if (Scroll_Deck) Scroll_Deck->CentertoItem(item);
}
