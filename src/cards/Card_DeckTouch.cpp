/*
 * Passes pointer events to the card: a tap selects, and a drag moves the card being placed. OnDrag
 * keeps ChangeDeck on the deck card under the card's centre, and OnEndDrag uses it to swap or to
 * send the card back.
 */
#include "cards/Card_DeckTouch.h"

#include "cards/CardDeck_Ctr.h"
#include "cards/Card_Deck.h"
#include "engine/ui/RectTransform.h"

namespace {

glm::vec2 CanvasCentre(const engine::Object& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) return glm::vec2(object.Position());
  glm::vec2 corners[4];
  rect->CanvasCorners(corners);
  // Opposite corners give the true centre; the cell's own position is its top edge.
  return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void Card_DeckTouch::OnPointerClick(const engine::PointerEvent& /*event*/) {
  if (Card_Deck* card = Card.Get()) card->Select_CardDeck();
}

bool Card_DeckTouch::AcceptsDrag(const engine::PointerEvent& /*event*/) {
  const Card_Deck* card = Card.Get();
  return card && card->Edit && card->DragArea();
}

void Card_DeckTouch::OnBeginDrag(const engine::PointerEvent& event) {
  // Starting from the press point includes the travel made before the drag was recognised.
  last_ = event.canvas_press_position;
  OnDrag(event);
}

void Card_DeckTouch::OnDrag(const engine::PointerEvent& event) {
  Card_Deck* card = Card.Get();
  auto* rect = object().GetComponent<engine::RectTransform>();
  CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get();
  if (!card || !rect || !grid) return;
  rect->anchored_position += event.canvas_position - last_;
  last_ = event.canvas_position;
  Card_Deck* over = grid->DeckCellAt(CanvasCentre(object()));
  // Without this return, EditCol would restart its pop on each move.
  if (over == card->ChangeDeck.Get()) return;
  if (Card_Deck* left = card->ChangeDeck.Get()) left->ShakeDeck();
  card->ChangeDeck = over;
  if (over) over->EditCol();
}

void Card_DeckTouch::OnEndDrag(const engine::PointerEvent& /*event*/) {
  Card_Deck* card = Card.Get();
  if (!card) return;
  if (Card_Deck* target = card->ChangeDeck.Get())
    target->ChangeStand();
  else
    card->CenterPos();
}
