#pragma once
// A typed event that managers hold as a field (`Event<int> GoldAction;`) and views listen to.
// Every subscription names its owner, a component or an object: once the owner is destroyed the
// subscription is dropped, so a listener can never be called after it is gone.
//
//   Ingame_Manager::inst->GoldAction.Subscribe(this, &Gold_Text::Refresh);
//   Ingame_Manager::inst->GoldAction.Unsubscribe(this, &Gold_Text::Refresh);  // or (this)
//   if (GoldAction.HasSubscribers()) GoldAction.Raise(souls);
//
// Listeners may subscribe or leave while the event is being raised, also from inside a handler
// of this event: a listener that leaves is not called again, one that joins is called from the
// next raise on. A handler may raise the same event again; the nested raise sees the same rules.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// Identifies one subscription, for leaving by token when the listener is a lambda.
struct EventToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // A method of the owner. Subscribing the same method of the same owner twice calls it twice,
  // as a multicast delegate does.
  template <class T>
  EventToken Subscribe(T* owner, void (T::*method)(Args...)) {
    static_assert(std::is_base_of_v<Tracked, T>, "the owner must be a component or an object");
    static_assert(sizeof(method) <= sizeof(MethodKey), "method pointer too large to compare");
    Listener* l = Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    if (!l) return {};
    std::memcpy(l->method.data(), &method, sizeof(method));
    l->has_method = true;
    return {l->id};
  }
  // A callable that belongs to `owner` (it usually captures it).
  EventToken Subscribe(Tracked* owner, std::function<void(Args...)> handler) {
    Listener* l = Add(owner, std::move(handler));
    return l ? EventToken{l->id} : EventToken{};
  }

  // Leaves one subscription of `method` by `owner` (the most recent, as `-=` does).
  template <class T>
  void Unsubscribe(T* owner, void (T::*method)(Args...)) {
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(method));
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
      Listener& l = **it;
      if (!l.removed && l.has_method && l.owner_key == owner && l.method == key) {
        Remove(l);
        break;
      }
    }
    CompactIfIdle();
  }
  // Leaves every subscription of `owner`.
  void Unsubscribe(const Tracked* owner) {
    for (size_t i = 0; i < listeners_.size(); ++i)
      if (Listener& l = *listeners_[i]; !l.removed && l.owner_key == owner) Remove(l);
    CompactIfIdle();
  }
  void Unsubscribe(EventToken token) {
    for (size_t i = 0; i < listeners_.size(); ++i)
      if (Listener& l = *listeners_[i]; !l.removed && l.id == token.id) Remove(l);
    CompactIfIdle();
  }
  void Clear() {
    for (size_t i = 0; i < listeners_.size(); ++i) Remove(*listeners_[i]);
    CompactIfIdle();
  }

  // Whether any subscription's owner is still alive.
  bool HasSubscribers() const {
    for (const auto& l : listeners_)
      if (!l->removed && l->owner) return true;
    return false;
  }

  // Calls every live subscription in the order they were made.
  void Raise(Args... args) {
    ++raising_;
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      // Listeners live on the heap and are only freed outside a raise, so `l` stays valid
      // while its handler subscribes or leaves.
      Listener& l = *listeners_[i];
      if (l.removed) continue;
      if (!l.owner) {
        Remove(l);
        continue;
      }
      l.handler(args...);
    }
    --raising_;
    CompactIfIdle();
  }
  void operator()(Args... args) { Raise(args...); }

 private:
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Listener {
    uint64_t id = 0;
    Handle<Tracked> owner;
    const Tracked* owner_key = nullptr;
    std::function<void(Args...)> handler;
    MethodKey method{};
    bool has_method = false;
    bool removed = false;
  };

  // Null for no owner: such a subscription could never be called.
  Listener* Add(Tracked* owner, std::function<void(Args...)> handler) {
    if (!owner) return nullptr;
    auto& l = listeners_.emplace_back(std::make_unique<Listener>());
    l->id = next_id_++;
    l->owner = owner;
    l->owner_key = owner;
    l->handler = std::move(handler);
    return l.get();
  }
  void Remove(Listener& l) {
    if (l.removed) return;
    l.removed = true;
    ++removed_;
  }
  // Entries are freed only when no raise is walking the list.
  void CompactIfIdle() {
    if (raising_ > 0 || removed_ == 0) return;
    std::erase_if(listeners_, [](const auto& l) { return l->removed; });
    removed_ = 0;
  }

  std::vector<std::unique_ptr<Listener>> listeners_;
  uint64_t next_id_ = 1;
  int raising_ = 0;
  size_t removed_ = 0;
};

}  // namespace engine
