#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

class Listener : public Component {
 public:
  void OnGold(int amount) { got.push_back(amount); }
  void OnOther(int amount) { other.push_back(amount); }
  std::vector<int> got;
  std::vector<int> other;
};

class EventTest : public ::testing::Test {
 protected:
  Listener& Make() { return world.CreateObject("listener").AddComponent<Listener>(); }
  ManualClock clock;
  World world{clock};
  Event<int> gold;
};

TEST_F(EventTest, SubscriptionEndsWithItsOwner) {
  Listener& a = Make();
  Listener& b = Make();
  gold.Subscribe(&a, &Listener::OnGold);
  gold.Subscribe(&b, &Listener::OnGold);
  EXPECT_TRUE(gold.HasSubscribers());
  gold.Raise(5);
  world.Destroy(a.object());
  world.Tick(0.01);
  gold.Raise(7);  // `a` is gone; calling it would be a use after free under the sanitizer
  EXPECT_EQ(b.got, (std::vector<int>{5, 7}));
  world.Destroy(b.object());
  world.Tick(0.01);
  EXPECT_FALSE(gold.HasSubscribers());
  gold.Raise(9);
  EXPECT_FALSE(gold.Subscribe(nullptr, [](int) {}));
}

TEST_F(EventTest, LeavingByMethodOwnerOrToken) {
  Listener& a = Make();
  gold.Subscribe(&a, &Listener::OnGold);
  gold.Subscribe(&a, &Listener::OnGold);
  gold.Subscribe(&a, &Listener::OnOther);
  EventToken token = gold.Subscribe(&a, [&a](int v) { a.other.push_back(-v); });
  gold.Unsubscribe(&a, &Listener::OnGold);  // one of the two, as `-=` does
  gold.Unsubscribe(token);
  gold.Raise(1);
  EXPECT_EQ(a.got, (std::vector<int>{1}));
  EXPECT_EQ(a.other, (std::vector<int>{1}));
  gold.Unsubscribe(&a);
  EXPECT_FALSE(gold.HasSubscribers());
  gold.Raise(2);
  EXPECT_EQ(a.got, (std::vector<int>{1}));
}

TEST_F(EventTest, ListenersJoinAndLeaveDuringARaise) {
  Listener& a = Make();
  Listener& b = Make();
  Listener& c = Make();
  std::vector<std::string> calls;
  // a leaves itself and drops c, which comes later in the list; b adds a new listener and raises
  // the event again once.
  gold.Subscribe(&a, [&](int v) {
    calls.push_back("a" + std::to_string(v));
    gold.Unsubscribe(&a);
    gold.Unsubscribe(&c);
  });
  bool nested = false;
  gold.Subscribe(&b, [&](int v) {
    calls.push_back("b" + std::to_string(v));
    if (nested) return;
    nested = true;
    gold.Subscribe(&c, [&](int w) { calls.push_back("new" + std::to_string(w)); });
    gold.Raise(v + 10);
  });
  gold.Subscribe(&c, [&](int v) { calls.push_back("c" + std::to_string(v)); });
  gold.Raise(1);
  // The nested raise runs b again and the new listener; the dropped c is never called.
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b11", "new11"}));
  calls.clear();
  gold.Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"b2", "new2"}));
}

}  // namespace
}  // namespace engine
