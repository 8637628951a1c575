/*
 * Adds what follows a magnet shot's hit: the owner's swirl at the monster and, where the battle's
 * rules ask for it, a floating damage number.
 */
#include "battle/units/Tower_8_Skill.h"

#include "battle/Battle_Hub.h"
#include "battle/Battle_Rules.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Tower_08.h"
#include "engine/core/Object.h"

void Tower_8_Skill::Struck(Monster& target) {
  if (Battle_Hub* hub = Battle_Hub::Current(); hub && hub->Rules().Magnet_Hit_Number) {
    // A monster without a body object shows the number at its own position.
    const engine::Object* body = target.BodyObject.Get();
    hub->ShowDamage(body ? body->Position() : target.object().Position(), static_cast<int>(Att),
                    true);
  }
  if (Tower_08* owner = Parents.Get()) owner->Skill_Explosion_Play(target.object().Position());
}

void Tower_8_Skill::Rest() {
  object().SetPosition(glm::vec3(0.0f));
}
