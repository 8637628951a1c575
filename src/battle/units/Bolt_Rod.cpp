/*
 * Runs a planted rod that strikes the nearest monster on screen, over and over. SetRod stores its
 * values, marks its tile and starts the loop if a wave is running. Shot searches until it has a
 * target, strikes, pauses and restarts itself through Start_Shot, until Stop_Shot or DisableRod
 * ends it. Use records that the rod holds its tile mark.
 */
#include "battle/units/Bolt_Rod.h"

#include <glm/geometric.hpp>

#include "battle/Battle_Hub.h"
#include "battle/board/Effect_Explosion.h"
#include "battle/board/Pool_Search.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "battle/units/Lightning_Bolt.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace {
constexpr uint32_t kMonsterMask = 1u << 8;
constexpr float kNoTargetDistance = 100.0f;
constexpr engine::Color kOutline{1.0f, 1.0f, 1.0f, 0.9f};

void MarkTile(int zone, int tile, bool value) {
  Battle_Hub* hub = Battle_Hub::Current();
  if (hub && hub->Tile_Ctr) hub->Tile_Ctr->SetBoltRod(zone, tile, value);
}
}  // namespace

void Bolt_Rod::CreatePool() {
  Explosion_List.clear();
  if (!Pre_Explosion) return;
  for (int i = 0; i < kPoolSize; ++i) {
    engine::Object& effect = world().Instantiate(Pre_Explosion);
    effect.SetParent(Trans_Explosion ? Trans_Explosion.Get() : &object(), false);
    effect.SetActive(false);
    // Only effects with the component join the list, so PlayExplosionEffect can use its entries
    // unchecked.
    if (auto* component = effect.GetComponent<Effect_Explosion>())
      Explosion_List.emplace_back(component);
  }
}

void Bolt_Rod::OnStart() {
  SelectOff();
}

void Bolt_Rod::OnDestroyed() {
  // A rod that was never planted, or whose battle is gone, leaves the board alone.
  if (Use) MarkTile(ZoneIdx, TileIdx, false);
}

void Bolt_Rod::SetRod(int zoneIdx, int tileIdx, float att, float range, float shotDelay) {
  if (Ps_Spawn) Ps_Spawn->Play();
  TileIdx = tileIdx;
  ZoneIdx = zoneIdx;
  ShotDelay = shotDelay;
  Range = range;
  Att = att;
  Use = true;
  MarkTile(zoneIdx, tileIdx, true);
  // Between waves the rod stays idle until Start_Shot is called.
  Battle_Hub* hub = Battle_Hub::Current();
  if (hub && hub->bStartWave) Start_Shot();
}

void Bolt_Rod::Start_Shot() {
  // Stopping the old loop first keeps a second call from making the rod strike twice as often.
  StopRoutine(Cor_StartShot);
  Cor_StartShot = StartRoutine(Shot());
}

void Bolt_Rod::Stop_Shot() {
  StopRoutine(Cor_StartShot);
}

void Bolt_Rod::DisableRod() {
  // Clearing Use after this keeps OnDestroyed from unmarking the tile again, when another rod may
  // stand there.
  if (Use) MarkTile(ZoneIdx, TileIdx, false);
  Use = false;
  StopRoutine(Cor_StartShot);
}

void Bolt_Rod::SelectOn() {
  if (Body) Body->SetGlowColor(kOutline);
}

void Bolt_Rod::SelectOff() {
  if (Body) Body->SetGlowColor({});
}

Monster* Bolt_Rod::SetTarget() {
  std::vector<engine::Collider*> hits;
  const glm::vec3 here = object().Position();
  // The circle ignores z, while the distance below counts it.
  engine::Physics::Of(world()).OverlapCircle(glm::vec2(here), Range, kMonsterMask, hits);
  Monster* best = nullptr;
  float best_distance = kNoTargetDistance;
  for (engine::Collider* hit : hits) {
    Monster* monster = hit->object().GetComponentInParent<Monster>();
    if (!monster || !monster->InScreen) continue;
    const float distance = glm::distance(here, monster->object().Position());
    // On a tie the earlier hit stays: of distances 4, 2.5 and 2.5 the second wins. A monster 100
    // or more away is never chosen.
    if (distance < best_distance) {
      best_distance = distance;
      best = monster;
    }
  }
  return best;
}

void Bolt_Rod::PlayExplosionEffect(glm::vec3 pos) {
  if (Effect_Explosion* effect = FirstFree(Explosion_List)) effect->StartEffect(pos);
}

engine::Routine Bolt_Rod::Shot() {
  Target.Reset();
  while (!Target) {
    Target = SetTarget();
    // The pause follows a successful search too; if the handle empties meanwhile, the loop
    // searches again.
    co_await engine::Seconds(kSearchPause);
  }
  if (Monster* target = Target.Get()) {
    engine::Object& body = target->BodyObject ? *target->BodyObject.Get() : target->object();
    if (engine::Object* bolt = Bullet.Get()) {
      bolt->SetActive(true);
      if (auto* line = bolt->GetComponent<Lightning_Bolt>()) {
        line->AddPath(Trans_Start ? *Trans_Start.Get() : object());
        line->AddPath(body);
      }
    }
    PlayExplosionEffect(body.Position());
    // A routine of its own, so the bolt still goes dark when Stop_Shot ends the loop right after a
    // strike.
    StartRoutine(StopChainLight());
    target->GetDemage(Att);
    if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_BoltRod_Skill();
  }
  co_await engine::Seconds(kStrikePause);
  // This must come last, because Start_Shot stops the routine in Cor_StartShot, which is this one.
  Start_Shot();
}

engine::Routine Bolt_Rod::StopChainLight() {
  co_await engine::Seconds(kBoltSeconds);
  if (engine::Object* bolt = Bullet.Get()) {
    if (auto* line = bolt->GetComponent<Lightning_Bolt>()) line->ClearPath();
    bolt->SetActive(false);
  }
}
