/*
 * Sends out the soul tokens one after another from a routine, each made at this object's place and
 * set on its curve between the two end points.
 */
#include "battle/flow/SoulBezier_Ctr.h"

#include "battle/flow/BezierCruve.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Handle<SoulBezier_Ctr> SoulBezier_Ctr::inst;

void SoulBezier_Ctr::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

void SoulBezier_Ctr::StartBezier() {
  if (Pre_Bezier) StartRoutine(Stream());
}

engine::Routine SoulBezier_Ctr::Stream() {
  for (int i = 0; i < kTokens; ++i) {
    engine::Object& made = world().Instantiate(Pre_Bezier);
    made.SetPosition(object().Position());
    made.SetParent(&object(), true);
    // Set after the parenting, so that the token's local scale is 1 whatever came before.
    made.SetLocalScale(glm::vec3(1.0f));
    if (BezierCruve* token = made.GetComponent<BezierCruve>()) {
      token->SetPoint(Tr_Start.Get(), Tr_End.Get());
      // No pop: the curve starts at once from where the token was made.
      token->Move_Two();
    }
    // Waits after the last token too, so the routine takes about 0.75 s.
    co_await engine::Seconds(kInterval);
  }
}
