/*
 * Needs no step per frame: StartCloud sets the factor and books DestroyCloud by name, and the
 * trigger slows monsters as they enter.
 */
#include "battle/units/Sael_Skill.h"

#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

ENGINE_METHOD_TABLE(Sael_Skill, Component, {"DestroyCloud", &Sael_Skill::DestroyCloud})

void Sael_Skill::OnCreated() {
  Animator = object().GetComponent<engine::Animator>();
}

void Sael_Skill::StartCloud(glm::vec3 pos, float slow, float timer) {
  object().SetPosition(pos);
  Use = true;
  // A slow of 30 gives a factor of 0.7, and 100 gives 0.
  Slow = 1.0f - slow * 0.01f;
  if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Seal_Skill();
  Invoke("DestroyCloud", timer);
}

void Sael_Skill::OnTriggerEnter(engine::Collider& other) {
  // Contacts made before StartCloud are ignored, as Slow still holds its default of 1 then and
  // would slow nothing.
  if (!Use || !other.object().CompareTag("Monster")) return;
  Monster* monster = other.object().GetComponentInParent<Monster>();
  if (!monster) return;
  monster->SlowMonster(kEntrySlowSeconds, Slow, 0.0f);
  // The walking factor while inside; the monster lets go of it as it leaves.
  monster->EnterSlowCloud(object(), Slow);
}

void Sael_Skill::DestroyCloud() {
  world().Destroy(object());
}
