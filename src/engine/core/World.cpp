#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine {

// Marks a stretch in which game code runs on behalf of the world. A scene change asked for
// inside one waits until the outermost one ends, so no component is deleted while its own hook
// is still on the stack.
class World::DispatchScope {
 public:
  explicit DispatchScope(World& world) : world_(world) { ++world_.frame_depth_; }
  ~DispatchScope() {
    if (--world_.frame_depth_ == 0 && world_.pending_scene_ >= 0 && !world_.switching_scene_)
      world_.SwitchPendingScene();
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  World& world_;
};

World::World(Clock& clock, uint64_t seed)
    : clock_(clock), random_(seed), scheduler_(std::make_unique<Scheduler>(*this)) {}

World::~World() {
  tearing_down_ = true;
  // OnDestroyed may make new objects; those go in the next round.
  for (int round = 0; round < kTeardownRounds && !roots_.empty(); ++round) {
    for (Object* root : std::vector<Object*>(roots_)) Destroy(*root);
    FlushDestroyed();
  }
  scheduler_->Clear();
  systems_.clear();
}

// ---- objects -------------------------------------------------------------------------------

Object& World::CreateObject(std::string name, Object* parent) {
  auto object = std::make_unique<Object>(*this, std::move(name));
  Object& ref = *object;
  ref.scene_ = parent ? parent->scene_ : building_scene_;
  ref.index_ = objects_.size();
  objects_.push_back(std::move(object));
  roots_.push_back(&ref);
  if (parent) ref.SetParent(parent, false);
  return ref;
}

Object& World::Instantiate(const std::function<Object&(World&)>& build) {
  DispatchScope scope(*this);
  ++build_depth_;
  Object& root = build(*this);
  if (--build_depth_ == 0) {
    // Created hooks may build further templates; those run inside their own Instantiate.
    auto pending = std::move(pending_created_);
    pending_created_.clear();
    for (Component* c : pending)
      if (c->object_->ActiveInHierarchy() && !c->destroying_) RunCreated(*c);
  }
  return root;
}

void World::Register(Component& component) {
  component.order_ = ++components_made_;
  components_.push_back(&component);
  if (build_depth_ > 0) {
    pending_created_.push_back(&component);
    return;
  }
  if (component.object_->ActiveInHierarchy()) RunCreated(component);
}

void World::RunCreated(Component& c) {
  if (c.created_) return;
  DispatchScope scope(*this);
  c.created_ = true;
  c.OnCreated();
  RefreshEnabled(c);
}

void World::RefreshEnabled(Component& c) {
  if (!c.created_) {
    if (c.object_->ActiveInHierarchy() && build_depth_ == 0) RunCreated(c);
    return;
  }
  const bool now = c.ActiveAndEnabled();
  if (now == c.active_enabled_) return;
  c.active_enabled_ = now;
  if (now) {
    EnterHookLists(c);
    c.OnEnable();
  } else {
    c.OnDisable();
  }
}

void World::ObjectActivityChanged(Object& object) {
  DispatchScope scope(*this);
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroying_) continue;
    if (!object.ActiveInHierarchy()) scheduler_->StopAll(c);
    if (build_depth_ > 0 && !c.created_) continue;
    RefreshEnabled(c);
  }
}

void World::Destroy(Object& object) {
  if (object.destroying_) return;
  pending_destroy_.emplace_back(&object);
  std::vector<Object*> stack{&object};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->destroying_ = true;
    for (TransformWatcher* watcher : o->transform_watchers_) watcher->OnTransformChanged();
    for (Object* child : o->children_) stack.push_back(child);
  }
}

void World::Destroy(Object& object, float delay) {
  Handle<Object> target(&object);
  scheduler_->After(delay, [this, target] {
    if (Object* o = target.Get()) Destroy(*o);
  });
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  pending_component_destroy_.emplace_back(&component);
}

void World::DontDestroyOnLoad(Object& object) {
  Object* root = &object;
  while (root->parent_) root = root->parent_;
  std::vector<Object*> stack{root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->scene_ = Object::kPersistent;
    for (Object* child : o->children_) stack.push_back(child);
  }
}

Object* World::FindObject(std::string_view name) const {
  std::vector<Object*> stack(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->ActiveInHierarchy() || o->destroying_) continue;
    if (o->name_ == name) return o;
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  return nullptr;
}

void World::DestroyComponentNow(Component& c) {
  c.destroying_ = true;
  if (c.active_enabled_) {
    c.active_enabled_ = false;
    c.OnDisable();
  }
  if (c.created_) c.OnDestroyed();
  scheduler_->StopAll(c);
  scheduler_->CancelAllInvokes(c);
  unstarted_.Remove(c);
  frame_hooks_.Remove(c);
  late_frame_hooks_.Remove(c);
  physics_hooks_.Remove(c);
  std::replace(components_.begin(), components_.end(), &c, static_cast<Component*>(nullptr));
}

void World::DestroyNow(Object& object) {
  // Children first, so that a parent's OnDestroyed still finds a consistent subtree above it.
  for (Object* child : std::vector<Object*>(object.children_)) DestroyNow(*child);
  // By index: OnDestroyed may add components to this very object.
  for (size_t i = 0; i < object.components_.size(); ++i)
    if (Component& c = *object.components_[i]; !c.destroying_) DestroyComponentNow(c);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnObjectDestroyed(object);
  auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
  std::erase(siblings, &object);
  object.components_.clear();
  const size_t index = object.index_;
  if (index < objects_.size() && objects_[index].get() == &object) {
    objects_[index].swap(objects_.back());
    objects_[index]->index_ = index;
    objects_.pop_back();
  }
}

void World::FlushDestroyed() {
  // OnDestroyed may destroy more; keep going until nothing is pending.
  while (!pending_destroy_.empty() || !pending_component_destroy_.empty()) {
    auto components = std::move(pending_component_destroy_);
    pending_component_destroy_.clear();
    for (const auto& handle : components) {
      Component* c = handle.Get();
      if (!c || c->destroying_) continue;
      Object& owner = *c->object_;
      if (owner.destroying_) continue;  // goes with its object
      DestroyComponentNow(*c);
      auto& list = owner.components_;
      list.erase(
          std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
          list.end());
    }
    auto objects = std::move(pending_destroy_);
    pending_destroy_.clear();
    for (const auto& handle : objects) {
      // Empty when it went with a destroyed ancestor.
      if (Object* o = handle.Get()) DestroyNow(*o);
    }
  }
  std::erase(components_, nullptr);
}

// ---- scenes --------------------------------------------------------------------------------

void World::SetSceneList(std::vector<SceneBuilder> scenes) {
  scenes_ = std::move(scenes);
}

void World::DestroyScene(int scene) {
  for (Object* root : std::vector<Object*>(roots_))
    if (root->scene_ == scene) Destroy(*root);
  FlushDestroyed();
}

void World::BuildScene(int build_index) {
  building_scene_ = build_index;
  active_scene_ = build_index;
  ++build_depth_;
  scenes_.at(static_cast<size_t>(build_index))(*this);
  --build_depth_;
  auto pending = std::move(pending_created_);
  pending_created_.clear();
  for (Component* c : pending)
    if (c->object_->ActiveInHierarchy() && !c->destroying_) RunCreated(*c);
}

void World::LoadScene(int build_index) {
  if (build_index < 0 || build_index >= SceneCount()) {
    ReportError("no scene with build index " + std::to_string(build_index));
    return;
  }
  // Inside a frame the caller is usually a component of the scene that is about to go, so the
  // change waits for the end of the frame; a later request in the same frame wins.
  pending_scene_ = build_index;
  if (frame_depth_ == 0 && !switching_scene_) SwitchPendingScene();
}

void World::SwitchPendingScene() {
  switching_scene_ = true;
  // A scene whose building asks for another scene is followed by that one.
  while (pending_scene_ >= 0) {
    const int build_index = std::exchange(pending_scene_, -1);
    const auto started = std::chrono::steady_clock::now();
    if (active_scene_ >= 0) DestroyScene(active_scene_);
    BuildScene(build_index);
    log::info("scene {} built in {:.0f} ms", build_index,
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                  .count());
  }
  switching_scene_ = false;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(int build_index) {
  auto load = std::make_shared<SceneLoad>();
  load->build_index = build_index;
  loads_.push_back(load);
  return load;
}

void World::AdvanceLoads() {
  // Scene builders are plain functions, so "loading" is the building itself; it runs when
  // activation is allowed. Progress climbs over a few frames so the overlay has something to
  // show, and holds at 0.9 while activation is held.
  for (size_t i = 0; i < loads_.size(); ++i) {
    auto load = loads_[i];
    load->progress = std::min(0.9f, load->progress + 0.3f);
    if (load->progress >= 0.9f && load->allow_activation) {
      LoadScene(load->build_index);
      // Loads advance before any component runs in this frame, so the switch is safe now.
      if (!switching_scene_) SwitchPendingScene();
      load->progress = 1.0f;
      load->done = true;
    }
  }
  std::erase_if(loads_, [](const auto& l) { return l->done; });
}

// ---- the frame -----------------------------------------------------------------------------

void World::SetTimeScale(float scale) {
  time_.time_scale = std::clamp(scale, 0.0f, 3.0f);
}

// Systems are visited by index throughout: a hook may add a system (one made on first use),
// which must not invalidate the loop that called the hook.

template <class Hook>
void World::ForEachActive(Hook&& hook) {
  // Index loop over a size fixed at the start: components made during the pass wait for the
  // next frame (after their OnStart).
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->active_enabled_ && !c->destroying_) hook(*c);
  }
}

template <class Call>
void World::RunHook(HookList& list, bool Component::*wants, Call&& call) {
  list.Run(
      [wants](const Component& c) {
        return c.started_ && c.active_enabled_ && !c.destroying_ && c.*wants;
      },
      call);
}

void World::EnterHookLists(Component& c) {
  if (!c.started_) {
    unstarted_.Add(c);
    return;
  }
  if (c.wants_physics_step_) physics_hooks_.Add(c);
  if (c.wants_frame_) frame_hooks_.Add(c);
  if (c.wants_late_frame_) late_frame_hooks_.Add(c);
}

void World::RunStarts() {
  // Components made or enabled by an OnStart start in the same pass when they were made after
  // the one starting.
  unstarted_.Run(
      [](const Component& c) { return !c.started_ && c.active_enabled_ && !c.destroying_; },
      [this](Component& c) {
        c.started_ = true;
        c.OnStart();
        if (c.active_enabled_ && !c.destroying_) EnterHookLists(c);
      });
}

void World::PhysicsSteps() {
  physics_accumulator_ += time_.delta;
  int steps = 0;
  constexpr int kMaxStepsPerFrame = 16;
  while (physics_accumulator_ >= Time::kPhysicsStep && steps < kMaxStepsPerFrame) {
    physics_accumulator_ -= Time::kPhysicsStep;
    time_.physics_seconds += Time::kPhysicsStep;
    ++steps;
    RunHook(physics_hooks_, &Component::wants_physics_step_,
            [](Component& c) { c.OnPhysicsStep(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnPhysicsStep(*this);
    scheduler_->ResumePhysicsStep();
  }
  if (steps == kMaxStepsPerFrame) physics_accumulator_ = 0.0;
}

void World::Tick(double real_seconds) {
  time_.unscaled_delta =
      static_cast<float>(std::clamp(real_seconds, 0.0, double{Time::kMaxFrameTime}));
  time_.delta = time_.unscaled_delta * time_.time_scale;
  time_.real_seconds += time_.unscaled_delta;
  time_.game_seconds += time_.delta;
  ++time_.frame;

  DispatchScope scope(*this);
  AdvanceLoads();
  RunStarts();
  PhysicsSteps();
  RunHook(frame_hooks_, &Component::wants_frame_, [](Component& c) { c.OnFrame(); });
  scheduler_->ResumeFrame();
  scheduler_->RunDelayedCalls();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrame(*this);
  RunHook(late_frame_hooks_, &Component::wants_late_frame_, [](Component& c) { c.OnLateFrame(); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnLateFrame(*this);
  if (draw_) draw_(*this);
  scheduler_->ResumeEndOfFrame();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEndOfFrame(*this);
  FlushDestroyed();
}

void World::TickWithClock() {
  const double now = clock_.RealSeconds();
  const double elapsed = last_clock_ < 0.0 ? 0.0 : now - last_clock_;
  last_clock_ = now;
  Tick(elapsed);
}

void World::SendFocus(bool focused) {
  DispatchScope scope(*this);
  ForEachActive([focused](Component& c) { c.OnFocus(focused); });
}

void World::SendPause(bool paused) {
  DispatchScope scope(*this);
  ForEachActive([paused](Component& c) { c.OnPause(paused); });
}

void World::SendQuit() {
  DispatchScope scope(*this);
  ForEachActive([](Component& c) { c.OnQuit(); });
}

void World::ReportError(const std::string& message) {
  if (error_handler_) {
    error_handler_(message);
  } else {
    log::error("{}", message);
  }
}

}  // namespace engine
