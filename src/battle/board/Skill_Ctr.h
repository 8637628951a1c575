#pragma once
// The battle scene's pools of skill objects that outlive the act that placed them: the meteors
// of unit type 308's shower, rocks, mines, nail traps, and the league buffs' mines and meteor.
// Each placement of a unit that needs one adds to its pool, so pools only grow during a battle;
// a restart empties them. It also runs the showers and the league's meteor every 20 s.
#include <functional>
#include <vector>

#include "battle/board/Object_Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}
class Meteo;
class Skill_Object;

class Skill_Ctr final : public engine::Component {
 public:
  static constexpr int kShowerMeteors = 20;
  static constexpr float kShowerInterval = 0.07f;  // seconds between two launches
  static constexpr float kShowerSpread = 6.0f;     // launch points within this radius
  static constexpr float kLeagueMeteorPeriod = 20.0f;
  static constexpr float kLeagueMeteorDamage = 100.0f;  // the first drop; each later one more
  static constexpr float kLeagueMeteorStep = 3.0f;
  static constexpr glm::vec3 kLeagueMeteorStart{14.0f, 13.0f, 0.0f};  // lands on the origin
  static engine::Handle<Skill_Ctr> inst;

  engine::Handle<engine::Object> Trans_Start;  // centre of the shower's launch area
  Object_Template Pre_Meteo, Pre_Rock, Pre_Mine, Pre_Nail, Pre_League_Mine, Pre_League_Meteor;
  std::vector<engine::Handle<engine::Object>> Meteo_List, Rock_List, Mine_List, Nail_List,
      League_Mine_List, League_Meteor_List;
  // Told as each league meteor sets off, for its impact on the road; may be empty.
  std::function<void()> On_LeagueMeteor;

  // Pool filling: 20 meteors per unit of type 308, one object for the others.
  void DefultCreate_Meteo();
  void DefultCreate_Rock();
  void DefultCreate_Mine();
  void DefultCreate_Nail();
  void DefultCreate_LeagueMine();
  void DefultCreate_LeagueMeteor();
  // A restart: every pooled object goes except the league meteor.
  void InitSkill();

  // A shower of 20 meteors sharing `damage`; busy meteors are skipped.
  void StartMeteo(float damage);
  // The league buff's meteor, every 20 s until stopped.
  void StartMeteoOneShot();
  // Places a free rock; with all busy, none.
  void Set_Rock(glm::vec3 pos, float timer);
  // Places a free mine (nail trap, league mine), making one more when all are busy.
  void Set_Mine(glm::vec3 pos, float damage);
  void Set_Nail(glm::vec3 pos, float damage);
  void Set_League_Mine(glm::vec3 pos, float damage);
  // Stops the showers and the league meteor; meteors already falling land as usual.
  void SkillStop();

  void OnCreated() override;

 private:
  engine::Routine Set_Meteo(float damage);
  engine::Routine Set_MeteoOneShot();
  engine::Object& Make(const Object_Template& made_from, bool hidden);
  // Makes a hidden member of `pool` and keeps its skill object in `items`.
  void AddHidden(std::vector<engine::Handle<engine::Object>>& pool,
                 std::vector<engine::Handle<Skill_Object>>& items,
                 const Object_Template& made_from);
  void SetGrowing(std::vector<engine::Handle<engine::Object>>& pool,
                  std::vector<engine::Handle<Skill_Object>>& items,
                  const Object_Template& made_from, glm::vec3 pos, float damage);

  // The skill object of each member of the pools above, in their order, so that finding a free
  // one need not look it up on every member (see FirstFreeItem).
  std::vector<engine::Handle<Skill_Object>> rock_items_, mine_items_, nail_items_,
      league_mine_items_;
};
