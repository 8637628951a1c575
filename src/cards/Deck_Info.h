#pragma once
// A preview of the selected deck: its five cards, a frame on the button of the deck shown, and
// buttons to choose another deck or go to the Deck page. Every preview in the lobby redraws
// itself whenever a deck changes.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class Deck_Info final : public engine::Component {
 public:
  static constexpr float kFlipSeconds = 0.3f;

  std::array<engine::Handle<engine::Image>, 5> Deck_Image;  // slot order
  engine::Handle<engine::Object> Select_Frame;
  std::array<engine::Handle<engine::Object>, 3> Btn_Deck;  // by deck 0 to 2

  void OnStart() override;
  void OnDestroyed() override;

  void SetDeckInfo();
  // Shows deck `idx` (0 to 2); any other value keeps what is shown.
  void SetDeckImage(int idx);
  // To the Deck page, scrolled to its top.
  void ChangeDeck();
  // Shows deck `idx` and selects it on the page, which saves it.
  void Change_DeckIndex(int idx);

  int Shown() const { return shown_; }

 private:
  int shown_ = -1;
};
