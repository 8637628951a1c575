#include "cards/Scroll_Deck.h"

#include <algorithm>

#include "engine/core/World.h"

float Scroll_Deck::Offset() const {
  return ScrollTrans ? ScrollTrans->anchored_position.y : 0.0f;
}

float Scroll_Deck::MaxOffset() const {
  if (!ScrollTrans || !View) return 0.0f;
  const auto* viewport = View->object().GetComponent<engine::RectTransform>();
  const float view_height = viewport ? viewport->LocalRect().size.y : 0.0f;
  return std::max(0.0f, ScrollTrans->size.y - view_height);
}

void Scroll_Deck::FitBelow(float lowest) {
  if (ScrollTrans) ScrollTrans->size.y = StandDepth - lowest + BottomRoom;
}

void Scroll_Deck::CentertoItem(engine::Object& item) {
  const auto* rect = item.GetComponent<engine::RectTransform>();
  if (!ScrollTrans || !rect) return;
  // The item's depth below the content's top edge, in canvas pixels, whatever the offset.
  glm::vec2 content[4], cell[4];
  ScrollTrans->CanvasCorners(content);
  rect->CanvasCorners(cell);
  const float centre = (cell[0].y + cell[2].y) * 0.5f;
  CentterItem(content[2].y - centre - kItemFromTop);
}

void Scroll_Deck::CentterItem(float amount) {
  StopRoutine(glide_);
  if (View) View->StopMovement();
  glide_ = StartRoutine(Cor_Glide(std::clamp(amount, 0.0f, MaxOffset())));
}

engine::Routine Scroll_Deck::Cor_Glide(float goal) {
  // Each frame covers the share of the rest that the time so far is of the glide, so it
  // slows as it arrives.
  float elapsed = 0.0f;
  while (ScrollTrans) {
    elapsed += world().time().unscaled_delta;
    const float t = std::min(1.0f, elapsed / kGlideSeconds);
    float& y = ScrollTrans->anchored_position.y;
    y += (goal - y) * t;
    if (t >= 1.0f) break;
    co_await engine::NextFrame();
  }
}

void Scroll_Deck::ToTop() {
  StopRoutine(glide_);
  if (View) View->StopMovement();
  if (ScrollTrans) ScrollTrans->anchored_position.y = 0.0f;
}

void Scroll_Deck::Scroll_Off() {
  if (View) {
    View->StopMovement();
    View->vertical = false;
  }
}

void Scroll_Deck::scroll_On() {
  if (View) View->vertical = true;
}
