#pragma once
// The vertical scroll of the Deck page: it brings a chosen card into view with a glide that
// slows as it arrives, goes back to the top, and is switched off while a deck is being edited.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

class Scroll_Deck final : public engine::Component {
 public:
  static constexpr float kGlideSeconds = 0.7f;
  // Where a centred card ends up: this far below the top of the view (page units).
  static constexpr float kItemFromTop = 420.0f;

  engine::Handle<engine::ScrollView> View;            // on the viewport
  engine::Handle<engine::RectTransform> ScrollTrans;  // the scrolled content
  // How far below the content's top the grid's origin sits, and the room left under the lowest
  // card's centre (page units).
  float StandDepth = 0.0f;
  float BottomRoom = 260.0f;

  // Makes the content end under a card whose centre is at grid y `lowest` (0 or below).
  void FitBelow(float lowest);
  // Glides the content so that `item` (a card cell) sits near the top of the view.
  void CentertoItem(engine::Object& item);
  // Glides the content until its top offset is `amount` (0 at the top).
  void CentterItem(float amount);
  // At once to the top.
  void ToTop();
  void Scroll_Off();
  void scroll_On();

  float Offset() const;  // how far the content is scrolled down

 private:
  engine::Routine Cor_Glide(float goal);
  float MaxOffset() const;
  engine::RoutineHandle glide_;
};
