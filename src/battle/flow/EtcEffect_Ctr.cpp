/*
 * Plays and stops indexed particle effects and hands out the random merge bonus. Both effect calls
 * go through At, which checks the index, so a bad one is reported and otherwise ignored. JimEffect
 * draws a number, applies the bonus through the current battle hub and then shows the matching
 * picture, whose own animation hides it again.
 */
#include "battle/flow/EtcEffect_Ctr.h"

#include <fmt/format.h>

#include "battle/Battle_Hub.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

engine::Handle<EtcEffect_Ctr> EtcEffect_Ctr::inst;

namespace {
// Draws 0 to 19 give souls, 20 to 29 try a free summon and 30 to 39 give a speed tile.
constexpr int kJimDraws = 40;  // r from 0 to 39
constexpr int kJimSoulsBelow = 20;
constexpr int kJimSummonBelow = 30;
}  // namespace

void EtcEffect_Ctr::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

void EtcEffect_Ctr::OnStart() {
  Init();
}

// Null has two causes: an index outside the list, which is reported, and an empty handle, which is
// not. Callers must check for it.
engine::ParticleSystem* EtcEffect_Ctr::At(int index) {
  if (index < 0 || index >= static_cast<int>(Effect_List.size())) {
    world().ReportError(
        fmt::format("EtcEffect_Ctr: no effect {} of {}", index, Effect_List.size()));
    return nullptr;
  }
  return Effect_List[static_cast<size_t>(index)].Get();
}

void EtcEffect_Ctr::EffectPlay(glm::vec3 pos, int index) {
  engine::ParticleSystem* effect = At(index);
  if (!effect) return;
  effect->object().SetPosition(pos);
  effect->Play();
}

void EtcEffect_Ctr::EffectStop(int index) {
  engine::ParticleSystem* effect = At(index);
  if (!effect) return;
  std::vector<engine::ParticleSystem*> parts;
  // An effect may be built from several systems, so the ones on child objects are stopped as well.
  effect->object().GetComponentsInChildren(parts, true);
  for (engine::ParticleSystem* part : parts) part->Stop(engine::ParticleSystem::StopMode::kClear);
}

void EtcEffect_Ctr::JimEffect(glm::vec3 pos) {
  Battle_Hub* hub = Battle_Hub::Current();
  const int r = world().random().Range(0, kJimDraws);
  // The speed tile is also the fallback: a draw of 25 with no free tile fails in FreeSummon, drops
  // to the last branch and keeps this value.
  int shown = kJimSpeedTile;
  if (r < kJimSoulsBelow) {
    if (hub) hub->AddGold(kBonusSouls);
    shown = kJimSouls;
  } else if (r < kJimSummonBelow && FreeSummon()) {
    shown = kJimSummon;
  } else if (hub) {
    hub->Random_SpeedBuff_Once();
  }
  if (shown < static_cast<int>(JimEffect_List.size()))
    if (engine::Object* picture = JimEffect_List[static_cast<size_t>(shown)].Get()) {
      picture->SetActive(true);
      picture->SetPosition(pos + kBonusRaise);
    }
}

// A summon on a random free tile that costs nothing, leaves the next summon's price alone and
// plays no summon sound.
bool EtcEffect_Ctr::FreeSummon() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub || !hub->Tile_Ctr || !hub->Tower_Ctr || hub->Tile_Ctr->GetEmptyTile() <= 0) return false;
  const auto pick = hub->Tile_Ctr->PickCreateTile();
  if (!pick) return false;
  const glm::vec3 at = hub->Tile_Ctr->GetTilePos(pick->Zone, pick->Tile);
  if (!hub->Tower_Ctr->Pick_RandomTower(at, pick->Zone, pick->Tile)) return false;
  // Reached only once a tower has really been placed; each earlier failure returns false so that
  // JimEffect can grant the speed tile instead.
  hub->Tile_Ctr->SetLiveList();
  return true;
}

void EtcEffect_Ctr::Init() {
  for (const auto& picture : JimEffect_List)
    if (picture) picture->SetActive(false);
}
