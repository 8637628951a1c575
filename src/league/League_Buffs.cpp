/*
 * Turns a chosen league buff into its effect on the battle. ActiveBuff either writes values on the
 * hub, triggers a one-time change of the board, or starts coroutines and skills that continue
 * through the run. The coroutines test their handles again after a wait, because the objects
 * behind them may be gone by then. The spawn lock and the meteor's launch come in through
 * callbacks that start short delayed routines, and StopBuffs ends the running ones.
 */
#include "league/League_Buffs.h"

#include "battle/board/Map_MonsterPath.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/board/Swamp_Ctr.h"
#include "battle/flow/Guardian.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kBuffTiles = 5;  // tiles turned into buff tiles by the three tile buffs
constexpr int kSwamps = 5;
constexpr int kGroundFires = 5;
constexpr float kImpactScale = 6.0f;  // the impact ring grows over the road
constexpr float kImpactTime = 0.6f;

}  // namespace

// Without a hub no buff has an effect. The switch has no default, so an unknown value falls
// through without a change.
void League_Buffs::ActiveBuff(League_Buff buff) {
  Ingame_Manager* hub = Hub.Get();
  if (!hub) return;
  switch (buff) {
    case League_Buff::BUFF_ATTACK_SPEED:
      for (int i = 0; i < kBuffTiles; ++i) hub->Random_SpeedBuff_Once();
      break;
    case League_Buff::BUFF_ATTACK_RANGE:
      for (int i = 0; i < kBuffTiles; ++i) hub->Random_RangeBuff_Once();
      break;
    case League_Buff::BUFF_ATTACK_DAMAGE:
      for (int i = 0; i < kBuffTiles; ++i) hub->Random_PowerBuff_Once();
      break;
    case League_Buff::BUFF_SKILL_COUNT:
      hub->Buff_8_SkillCut = 2.0f;
      break;
    case League_Buff::BUFF_ODD_BUF_EVEN_NUF:
      // The odd and even buffs write the same two fields with swapped factors. These are
      // assignments, so values do not add up: if both buffs were applied, the later one would
      // decide both fields.
      hub->Buff_3_OddAtt = 1.5f;
      hub->Buff_2_EvenAtt = 0.7f;
      break;
    case League_Buff::BUFF_EVEN_BUF_ODD_NUF:
      hub->Buff_2_EvenAtt = 1.5f;
      hub->Buff_3_OddAtt = 0.7f;
      break;
    case League_Buff::BUFF_PERCENT_DAMAGE:
      hub->Buff_League_Critical_Per = 10.0f;
      hub->Buff_League_Critical_Dmg = 2.0f;
      break;
    case League_Buff::BUFF_PLUS_SOUL:
      hub->Buff_League_AddSoul_Per = 1.3f;
      break;
    case League_Buff::BUFF_TWO_STAR:
      hub->Buff_7_PowerSpwan = 20.0f;
      break;
    case League_Buff::BUFF_POWER_LEVELUP:
      hub->RandomPowerUpAll();
      break;
    case League_Buff::BUFF_DEATCOUNT_PLUS:
      hub->Buff_League_DeathCount = 5;
      // The badge shows the same number that was just written to the hub, so the two have to
      // change together.
      if (DeathCountPlus_UI) DeathCountPlus_UI->SetActive(true);
      break;
    case League_Buff::BUFF_PUWERUP_SALE:
      hub->Buff_League_Upgrade_Discount = 0.9f;
      // The discount is written first so that the refresh already works with it.
      if (hub->PowerUp_Ctr) hub->PowerUp_Ctr->Refresh_Price();
      break;
    case League_Buff::BUFF_TOWER_SHIELD:
      hub->Buff_League_Shield = true;
      break;
    case League_Buff::BUFF_SPAWN_LOCK:
      hub->Buff_League_Spawn_Lock_CoolTime = 20.0f;
      hub->Buff_League_Spawn_Lock_Timer = 1.0f;
      break;
    case League_Buff::BUFF_SWAMP_PLACE:
      if (hub->Swamp_Ctr) hub->Swamp_Ctr->StartBuff_Swamp(kSwamps);
      break;
    case League_Buff::BUFF_FIRE_PLACE:
      for (int i = 0; i < kGroundFires; ++i) hub->Set_GroundFire();
      break;
    case League_Buff::BUFF_FIRE_ATTACK:
      hub->StartFireLineLeague();
      break;
    case League_Buff::BUFF_GOD_SWARD:
      if (hub->Guardian) hub->Guardian->LeagueAtt();
      break;
    case League_Buff::BUFF_METEOR:
      // Order matters: the pool gets its meteor and the callback is installed before the shot
      // starts, so the impact of the first launch is not missed. The callback holds a handle
      // because Skill_Ctr may outlive this component.
      if (Skill_Ctr* skills = Skill_Ctr::inst.Get()) {
        skills->DefultCreate_LeagueMeteor();
        engine::Handle<League_Buffs> self(this);
        skills->On_LeagueMeteor = [self] {
          if (self) self->OnMeteorEndEffect();
        };
        skills->StartMeteoOneShot();
      }
      break;
    case League_Buff::BUFF_BLIZZARD:
      StartRoutine(Cor_Blizzard());
      break;
    case League_Buff::BUFF_MINE:
      // The pool is given its mine before the routine that will lay it starts.
      if (Skill_Ctr* skills = Skill_Ctr::inst.Get()) skills->DefultCreate_LeagueMine();
      StartRoutine(Cor_Mines());
      break;
  }
}

// The first warning comes after 10 seconds and its mine a second later. A round takes 1 + 0.5 + 10
// = 11.5 seconds, so warnings come at 10, 21.5 and 33 seconds. The damage starts at 40 and grows
// by 10 a round without an upper limit: 40, 50, 60.
engine::Routine League_Buffs::Cor_Mines() {
  if (LeagueMine_Guide) LeagueMine_Guide->SetActive(false);
  float damage = kMineDamage;
  co_await engine::Seconds(kMineFirst);
  while (true) {
    Ingame_Manager* hub = Hub.Get();
    if (!hub) co_return;
    if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_LeagueEffect_Mine_Warning();
    // The position is drawn once and kept across the warning, so the mine lands where the guide
    // stood.
    const glm::vec3 at = hub->Get_RandomPos();
    if (LeagueMine_Guide) {
      LeagueMine_Guide->SetPosition(at);
      LeagueMine_Guide->SetActive(true);
    }
    co_await engine::Seconds(kMineWarning);
    if (LeagueMine_Guide) LeagueMine_Guide->SetActive(false);
    if (Skill_Ctr* skills = Skill_Ctr::inst.Get()) skills->Set_League_Mine(at, damage);
    co_await engine::Seconds(0.5f);
    if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_LeagueEffect_Mine_SetUp();
    damage += kMineDamageStep;
    co_await engine::Seconds(kMineRest);
  }
}

// The first blizzard comes after 15 seconds, not at once. This loop switches the zone on but not
// off, so the zone has to end by itself before the next round can start it anew.
engine::Routine League_Buffs::Cor_Blizzard() {
  while (true) {
    co_await engine::Seconds(kBlizzardEvery);
    if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_LeagueEffect_Blizzard();
    if (Blizzard_Object) Blizzard_Object->SetActive(true);
  }
}

void League_Buffs::OnMeteorEndEffect() {
  StartRoutine(Cor_MeteorImpact());
}

// Begins at launch and waits out the fall, so sound and ring come at the landing.
engine::Routine League_Buffs::Cor_MeteorImpact() {
  co_await engine::Seconds(kMeteorFall);
  if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_LeagueEffect_Meteor_Bomb();
  if (!MeteorEnd_Object) co_return;
  engine::Object& ring = *MeteorEnd_Object;
  // The same ring serves each landing. Ending an older tween first keeps it from pulling at the
  // scale, or hiding the ring, during the new impact.
  engine::tween::Kill(ring);
  ring.SetLocalScale(glm::vec3(0.5f));
  ring.SetActive(true);
  engine::tween::Scale(ring, glm::vec3(kImpactScale), kImpactTime)
      .SetEase(engine::tween::Ease::kOutQuad)
      .OnComplete([handle = engine::Handle<engine::Object>(&ring)] {
        if (handle) handle->SetActive(false);
      });
}

// Comes in on each locked frame; LockState lets the first call through and drops the repeats,
// which would otherwise start a routine per frame.
void League_Buffs::OnSpawnLock() {
  if (LockState) return;
  LockState = true;
  StartRoutine(Cor_LockMarker(true));
}

// Clearing the flag lets the next lock show the gate again. Showing and hiding have the same
// delay, so their order holds even for a short lock: locked at 5.0 and freed at 5.4, the gate
// appears at 6.0 and goes at 6.4.
void League_Buffs::OFfSpawnLock() {
  LockState = false;
  StartRoutine(Cor_LockMarker(false));
}

engine::Routine League_Buffs::Cor_LockMarker(bool show) {
  co_await engine::Seconds(kLockMarkerDelay);
  if (!SpawnLock_Object) co_return;
  if (show) {
    const Ingame_Manager* hub = Hub.Get();
    const Map_PathCount* routes = hub ? hub->Path_Ctr.Get() : nullptr;
    const Map_MonsterPath* first = routes && !routes->MonsterPath_List.empty()
                                       ? routes->MonsterPath_List.front().Get()
                                       : nullptr;
    // Without a first route there is no place for the gate, so it stays as it was. Hiding skips
    // this part and needs no route.
    if (!first) co_return;
    const glm::vec3 at = first->GetPath1_Pos();
    SpawnLock_Object->SetPosition(at);
    // The gate faces the field: mirrored on the right-hand side.
    SpawnLock_Object->SetLocalScale({at.x > 0.0f ? -1.0f : 1.0f, 1.0f, 1.0f});
  }
  SpawnLock_Object->SetActive(show);
}

// A blizzard that is blowing finishes on its own.
void League_Buffs::StopBuffs() {
  // This also drops a lock marker or meteor impact still waiting for its delay. Skills and the
  // guardian run outside these routines and are stopped separately.
  StopAllRoutines();
  if (Skill_Ctr* skills = Skill_Ctr::inst.Get()) skills->SkillStop();
  if (Ingame_Manager* hub = Hub.Get())
    if (hub->Guardian) hub->Guardian->StopAll();
}
