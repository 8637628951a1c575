#pragma once
// One floating damage number over a monster. Its "DamageText" animation rises and fades it and
// ends by calling "Active_Off", which returns it to its pool.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class DamageText final : public engine::Component {
 public:
  static constexpr float kRaise = 0.5f;  // above the struck point, world units

  bool Use = false;  // showing
  engine::Handle<engine::Animator> _Ani;
  engine::Handle<engine::Text> Tx_Damage;

  // Shows `damage` just above the world point `pos`, taken in its parent layer's space (the
  // battle's number layer scales world units to canvas pixels).
  void DamageText_On(glm::vec3 pos, int damage);
  void Active_Off();
  // Moves the digits off the number's own point by `offset` world units, so that numbers struck
  // close together stand apart; a look only, kept until the next DamageText_On.
  void SetSpread(glm::vec2 offset);
  // Where the digits show now, in the layer's world units, and their half width and height;
  // RisenTo leaves out the spread: where the number's rise has carried its digits.
  glm::vec2 ShownAt() const;
  glm::vec2 RisenTo() const;
  glm::vec2 HalfSize() const;
  bool Check_Use() const { return Use; }
  void Set_Use(bool use) { Use = use; }

  ENGINE_NAMED_METHODS(DamageText);  // "Active_Off"
};
