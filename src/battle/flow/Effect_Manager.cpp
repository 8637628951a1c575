/*
 * Fills a pool of hidden critical-hit objects once at start, then answers each play request with
 * the first object whose Use flag is clear. Setting that flag reserves the object, and a request
 * that finds none free is dropped, so the pool does not grow during play.
 */
#include "battle/flow/Effect_Manager.h"

#include "battle/flow/Ingame_Effect.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Handle<Effect_Manager> Effect_Manager::inst;

void Effect_Manager::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
  Cri_List.clear();
}

void Effect_Manager::OnStart() {
  Create_CriEffect();
}

void Effect_Manager::OnDestroyed() {
  // Cleared only while it still points here, so a manager destroyed late cannot wipe the handle of
  // one that has since claimed it.
  if (inst.Get() == this) inst.Reset();
}

void Effect_Manager::Create_CriEffect() {
  if (!Pre_Cri) return;
  engine::Object* parent = Critical ? Critical.Get() : &object();
  for (int i = 0; i < kCriticalPool; ++i) {
    engine::Object& made = world().Instantiate(Pre_Cri);
    made.SetPosition(object().Position());
    made.SetParent(parent, true);
    made.SetActive(false);
    Cri_List.emplace_back(&made);
  }
}

void Effect_Manager::Play_CriEffect(glm::vec3 pos) {
  for (const auto& member : Cri_List) {
    engine::Object* made = member.Get();
    Ingame_Effect* effect = made ? made->GetComponent<Ingame_Effect>() : nullptr;
    if (!effect || effect->Use) continue;
    made->SetActive(true);
    effect->Use = true;
    effect->Play_Effect(pos);
    return;
  }
}
