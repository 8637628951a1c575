/*
 * Lays a whole gesture out as a list of steps beforehand, so that Feed has only to send the next
 * one and move on.
 */
#include "Pointer_Gesture.h"

#include "Game_Session.h"

Pointer_Gesture Pointer_Gesture::Tap(glm::vec2 at) {
  Pointer_Gesture g;
  g.steps_ = {{Phase::kDown, at}, {Phase::kUp, at}};
  return g;
}

Pointer_Gesture Pointer_Gesture::Drag(glm::vec2 from, glm::vec2 to, int steps, int hold) {
  Pointer_Gesture g;
  g.steps_.push_back({Phase::kDown, from});
  // With 4 steps the moves lie at 1/4, 2/4, 3/4 and 4/4 of the way; the start has its own press.
  for (int i = 1; i <= steps; ++i)
    g.steps_.push_back({Phase::kMove, from + (to - from) * (float(i) / float(steps))});
  for (int i = 0; i < hold; ++i) g.steps_.push_back({Phase::kHold, to});
  g.steps_.push_back({Phase::kUp, to});
  return g;
}

bool Pointer_Gesture::Feed(Game_Session& session) {
  if (Done()) return false;
  const Step& step = steps_[next_++];
  switch (step.phase) {
    case Phase::kDown:
      session.PointerDown(step.at);
      break;
    case Phase::kMove:
      session.PointerMove(step.at);
      break;
    case Phase::kUp:
      session.PointerUp(step.at);
      break;
    // Nothing is sent, but the call is used up, so the finger rests for that frame.
    case Phase::kHold:
      break;
  }
  return true;
}
