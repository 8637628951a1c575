#pragma once
// The animation state machine of an object: plays the clips of its controller's states on the
// object and its children, goes on to a state's next state when a clip ends, and calls the
// clips' events by name on the components of its own object. Events carry game logic, so every
// event that the clip time passes fires, in order, however long the frame and across loop
// wraps; they fire without a display as well.
// Like a freshly shown object, an animator that is enabled again starts over in its default
// state, unless something asked it to play a state since it was disabled.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class AnimationSystem;
class Object;
class SpriteFrameTarget;
class Tintable;

class Animator final : public Component {
 public:
  enum class UpdateMode : uint8_t {
    kScaled,  // game time: stops at game speed 0
    kReal,    // real time: interface animation that runs while the game is paused
  };

  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  // Plays `state` from its start. A state that is already playing goes on unless `restart`.
  // Returns false (and reports an error) for a state the controller does not have.
  bool Play(std::string_view state, bool restart = false);
  // The playing state's name, "" when none.
  std::string_view CurrentState() const;
  bool IsInState(std::string_view state) const { return CurrentState() == state; }
  // Seconds into the playing state's clip, and the share of its length (beyond 1 once a clip
  // that does not loop has ended).
  float StateTime() const { return time_; }
  float NormalizedTime() const;

  // A factor on every state's own speed; 0 freezes the animator.
  void SetSpeed(float speed) { speed_ = speed < 0.0f ? 0.0f : speed; }
  float Speed() const { return speed_; }
  void SetUpdateMode(UpdateMode mode) { mode_ = mode; }
  UpdateMode Mode() const { return mode_; }

  // Moves the playing clip on by `seconds` (before speeds): fires the events passed and poses
  // the objects. The animation system calls this every frame.
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  struct Binding {
    Handle<Object> object;
    Handle<Component> component;  // the Tintable or SpriteFrameTarget, when the track needs one
    Tintable* tintable = nullptr;
    SpriteFrameTarget* frames = nullptr;
  };
  void Enter(int state);
  void Bind();
  void Pose();
  // Fires the events in (from, to], or [from, to] right after entering a state. Returns false
  // when an event changed the state or switched the animator off, which ends the advance.
  bool FireEvents(float from, float to);
  void SendEvent(const std::string& method);

  std::shared_ptr<const AnimatorController> controller_;
  const AnimatorState* state_ = nullptr;
  int state_index_ = -1;
  float time_ = 0.0f;
  float speed_ = 1.0f;
  UpdateMode mode_ = UpdateMode::kScaled;
  bool fresh_ = false;  // no time has passed in this state yet
  bool played_since_enable_ = false;
  uint64_t serial_ = 0;  // counts state entries, so an event's state change is noticed
  std::vector<Binding> bindings_;
  AnimationSystem* system_ = nullptr;
  size_t system_slot_ = 0;
};

}  // namespace engine
