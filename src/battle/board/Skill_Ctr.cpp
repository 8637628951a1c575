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
  for (const auto& member : pool)
    if (engine::Object* object = member.Get(); object && !object->Destroying())
      if (T* item = object->GetComponent<T>(); item && !item->Use) return item;
  return nullptr;
}

void DestroyAll(engine::World& world, std::vector<engine::Handle<engine::Object>>& pool) {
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
    if (Meteo* meteor = made.GetComponent<Meteo>())
      meteor->StartPos = Trans_Start ? Trans_Start->Position() : object().Position();
    Meteo_List.emplace_back(&made);
  }
}

void Skill_Ctr::DefultCreate_Rock() {
  if (Pre_Rock) Rock_List.emplace_back(&Make(Pre_Rock, true));
}
void Skill_Ctr::DefultCreate_Mine() {
  if (Pre_Mine) Mine_List.emplace_back(&Make(Pre_Mine, true));
}
void Skill_Ctr::DefultCreate_Nail() {
  if (Pre_Nail) Nail_List.emplace_back(&Make(Pre_Nail, true));
}
void Skill_Ctr::DefultCreate_LeagueMine() {
  if (Pre_League_Mine) League_Mine_List.emplace_back(&Make(Pre_League_Mine, true));
}
void Skill_Ctr::DefultCreate_LeagueMeteor() {
  if (Pre_League_Meteor) League_Meteor_List.emplace_back(&Make(Pre_League_Meteor, true));
}

void Skill_Ctr::InitSkill() {
  DestroyAll(world(), Meteo_List);
  DestroyAll(world(), Rock_List);
  DestroyAll(world(), Mine_List);
  DestroyAll(world(), Nail_List);
  DestroyAll(world(), League_Mine_List);
}

void Skill_Ctr::StartMeteo(float damage) {
  StartRoutine(Set_Meteo(damage));
}

void Skill_Ctr::StartMeteoOneShot() {
  StartRoutine(Set_MeteoOneShot());
}

engine::Routine Skill_Ctr::Set_Meteo(float damage) {
  for (int n = 0; n < kShowerMeteors; ++n) {
    Meteo* meteor = FirstFreeOf<Meteo>(Meteo_List);
    if (!meteor) continue;  // this drop is skipped, without a wait
    if (n % 2 == 0 && Sound_3_Manager::inst) Sound_3_Manager::inst->S3_Meteo_Start();
    const glm::vec3 r = InsideUnitSphere(world().random());
    const glm::vec3 centre = Trans_Start ? Trans_Start->Position() : object().Position();
    engine::Object& body = meteor->object();
    body.SetActive(true);
    body.SetPosition({centre.x + kShowerSpread * r.x, centre.y + kShowerSpread * r.y, centre.z});
    body.SetLocalScale(glm::vec3(1.0f));
    meteor->Index = n;
    meteor->Set_Meteo(damage);
    co_await engine::Seconds(kShowerInterval);
  }
}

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
  Skill_Object* rock = FirstFreeOf<Skill_Object>(Rock_List);
  if (!rock) return;
  rock->object().SetActive(true);
  rock->Place(pos, timer);
}

void Skill_Ctr::SetGrowing(std::vector<engine::Handle<engine::Object>>& pool,
                           const Object_Template& made_from, glm::vec3 pos, float damage) {
  Skill_Object* mine = FirstFreeOf<Skill_Object>(pool);
  if (mine) {
    mine->object().SetActive(true);
  } else if (made_from) {
    // A new one keeps the template's shown state.
    engine::Object& made = Make(made_from, false);
    pool.emplace_back(&made);
    mine = made.GetComponent<Skill_Object>();
  }
  if (mine) mine->Place(pos, damage);
}

void Skill_Ctr::Set_Mine(glm::vec3 pos, float damage) {
  SetGrowing(Mine_List, Pre_Mine, pos, damage);
}
void Skill_Ctr::Set_Nail(glm::vec3 pos, float damage) {
  SetGrowing(Nail_List, Pre_Nail, pos, damage);
}
void Skill_Ctr::Set_League_Mine(glm::vec3 pos, float damage) {
  SetGrowing(League_Mine_List, Pre_League_Mine, pos, damage);
}

void Skill_Ctr::SkillStop() {
  StopAllRoutines();
}
