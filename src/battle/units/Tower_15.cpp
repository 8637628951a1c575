#include "battle/units/Tower_15.h"

#include <algorithm>
#include <string_view>

#include "battle/Battle_Hub.h"
#include "battle/board/Effect_Explosion.h"
#include "battle/board/Explosion_Splash.h"
#include "battle/board/Pool_Search.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// How bright the body stays at each fuel look when it has no animator of its own.
constexpr float kFullTone = 1.0f;
constexpr float kLowTone = 0.8f;
constexpr float kEmptyTone = 0.55f;
}  // namespace

void Tower_15::SetType(const core::Tower_Info& info, int tileidx, int zoneindex, glm::vec3 pos,
                       int star, int deckidx, bool change) {
  GageCount = kFuel;
  Tower_Template::SetType(info, tileidx, zoneindex, pos, star, deckidx, change);
  SetSkillAbility();
  // Placing one replays the group figure of the units of type 200.
  if (Tower_Ctr* units = Hub().Tower_Ctr.Get()) units->CheckChenCount();
}

void Tower_15::Start_Shot() {
  if (!Hub().bStartWave) return;
  SetAtt();
  if (GageCount < 1) return;
  Tower_Template::Start_Shot();
}

void Tower_15::SetAtt() {
  const float before = Att;
  HoldPanel([this] { Tower_Template::SetAtt(); });
  Att = std::max(0.0f, Att * (1.0f - kFuelStep * static_cast<float>(kFuel - GageCount)));
  SetGageAni();
  if (bSelect && before != Att) SetInfoPanel();
}

void Tower_15::After_Shot() {
  GageCount = std::max(0, GageCount - 1);
}

void Tower_15::LevelUp_Effect_On() {
  Tower_Template::LevelUp_Effect_On();
  GageCount = kFuel;
  SetGageAni();
}

void Tower_15::SetGageAni() {
  const char* look = GageCount > kLowFuel ? "Idle_3" : GageCount > 0 ? "Idle_2" : "Idle_1";
  // The figure's own state says which look it shows; the end of a drag repaints the body white,
  // so a look kept on the side would go stale.
  const bool changed = LavaAni ? LavaAni->CurrentState() != look : shown_look_ != look;
  // Burning lower flares up with a sound; a refuel goes back to the full look quietly.
  if (changed && std::string_view(look) != "Idle_3") {
    if (Ps_Trans) Ps_Trans->Play();
    if (Sound_3_Manager* sound = Sound_3_Manager::inst.Get()) sound->S3_Lava_Change();
  }
  shown_look_ = look;
  if (LavaAni) {
    LavaAni->Play(look);
  } else if (Tower_Body) {
    const float tone = GageCount > kLowFuel ? kFullTone : GageCount > 0 ? kLowTone : kEmptyTone;
    Tower_Body->SetColor({tone, tone, tone, 1.0f});
  }
}

void Tower_15::ExplosionEffect_Play(glm::vec3 pos) {
  Effect_Explosion* effect = FirstFree(Explosion_List);
  if (!effect) return;
  if (auto* splash = dynamic_cast<Explosion_Splash*>(effect))
    splash->SetSplashAtt(Att * kSplashShare, Ability_Skill, Target.Get());
  effect->StartEffect(pos);
}
