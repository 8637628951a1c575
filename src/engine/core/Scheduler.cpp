/*
 * Keeps coroutines and timed calls in two lists and advances them when the world runs a phase. A
 * routine cycles between Resume, which runs it to its next wait, and Arm, which records that wait
 * for Ready to test on later passes. Stopping or cancelling just marks an item, and Compact
 * removes marked ones once no routine is being resumed. Items are held by pointer, so references
 * to them survive growth of the lists while user code runs.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

Scheduler::~Scheduler() {
  Clear();
}

void Scheduler::Clear() {
  for (auto& e : entries_)
    if (e->coroutine && !e->running) {
      e->coroutine.destroy();
      e->coroutine = {};
    }
  entries_.clear();
  calls_.clear();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
  // Takes the frame out of the Routine, whose destructor would otherwise destroy it when this
  // function returns.
  auto coroutine = routine.Release();
  if (!coroutine) return {};
  auto entry = std::make_unique<Entry>();
  // Ids aren't reused, so an old handle can't reach a newer routine. Counting starts at 1 because
  // 0 means no routine.
  entry->id = next_id_++;
  entry->coroutine = coroutine;
  entry->owner = &owner;
  entry->owner_key = &owner;
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  const RoutineHandle handle{ref.id};
  // The body runs to its first wait before the caller gets the handle, so the handle may already
  // refer to an ended routine.
  Resume(ref);
  return handle;
}

void Scheduler::Resume(Entry& entry) {
  entry.running = true;
  // A depth and not a flag, since a routine may start another: the inner resume ends while the
  // outer one is still on the stack.
  ++resume_depth_;
  entry.coroutine.resume();
  --resume_depth_;
  entry.running = false;
  // A stop requested from inside the body could only set the flag, as a running frame can't be
  // destroyed. Now that it is suspended, the frame can go.
  if (entry.coroutine.done() || entry.stopped) {
    entry.coroutine.destroy();
    entry.coroutine = {};
    entry.stopped = true;
    return;
  }
  Arm(entry);
}

void Scheduler::Arm(Entry& entry) {
  auto& promise = entry.coroutine.promise();
  entry.wait = std::move(promise.wait);
  // Moving the wait leaves its kind behind, so the promise is reset to hold no stale wait.
  promise.wait = {};
  const Time& t = world_.time();
  entry.armed_frame = t.frame;
  switch (entry.wait.kind) {
    case Wait::Kind::kGameSeconds:
      // Counted from the current frame's time: a wait of 0.5 s begun at 10.0 ends on the first
      // later frame at or past 10.5. Lateness isn't made up in the next wait.
      entry.until = t.game_seconds + entry.wait.seconds;
      break;
    case Wait::Kind::kRealSeconds:
      entry.until = t.real_seconds + entry.wait.seconds;
      break;
    default:
      break;
  }
}

bool Scheduler::Ready(const Entry& e) const {
  const Time& t = world_.time();
  // Nothing that waits for time or a frame resumes in the frame in which it started waiting.
  const bool later_frame = t.frame > e.armed_frame;
  switch (e.wait.kind) {
    case Wait::Kind::kNone:
    case Wait::Kind::kNextFrame:
      return later_frame;
    case Wait::Kind::kGameSeconds:
      return later_frame && t.game_seconds >= e.until;
    case Wait::Kind::kRealSeconds:
      return later_frame && t.real_seconds >= e.until;
    case Wait::Kind::kCondition:
      return later_frame && (!e.wait.condition || e.wait.condition());
    case Wait::Kind::kRoutine:
      // Has no frame check, so a waiter that stands later in the list than the routine it awaits
      // can resume in the same pass in which that one ends.
      return !Running(RoutineHandle{e.wait.routine});
    case Wait::Kind::kEndOfFrame:
    case Wait::Kind::kPhysicsStep:
      // ResumeWhere has already matched the phase, and it visits each entry once per pass, so a
      // routine that waits for the same phase again runs once per pass.
      return true;
  }
  return false;
}

void Scheduler::ResumeWhere(bool (*phase)(Wait::Kind)) {
  // Index loop: routines started while resuming are appended and have already run to their
  // first wait, which Ready() keeps from resuming again in this frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || e.running || !e.coroutine) continue;
    if (!e.owner) {  // owner destroyed without telling us
      Stop(RoutineHandle{e.id});
      continue;
    }
    // The phase is tested first, so a condition, which is user code, isn't evaluated in phases
    // that don't concern it.
    if (!phase(e.wait.kind) || !Ready(e)) continue;
    Resume(e);
  }
  // A nested pass leaves the list alone, since an outer Resume still holds a reference to its
  // entry.
  if (resume_depth_ == 0) Compact();
}

void Scheduler::ResumeFrame() {
  ResumeWhere(
      [](Wait::Kind k) { return k != Wait::Kind::kEndOfFrame && k != Wait::Kind::kPhysicsStep; });
}

void Scheduler::ResumeEndOfFrame() {
  ResumeWhere([](Wait::Kind k) { return k == Wait::Kind::kEndOfFrame; });
}

void Scheduler::ResumePhysicsStep() {
  ResumeWhere([](Wait::Kind k) { return k == Wait::Kind::kPhysicsStep; });
}

void Scheduler::Stop(RoutineHandle routine) {
  if (!routine) return;
  for (auto& e : entries_)
    if (e->id == routine.id && !e->stopped) {
      // The entry stays in the list so that a pass in progress keeps its indices; a suspended
      // frame is destroyed at once, a running one by Resume.
      e->stopped = true;
      if (!e->running && e->coroutine) {
        e->coroutine.destroy();
        e->coroutine = {};
      }
      return;
    }
}

void Scheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner_key == &owner && !e->stopped) {
      e->stopped = true;
      if (!e->running && e->coroutine) {
        e->coroutine.destroy();
        e->coroutine = {};
      }
    }
}

bool Scheduler::Running(RoutineHandle routine) const {
  if (!routine) return false;
  for (const auto& e : entries_)
    if (e->id == routine.id) return !e->stopped;
  // An id that isn't found belongs to a routine that Compact has removed, so it counts as ended.
  return false;
}

size_t Scheduler::RoutineCount() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

void Scheduler::Compact() {
  std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->running; });
  std::erase_if(calls_, [](const auto& c) { return c->cancelled; });
}

void Scheduler::Invoke(Component& owner, std::string_view method, float delay, float repeat) {
  // Checked now, so a misspelled name is reported where the call is made and not when it falls
  // due.
  if (!owner.HasMethod(method)) {
    world_.ReportError("Invoke of unknown method \"" + std::string(method) + "\"");
    return;
  }
  auto call = std::make_unique<Call>();
  call->owner = &owner;
  call->owner_key = &owner;
  call->method = std::string(method);
  call->due = world_.time().game_seconds + std::max(0.0f, delay);
  call->repeat = repeat;
  calls_.push_back(std::move(call));
}

void Scheduler::After(float game_seconds, std::function<void()> action) {
  auto call = std::make_unique<Call>();
  // Such a call has no owner, so the cancel functions, which match by owner, don't reach it.
  call->action = std::move(action);
  call->due = world_.time().game_seconds + std::max(0.0f, game_seconds);
  calls_.push_back(std::move(call));
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view method) {
  // Cancels every pending call of that name, as Invoke allows the same method to be queued more
  // than once.
  for (auto& c : calls_)
    if (c->owner_key == &owner && c->method == method) c->cancelled = true;
}

void Scheduler::CancelAllInvokes(const Component& owner) {
  for (auto& c : calls_)
    if (c->owner_key == &owner) c->cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const auto& c) {
    return !c->cancelled && c->owner_key == &owner && c->method == method;
  });
}

void Scheduler::RunDelayedCalls() {
  const double now = world_.time().game_seconds;
  // Calls added while this pass runs wait for the next one, even with zero delay.
  const size_t count = calls_.size();
  for (size_t i = 0; i < count && i < calls_.size(); ++i) {
    Call* c = calls_[i].get();
    if (c->cancelled || c->due > now) continue;
    // Rescheduled or cancelled before it runs, so a method can cancel its own repeats. The next
    // time builds on the due time, not on now: due 10.0, repeat 0.5, run at 10.2 gives 10.5. A
    // call several periods behind catches up one run per pass.
    if (c->repeat > 0.0)
      c->due += c->repeat;
    else
      c->cancelled = true;
    if (c->action) {
      auto action = c->action;  // the call may be cancelled while it runs
      action();
      continue;
    }
    Component* owner = c->owner.Get();
    if (!owner) {
      c->cancelled = true;
      continue;
    }
    // Calls are only freed by Compact, which never runs inside a call, so the name stays valid
    // while the method runs (and copying it would allocate on every call).
    if (!owner->CallByName(c->method))
      world_.ReportError("Delayed call of unknown method \"" + c->method + "\"");
  }
  if (resume_depth_ == 0) Compact();
}

}  // namespace engine
