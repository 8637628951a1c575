// Effects that strike every monster in the screen at once, the gravity strike of a quest
// reward, the end-of-battle freeze, and the two queries on the live list.
#include <glm/geometric.hpp>

#include "battle/Battle_Hub.h"
#include "battle/Battle_Rules.h"
#include "battle/flow/Sound_2_Manager.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

constexpr float kGravityBanner = 1.0f;
constexpr float kGravitySlowTime = 1.0f;
constexpr float kGravitySlow = 0.01f;
constexpr float kNoMonsterBound = 100000000.0f;

}  // namespace

// Walks the pools by index and rereads the size on every pass, so an action that adds a pool
// member leaves no dangling iterator. Empty handles and monsters with InScreen off are passed
// over.
template <class Action>
void Monster_Ctr::ForEachInScreen(Action&& action) {
  for (auto* pool :
       {&NormalMonster_List, &SpeedMonster_List, &SlowMonster_List, &MidBoss_List, &Boss_List})
    for (size_t i = 0; i < pool->size(); ++i)
      if (Monster* monster = (*pool)[i].Get(); monster && monster->InScreen) action(*monster);
}

void Monster_Ctr::All_Attack(float demage) {
  Battle_Hub* hub = Hub();
  const bool boss_numbers = hub && hub->Rules().Field_Strike_Boss_Numbers;
  ForEachInScreen([&](Monster& m) {
    // A true flag already implies a hub, so the hub is used below without a second check. The
    // extra number is placed before GetDemage, while the monster still stands with its body shown.
    if (boss_numbers &&
        (m.Type == Monster_Type::Monster_MidBoss || m.Type == Monster_Type::Monster_Boss)) {
      const engine::Object* body = m.BodyObject.Get();
      hub->ShowDamage(body ? body->Position() : m.object().Position(), static_cast<int>(demage),
                      true);
    }
    m.GetDemage(demage);
  });
}

void Monster_Ctr::All_Stun(float timer, float damage) {
  ForEachInScreen([&](Monster& m) { m.StunMonster(timer, damage); });
}

// The value is a share of walking speed: 0.3 leaves 30 percent. Monster_Normal takes a value above
// 1 as an end to the running slow.
void Monster_Ctr::All_Slow(float timer, float value, float damage) {
  ForEachInScreen([&](Monster& m) { m.SlowMonster(timer, value, damage); });
}

void Monster_Ctr::All_Freeze(float timer, float damage) {
  ForEachInScreen([&](Monster& m) { m.FreezeMonster(timer, damage); });
}

// With distance 0 the push tween ends where it began, so a struck monster halts for the length of
// the tween and then walks on.
void Monster_Ctr::All_KnockBack(float damage) {
  ForEachInScreen([&](Monster& m) { m.KnockbackMonster(damage, 0.0f); });
}

// Goes straight to the last step of a death: in Monster_Normal that counts the kill and frees the
// slot, without the gold, sound and delay of DeadMonster.
void Monster_Ctr::All_Dead() {
  ForEachInScreen([&](Monster& m) { m.StartDeath(); });
}

void Monster_Ctr::MagneticEffect(glm::vec3 center, float damage) {
  const Battle_Hub* hub = Hub();
  const float radius =
      hub ? hub->Rules().Magnetic_Pull_Radius : Battle_Rules{}.Magnetic_Pull_Radius;
  ForEachInScreen([&](Monster& m) {
    if (glm::length(m.object().Position() - center) < radius) m.MagneticMove(center, damage);
  });
}

// Reaches pool members off the screen too. Stopping the routines afterwards ends the spawners,
// summons and gravity cycle that run on this component.
void Monster_Ctr::WinMonster() {
  for (auto* pool :
       {&NormalMonster_List, &SpeedMonster_List, &SlowMonster_List, &MidBoss_List, &Boss_List})
    for (auto& member : *pool)
      if (member) member->WinMonster();
  StopAllRoutines();
}

void Monster_Ctr::Set_Gravity(bool value) {
  bGravity = value;
  if (value) Gravity_On();
}

void Monster_Ctr::Gravity_On() {
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_Ingame_Quest_SuperGravity();
  if (Battle_Hub* hub = Hub()) hub->Shake_Screen();
  StartRoutine(Cor_Start_Gravity());
}

// Strikes, waits, then starts a successor through Gravity_On and ends, so sound, shake and strike
// repeat every 7 seconds until this component's routines are stopped.
engine::Routine Monster_Ctr::Cor_Start_Gravity() {
  Start_Gravity();
  co_await engine::Seconds(kGravityPeriod);
  Gravity_On();
}

void Monster_Ctr::Start_Gravity() {
  for (auto* pool :
       {&NormalMonster_List, &SlowMonster_List, &SpeedMonster_List, &MidBoss_List, &Boss_List})
    for (auto& member : *pool)
      if (Monster* monster = member.Get(); monster && monster->InScreen) {
        monster->Gravity_Effect_On();
        // Leaves 1 percent of the walking speed for one second, and replaces any slow already
        // running.
        monster->SlowMonster(kGravitySlowTime, kGravitySlow, 0.0f);
      }
  Gravity_UI_On();
}

void Monster_Ctr::Gravity_UI_On() {
  if (Gravity_UI) Gravity_UI->SetActive(true);
  // The string must match the name registered with ENGINE_NAMED_METHODS in the class.
  Invoke("Gravity_UI_Off", kGravityBanner);
}

void Monster_Ctr::Gravity_UI_Off() {
  if (Gravity_UI) Gravity_UI->SetActive(false);
}

Monster* Monster_Ctr::GetRandomMonster() {
  std::vector<Monster*> live;
  for (const auto& entry : listLiveMonsters)
    if (entry) live.push_back(entry.Get());
  if (live.empty()) return nullptr;
  return live[world().random().Range(0, static_cast<int>(live.size()))];
}

// Compares Hp, not CheckHp, so announced hits do not count yet. The comparison is strict: on a tie
// the earlier list entry wins, and an empty list gives null.
Monster* Monster_Ctr::GetLowHPMonster() {
  float bound = kNoMonsterBound;
  Monster* weakest = nullptr;
  for (const auto& entry : listLiveMonsters)
    if (Monster* monster = entry.Get(); monster && monster->Hp < bound) {
      bound = monster->Hp;
      weakest = monster;
    }
  return weakest;
}
