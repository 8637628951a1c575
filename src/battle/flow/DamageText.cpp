#include "battle/flow/DamageText.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENGINE_METHOD_TABLE(DamageText, Component, {"Active_Off", &DamageText::Active_Off})

void DamageText::DamageText_On(glm::vec3 pos, int damage) {
  // The point is in world units; the number's parent layer maps them onto its canvas.
  object().SetLocalPosition({pos.x, pos.y + kRaise, pos.z});
  if (Tx_Damage) Tx_Damage->SetPlainText(std::to_string(damage));
  Use = true;
  if (_Ani) _Ani->Play("DamageText", true);
}

void DamageText::SetSpread(glm::vec2 offset) {
  // A label on the number's own object has nothing to move apart from the number.
  if (!Tx_Damage || &Tx_Damage->object() == &object()) return;
  engine::Object& label = Tx_Damage->object();
  // The label is laid out by its rectangle, which would put it back each frame.
  if (auto* rect = label.GetComponent<engine::RectTransform>()) rect->anchored_position = offset;
  label.SetLocalPosition({offset.x, offset.y, 0.0f});
}

glm::vec2 DamageText::RisenTo() const {
  glm::vec2 at = glm::vec2(object().LocalPosition());
  if (!Tx_Damage || &Tx_Damage->object() == &object()) return at;
  if (const engine::Object* rise = Tx_Damage->object().Parent(); rise && rise != &object())
    at += glm::vec2(rise->LocalPosition());
  return at;
}

glm::vec2 DamageText::ShownAt() const {
  if (!Tx_Damage || &Tx_Damage->object() == &object()) return RisenTo();
  return RisenTo() + glm::vec2(Tx_Damage->object().LocalPosition());
}

glm::vec2 DamageText::HalfSize() const {
  // A digit of the label is about half its height wide; the height in world units.
  const size_t digits = Tx_Damage ? Tx_Damage->GetText().size() : 1;
  const float height =
      (Tx_Damage ? Tx_Damage->GetStyle().size : 44.0f) / engine::Camera::kCanvasPixelsPerUnit;
  return {0.5f * height * (0.55f * static_cast<float>(digits) + 0.2f), 0.5f * height};
}

void DamageText::Active_Off() {
  Use = false;
  object().SetActive(false);
}
