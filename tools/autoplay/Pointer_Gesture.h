#pragma once
// One finger gesture spread over frames, as a hand makes it: a tap is down in one frame and up
// in the next; a drag goes down, travels in even steps, rests a moment on the spot (so the
// game sees what lies under the finger there) and lifts. The player plans a
// gesture, then feeds it to the game one frame at a time.

#include <glm/vec2.hpp>
#include <vector>

class Game_Session;

class Pointer_Gesture {
 public:
  static Pointer_Gesture Tap(glm::vec2 at);
  static Pointer_Gesture Drag(glm::vec2 from, glm::vec2 to, int steps, int hold);

  // Sends this frame's part of the gesture; false once it is all sent.
  bool Feed(Game_Session& session);
  bool Done() const { return next_ >= steps_.size(); }

 private:
  enum class Phase { kDown, kMove, kHold, kUp };
  struct Step {
    Phase phase;
    glm::vec2 at;
  };
  std::vector<Step> steps_;
  size_t next_ = 0;
};
