#include "battle/flow/DamageText.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

ENGINE_METHOD_TABLE(DamageText, Component, {"Active_Off", &DamageText::Active_Off})

void DamageText::DamageText_On(glm::vec3 pos, int damage) {
  // The point is in world units; the number's parent layer maps them onto its canvas.
  object().SetLocalPosition({pos.x, pos.y + kRaise, pos.z});
  if (Tx_Damage) Tx_Damage->SetPlainText(std::to_string(damage));
  Use = true;
  if (_Ani) _Ani->Play("DamageText", true);
}

void DamageText::Active_Off() {
  Use = false;
  object().SetActive(false);
}
