#pragma once
// Shows the floating damage numbers of a battle from two fixed pools of fifty: normal hits and
// skill (critical) hits. A number asked for while its pool is all showing is dropped. A number
// struck where others still show has its digits moved to the nearest clear place beside or
// above them, off the health bars of the monsters around.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "battle/board/Object_Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}
class DamageText;

class DamageText_Manager final : public engine::Component {
 public:
  static constexpr int kPoolSize = 50;
  // A normal monster's health bar, half its width and height in world units, and how far from
  // a struck point the bars are looked at.
  static constexpr glm::vec2 kBarHalf{0.3f, 0.06f};
  static constexpr float kBarReach = 2.0f;
  static engine::Handle<DamageText_Manager> inst;

  engine::Handle<engine::Object> Tr_Normal;
  engine::Handle<engine::Object> Tr_Skill;
  Object_Template Pre_Normal_Damage;
  Object_Template Pre_Skill_Damage;
  std::vector<engine::Handle<DamageText>> NormalDamage_List;
  std::vector<engine::Handle<DamageText>> SkillDamage_List;

  void NormalDamage(glm::vec3 pos, int damage);
  void SkillDamage(glm::vec3 pos, int damage);

  void OnCreated() override;
  void OnStart() override;

 private:
  void Fill(const Object_Template& made_from, engine::Object* parent,
            std::vector<engine::Handle<DamageText>>& pool);
  void Show(const std::vector<engine::Handle<DamageText>>& pool, glm::vec3 pos, int damage);
  // The offset of a number's digits that keeps them clear of the numbers showing and of the
  // live monsters' health bars.
  glm::vec2 Spread(const DamageText& number) const;
  // The centres of the live monsters' health bars near a point.
  std::vector<glm::vec2> BarsNear(glm::vec2 at) const;
};
