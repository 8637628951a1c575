#include "battle/flow/DamageText_Manager.h"

#include "battle/board/Pool_Search.h"
#include "battle/flow/DamageText.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Handle<DamageText_Manager> DamageText_Manager::inst;

void DamageText_Manager::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

void DamageText_Manager::OnStart() {
  Fill(Pre_Normal_Damage, Tr_Normal.Get(), NormalDamage_List);
  Fill(Pre_Skill_Damage, Tr_Skill.Get(), SkillDamage_List);
}

void DamageText_Manager::Fill(const Object_Template& made_from, engine::Object* parent,
                              std::vector<engine::Handle<DamageText>>& pool) {
  if (!made_from) return;
  for (int i = 0; i < kPoolSize; ++i) {
    engine::Object& made = world().Instantiate(made_from);
    made.SetPosition(object().Position());
    made.SetParent(parent ? parent : &object(), true);
    made.SetLocalScale(glm::vec3(1.0f));
    if (auto* number = made.GetComponent<DamageText>()) {
      pool.emplace_back(number);
      number->Active_Off();
    }
  }
}

void DamageText_Manager::NormalDamage(glm::vec3 pos, int damage) {
  Show(NormalDamage_List, pos, damage);
}

void DamageText_Manager::SkillDamage(glm::vec3 pos, int damage) {
  Show(SkillDamage_List, pos, damage);
}

void DamageText_Manager::Show(const std::vector<engine::Handle<DamageText>>& pool, glm::vec3 pos,
                              int damage) {
  DamageText* number = FirstFree(pool);
  if (!number) return;
  number->object().SetActive(true);
  number->object().SetAsLastSibling();  // draws above the other numbers of its pool
  number->DamageText_On(pos, damage);
}
