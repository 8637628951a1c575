#pragma once
// The touch area of a card of the Deck page: a tap selects the card, and while the card is
// being placed into the deck it follows the finger and marks the deck card it is over.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/PointerHandlers.h"

class Card_Deck;

class Card_DeckTouch final : public engine::Component,
                             public engine::PointerClickHandler,
                             public engine::DragHandler {
 public:
  engine::Handle<Card_Deck> Card;

  void OnPointerClick(const engine::PointerEvent& event) override;
  bool AcceptsDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  glm::vec2 last_{0.0f};
};
