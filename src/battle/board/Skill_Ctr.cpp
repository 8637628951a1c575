/*
 * Fills pools of hidden objects under this component's object and later wakes free ones to place
 * or launch them. The DefultCreate calls stock the pools; the Set_ calls and the two routines then
 * take the first member whose Use flag is false. Rocks and meteors are limited to what was
 * stocked, while mines and nails grow on demand. Rocks, mines and nails also keep a parallel list
 * of their skill objects, which the search repairs when it no longer matches the pool.
 */
#include "battle/board/Skill_Ctr.h"

#include "battle/board/Meteo.h"
#include "battle/board/Random_Points.h"
#include "battle/board/Skill_Object.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/flow/Sound_3_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Handle<Skill_Ctr> Skill_Ctr::inst;

namespace {

// The first pooled object whose component T is free.
template <class T>
T* FirstFreeOf(const std::vector<engine::Handle<engine::Object>>& pool) {
  // Empty handles, objects being destroyed and objects without a T are passed over, so a stale
  // pool entry does no harm.
  for (const auto& member : pool)
    if (engine::Object* object = member.Get(); object && !object->Destroying())
      if (T* item = object->GetComponent<T>(); item && !item->Use) return item;
  return nullptr;
}

// The same search over a growing pool, by the skill objects it holds (`items`, in the pool's
// order) rather than by looking each one up on its object: a long battle leaves thousands of
// busy mines in a pool, and finding the component on each by its type was most of the cost of
// laying one. It returns the same member as FirstFreeOf: a member whose kept item has gone or is
// going is looked up on its object as before.
Skill_Object* FirstFreeItem(const std::vector<engine::Handle<engine::Object>>& pool,
                            std::vector<engine::Handle<Skill_Object>>& items) {
  // The sizes differ after InitSkill, which empties the pool but not `items`. A full rebuild
  // brings the two lists back into step.
  if (items.size() != pool.size()) {
    items.clear();
    for (const auto& member : pool)
      items.emplace_back(member ? member->GetComponent<Skill_Object>() : nullptr);
  }
  for (size_t i = 0; i < pool.size(); ++i) {
    Skill_Object* item = items[i].Get();
    engine::Object* object = pool[i].Get();
    if (!object || object->Destroying()) continue;
    // Equal sizes do not prove a match: a pool cleared at 5 members and refilled to 5 still faces
    // the 5 old items. Checking the item's owner against the pool member catches this, and the
    // entry is looked up again and kept.
    if (!item || item->Destroying() || &item->object() != object) {
      item = object->GetComponent<Skill_Object>();
      items[i] = item;
    }
    if (item && !item->Use) return item;
  }
  return nullptr;
}

void DestroyAll(engine::World& world, std::vector<engine::Handle<engine::Object>>& pool) {
  // Objects that are already gone are skipped; clearing the pool afterwards drops their handles
  // too.
  for (const auto& member : pool)
    if (engine::Object* object = member.Get()) world.Destroy(*object);
  pool.clear();
}

}  // namespace

void Skill_Ctr::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

engine::Object& Skill_Ctr::Make(const Object_Template& made_from, bool hidden) {
  engine::Object& made = world().Instantiate(made_from);
  made.SetPosition(object().Position());
  made.SetParent(&object(), true);
  if (hidden) made.SetActive(false);
  return made;
}

void Skill_Ctr::DefultCreate_Meteo() {
  if (!Pre_Meteo) return;
  for (int i = 0; i < kShowerMeteors; ++i) {
    engine::Object& made = Make(Pre_Meteo, true);
    // StartPos is set once, here, to the centre of the launch area. Set_Meteo later scatters the
    // object's position but leaves StartPos alone.
    if (Meteo* meteor = made.GetComponent<Meteo>())
      meteor->StartPos = Trans_Start ? Trans_Start->Position() : object().Position();
    Meteo_List.emplace_back(&made);
  }
}

void Skill_Ctr::AddHidden(std::vector<engine::Handle<engine::Object>>& pool,
                          std::vector<engine::Handle<Skill_Object>>& items,
                          const Object_Template& made_from) {
  if (!made_from) return;
  engine::Object& made = Make(made_from, true);
  pool.emplace_back(&made);
  // Appends only when the lists were in step before the pool grew. Otherwise the new entry would
  // land at the wrong index, so the repair is left to FirstFreeItem.
  if (items.size() + 1 == pool.size()) items.emplace_back(made.GetComponent<Skill_Object>());
}

void Skill_Ctr::DefultCreate_Rock() {
  AddHidden(Rock_List, rock_items_, Pre_Rock);
}
void Skill_Ctr::DefultCreate_Mine() {
  AddHidden(Mine_List, mine_items_, Pre_Mine);
}
void Skill_Ctr::DefultCreate_Nail() {
  AddHidden(Nail_List, nail_items_, Pre_Nail);
}
void Skill_Ctr::DefultCreate_LeagueMine() {
  AddHidden(League_Mine_List, league_mine_items_, Pre_League_Mine);
}
void Skill_Ctr::DefultCreate_LeagueMeteor() {
  if (Pre_League_Meteor) League_Meteor_List.emplace_back(&Make(Pre_League_Meteor, true));
}

// Does not stop running routines; SkillStop does that. The kept item lists stay as they are,
// because FirstFreeItem notices that they no longer fit.
void Skill_Ctr::InitSkill() {
  DestroyAll(world(), Meteo_List);
  DestroyAll(world(), Rock_List);
  DestroyAll(world(), Mine_List);
  DestroyAll(world(), Nail_List);
  DestroyAll(world(), League_Mine_List);
}

void Skill_Ctr::StartMeteo(float damage) {
  // Each call starts a routine of its own, so showers can overlap, and they then draw on the same
  // Meteo_List.
  StartRoutine(Set_Meteo(damage));
}

void Skill_Ctr::StartMeteoOneShot() {
  StartRoutine(Set_MeteoOneShot());
}

// With enough free meteors the 20 launches take about 1.4 s, one each 0.07 s. With none free the
// loop runs through at once and the routine ends. The start sound plays on even n only, so at most
// 10 times a shower.
engine::Routine Skill_Ctr::Set_Meteo(float damage) {
  for (int n = 0; n < kShowerMeteors; ++n) {
    Meteo* meteor = FirstFreeOf<Meteo>(Meteo_List);
    if (!meteor) continue;  // this drop is skipped, without a wait
    if (n % 2 == 0 && Sound_3_Manager::inst) Sound_3_Manager::inst->S3_Meteo_Start();
    const glm::vec3 r = InsideUnitSphere(world().random());
    const glm::vec3 centre = Trans_Start ? Trans_Start->Position() : object().Position();
    engine::Object& body = meteor->object();
    body.SetActive(true);
    // Only x and y are scattered; z stays at the centre's. For r = (0.5, -0.5, 0.2) the launch
    // point lies 3 right of the centre and 3 below it.
    body.SetPosition({centre.x + kShowerSpread * r.x, centre.y + kShowerSpread * r.y, centre.z});
    body.SetLocalScale(glm::vec3(1.0f));
    meteor->Index = n;
    meteor->Set_Meteo(damage);
    co_await engine::Seconds(kShowerInterval);
  }
}

// Waits before the first drop, so it comes after 20 s with damage 100, the next after 40 s with
// 103. Each meteor is handed that figure times 20: 2000, then 2060. The damage is local to the
// routine, so starting it again begins at 100.
engine::Routine Skill_Ctr::Set_MeteoOneShot() {
  float damage = kLeagueMeteorDamage;
  while (true) {
    co_await engine::Seconds(kLeagueMeteorPeriod);
    if (Meteo* meteor = FirstFreeOf<Meteo>(League_Meteor_List)) {
      if (Sound_3_Manager::inst) Sound_3_Manager::inst->S3_Meteo_Start();
      meteor->object().SetActive(true);
      meteor->object().SetPosition(kLeagueMeteorStart);
      meteor->Index = 2;
      meteor->StartPos = kLeagueMeteorStart;
      meteor->Set_Meteo(damage * static_cast<float>(kShowerMeteors));
      if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_LeagueEffect_Meteor_Start();
      if (On_LeagueMeteor) On_LeagueMeteor();
    }
    damage += kLeagueMeteorStep;  // a skipped drop still counts
  }
}

void Skill_Ctr::Set_Rock(glm::vec3 pos, float timer) {
  Skill_Object* rock = FirstFreeItem(Rock_List, rock_items_);
  // Unlike SetGrowing this never makes a new object, so the number of rocks in use cannot exceed
  // the number stocked.
  if (!rock) return;
  rock->object().SetActive(true);
  rock->Place(pos, timer);
}

// Reuses a free member if there is one, else adds one made from the template. With neither a free
// member nor a template, nothing is placed.
void Skill_Ctr::SetGrowing(std::vector<engine::Handle<engine::Object>>& pool,
                           std::vector<engine::Handle<Skill_Object>>& items,
                           const Object_Template& made_from, glm::vec3 pos, float damage) {
  Skill_Object* mine = FirstFreeItem(pool, items);
  if (mine) {
    mine->object().SetActive(true);
  } else if (made_from) {
    // A new one keeps the template's shown state.
    engine::Object& made = Make(made_from, false);
    pool.emplace_back(&made);
    mine = made.GetComponent<Skill_Object>();
    if (items.size() + 1 == pool.size()) items.emplace_back(mine);
  }
  if (mine) mine->Place(pos, damage);
}

void Skill_Ctr::Set_Mine(glm::vec3 pos, float damage) {
  SetGrowing(Mine_List, mine_items_, Pre_Mine, pos, damage);
}
void Skill_Ctr::Set_Nail(glm::vec3 pos, float damage) {
  SetGrowing(Nail_List, nail_items_, Pre_Nail, pos, damage);
}
void Skill_Ctr::Set_League_Mine(glm::vec3 pos, float damage) {
  SetGrowing(League_Mine_List, league_mine_items_, Pre_League_Mine, pos, damage);
}

void Skill_Ctr::SkillStop() {
  StopAllRoutines();
}
