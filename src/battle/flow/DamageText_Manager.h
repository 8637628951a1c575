#pragma once
// Shows the floating damage numbers of a battle from two fixed pools of fifty: normal hits and
// skill (critical) hits. A number asked for while its pool is all showing is dropped. A number
// struck where others still show has its digits moved to the nearest clear place beside them.
// So that a late wave's crowd stays readable, hits on one monster in quick succession read as
// one rising total, only the newest few numbers show their digits, and in a crowd they rise
// faster. Each hit still takes its own number from the pool, as if it showed alone.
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

  static constexpr float kGatherSeconds = 0.4f;  // game seconds a number takes in more hits
  static constexpr int kMostShown = 14;          // digits on screen at once, both pools
  static constexpr int kCrowded = 8;             // from this many on, numbers rise faster
  static constexpr float kCrowdedPace = 1.6f;

  // `struck` names the monster hit, when there is one: its later hits may join this number.
  void NormalDamage(glm::vec3 pos, int damage, engine::Object* struck = nullptr);
  void SkillDamage(glm::vec3 pos, int damage, engine::Object* struck = nullptr);

  void OnCreated() override;
  void OnStart() override;

 private:
  void Fill(const Object_Template& made_from, engine::Object* parent,
            std::vector<engine::Handle<DamageText>>& pool);
  void Show(const std::vector<engine::Handle<DamageText>>& pool, glm::vec3 pos, int damage,
            engine::Object* struck);
  // The number of `pool` still gathering the hits on `struck`, if any.
  DamageText* Gathering(const std::vector<engine::Handle<DamageText>>& pool,
                        const engine::Object& struck, double now) const;
  // Sets a new number's pace, thins the crowd down to kMostShown and spreads the digits.
  void Place(DamageText& number);
  // The offset of a number's digits that keeps them clear of the numbers showing.
  glm::vec2 Spread(const DamageText& number) const;
};
