#pragma once
// Shows the floating damage numbers of a battle from two fixed pools of fifty: normal hits and
// skill (critical) hits. A number asked for while its pool is all showing is dropped. A number
// struck where others still show has its digits moved to the nearest clear place beside them.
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
  // The offset of a number's digits that keeps them clear of the numbers showing.
  glm::vec2 Spread(const DamageText& number) const;
};
