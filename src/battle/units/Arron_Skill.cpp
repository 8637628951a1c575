/*
 * StartBullet arms the arrow with its direction and damage; while Use is set, each frame moves it
 * and each trigger touch is sorted by tag.
 */
#include "battle/units/Arron_Skill.h"

#include <cmath>

#include "battle/monsters/Monster.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

void Arron_Skill::StartBullet(glm::vec3 pos, glm::vec3 dir, float att) {
  object().SetPosition(pos);
  Speed = kSpeed;
  Dir = dir;
  Att = att;
  Use = true;
  // The art points up; the arrow turns to its flight.
  object().SetLocalRotation(glm::degrees(std::atan2(dir.y, dir.x)) - 90.0f);
}

void Arron_Skill::OnFrame() {
  if (!Use) return;
  // Dir must be a unit vector, or the speed is off: a delta of 0.02 then advances 0.3 units.
  object().SetPosition(object().Position() + Dir * world().time().delta * Speed);
}

void Arron_Skill::OnTriggerEnter(engine::Collider& other) {
  if (!Use) return;
  engine::Object& touched = other.object();
  if (touched.CompareTag("Monster")) {
    if (Monster* monster = touched.GetComponentInParent<Monster>()) monster->GetDemage(Att);
  } else if (touched.CompareTag("Wall")) {
    ActiveOff();
  }
}

void Arron_Skill::ActiveOff() {
  Use = false;
  object().SetActive(false);
}
