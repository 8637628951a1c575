/*
 * Turns a request for a kind of reward into tokens that then fly and remove themselves. Each
 * request passes ValidRequest, tells on_request and puts its kind and anchors into BezierIdx,
 * StartIdx and EndIdx, which MakeToken reads for each token. All requests share those fields, so
 * they are written shortly before the loop that uses them.
 */
#include "battle/flow/Bezier_Controller.h"

#include <fmt/format.h>

#include "battle/flow/BezierCruve.h"
#include "battle/flow/Sound_2_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

engine::Handle<Bezier_Controller> Bezier_Controller::inst;

void Bezier_Controller::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

bool Bezier_Controller::ValidRequest(int kind, int start, int end) {
  const auto inside = [](int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; };
  // The range test on the kind comes first, so the template lookup after it stays inside the
  // vector.
  if (inside(kind, Pre_Bezier.size()) && Pre_Bezier[static_cast<size_t>(kind)] &&
      inside(start, Start_Pos.size()) && inside(end, End_Pos.size()))
    return true;
  world().ReportError(
      fmt::format("Bezier_Controller: no token {} from anchor {} to anchor {}", kind, start, end));
  return false;
}

void Bezier_Controller::PopSound(int kind) {
  Sound_2_Manager* sound = Sound_2_Manager::inst.Get();
  if (!sound) return;
  if (kind == 0) sound->S2_Bezier_GoldPop();
  if (kind == 1) sound->S2_Bezier_DiaPop();
  if (kind == 2) sound->S2_Bezier_EnergyPop();
}

// Indexes the lists unchecked, so the current fields must have passed ValidRequest. Gives null
// when the template has no BezierCruve, and the callers then skip that token.
BezierCruve* Bezier_Controller::MakeToken() {
  engine::Object& made = world().Instantiate(Pre_Bezier[static_cast<size_t>(BezierIdx)]);
  made.SetPosition(object().Position());
  made.SetParent(&object(), true);
  made.SetLocalScale(glm::vec3(1.0f));
  BezierCruve* token = made.GetComponent<BezierCruve>();
  if (token)
    token->SetPoint(Start_Pos[static_cast<size_t>(StartIdx)].Get(),
                    End_Pos[static_cast<size_t>(EndIdx)].Get());
  return token;
}

void Bezier_Controller::StartBezier_One(int kind, int start, int end) {
  if (!ValidRequest(kind, start, end)) return;
  // Called before the fields are written, so a request made inside the callback cannot leave its
  // own kind and anchors for this burst.
  if (on_request) on_request(true);
  BezierIdx = kind;
  StartIdx = start;
  EndIdx = end;
  PopSound(kind);
  for (int i = 0; i < kBurstTokens; ++i)
    if (BezierCruve* token = MakeToken()) {
      token->Index = kind;
      token->MovePop_One();
    }
}

void Bezier_Controller::StartBezier(int kind, int start, int end, bool single) {
  if (!ValidRequest(kind, start, end)) return;
  if (on_request) on_request(true);
  BezierIdx = kind;
  StartIdx = start;
  EndIdx = end;
  PopSound(kind);
  for (int i = 0; i < (single ? 1 : kBurstTokens); ++i)
    if (BezierCruve* token = MakeToken()) token->MovePop_One();
}

void Bezier_Controller::Start_PopBezier(int kind, int start, int end, int count, float delay) {
  if (!ValidRequest(kind, start, end)) return;
  if (on_request) on_request(false);
  StartRoutine(Cor_PopBezier(kind, start, end, count, delay));
}

// Keeps its own kind, anchors and count through the delay, whatever other requests come.
engine::Routine Bezier_Controller::Cor_PopBezier(int kind, int start, int end, int count,
                                                 float delay) {
  co_await engine::Seconds(delay);
  // Written after the wait, since other requests may have changed the fields meanwhile; nothing
  // suspends between here and the end of the loop.
  BezierIdx = kind;
  StartIdx = start;
  EndIdx = end;
  for (int i = 0; i < count; ++i)
    if (BezierCruve* token = MakeToken()) {
      token->Index = kind;
      engine::Object* from = token->StartPos.Get();
      token->PopBezier(from ? from->Position() : object().Position(), token->EndPos.Get());
    }
}

void Bezier_Controller::StartBezier_SelectPos(int kind, glm::vec3 pos) {
  // The tokens pop from `pos`, but MakeToken still looks up the start anchor, so the StartIdx of
  // the last request is checked as well.
  if (!ValidRequest(kind, StartIdx, kind)) return;
  if (on_request) on_request(true);
  BezierIdx = kind;
  EndIdx = kind;
  PopSound(kind);
  for (int i = 0; i < kBurstTokens; ++i)
    if (BezierCruve* token = MakeToken()) token->MovePop(pos, token->EndPos.Get());
}
