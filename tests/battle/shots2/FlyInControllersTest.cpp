/*
 * Checks the controllers that fly tokens and pieces along curves from a start anchor to an end
 * anchor. A bare world with a manual clock is stepped by hand, and the tokens still alive under a
 * controller show how far a burst or stream has got. Builders and anchors are assigned before the
 * first zero-length tick, and requests follow it. Bad requests are seen through the world's error
 * handler, which gathers messages in a list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/flow/BezierCruve.h"
#include "battle/flow/Bezier_Controller.h"
#include "battle/flow/Bezier_Object.h"
#include "battle/flow/SoulBezier_Ctr.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"

namespace {

// The template builder handed to the controllers. It presets a kind, so a test can tell whether a
// request replaced it (4) or left it alone (3).
engine::Object& Token(engine::World& w) {
  engine::Object& root = w.CreateObject("Token");
  root.AddComponent<BezierCruve>().Index = 3;  // a silent kind unless a request sets one
  return root;
}

class FlyInControllersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetErrorHandler([this](const std::string& e) { errors.push_back(e); });
    engine::tween::TweenSystem::Of(world);
    start = &world.CreateObject("Start");
    start->SetPosition({0.0f, -3.0f, 0.0f});
    end = &world.CreateObject("End");
    end->SetPosition({4.0f, 8.0f, 0.0f});
  }

  // Counts by component beneath the holder, so it relies on the controllers parenting their tokens
  // to themselves. A landed token drops out of the count because it is destroyed.
  int Tokens(const engine::Object& holder) const {
    std::vector<BezierCruve*> tokens;
    holder.GetComponentsInChildren(tokens, true);
    return static_cast<int>(tokens.size());
  }
  void Run(float seconds, float frame = 1.0f / 60.0f) {
    // The last frame is cut to what remains, so the total matches the time asked for. A remainder
    // of 1e-5 s or less is taken as rounding error and gets no frame of its own.
    for (; seconds > 1e-5f; seconds -= frame) world.Tick(std::min(seconds, frame));
  }

  static constexpr float kShort = 1.0f / 128.0f;  // frames exact in binary
  engine::ManualClock clock;
  engine::World world{clock, 5};
  std::vector<std::string> errors;
  engine::Object* start = nullptr;
  engine::Object* end = nullptr;
};

TEST_F(FlyInControllersTest, ABurstPopsItsTokensAndEveryOneLandsInItsCounter) {
  engine::Object& holder = world.CreateObject("Bezier_Controller");
  auto& bursts = holder.AddComponent<Bezier_Controller>();
  bursts.Pre_Bezier = {Token, Token, Token, Token, Token};
  bursts.Start_Pos = {start};
  bursts.End_Pos = {end, end, end, end, end};
  world.Tick(0.0);

  bursts.StartBezier(1, 0, 1, true);
  EXPECT_EQ(Tokens(holder), 1);
  // This request adds twenty tokens to the one already there, hence 21.
  bursts.StartBezier_One(4, 0, 4);
  EXPECT_EQ(Tokens(holder), 21);
  std::vector<BezierCruve*> tokens;
  holder.GetComponentsInChildren(tokens, true);
  EXPECT_EQ(tokens[0]->Index, 3);  // keeps its template's kind
  EXPECT_EQ(tokens[1]->Index, 4);
  Run(0.2f);
  EXPECT_EQ(Tokens(holder), 21);  // still popping out (0.6 to 0.7 s)
  Run(1.1f);                      // pop, then a 0.35-s flight
  EXPECT_EQ(Tokens(holder), 0);
  EXPECT_TRUE(errors.empty());

  bursts.StartBezier(5, 0, 1, false);  // no template of that kind
  bursts.StartBezier(0, 1, 0, false);  // no such anchor
  EXPECT_EQ(errors.size(), 2u);
  world.Tick(1.0f / 60.0f);
  EXPECT_EQ(Tokens(holder), 0);
}

TEST_F(FlyInControllersTest, ADelayedBurstWaitsItsDelayAndACountOfNoneMakesNothing) {
  engine::Object& holder = world.CreateObject("Bezier_Controller");
  auto& bursts = holder.AddComponent<Bezier_Controller>();
  bursts.Pre_Bezier = {Token, Token, Token, Token, Token};
  bursts.Start_Pos = {start};
  bursts.End_Pos = {end, end, end, end, end};
  world.Tick(0.0);
  // The fourth argument is the count and the fifth the delay: the first call asks for no tokens at
  // once, the second for five after half a second. The checks at 0.48 s and 0.53 s stand on either
  // side of that delay.
  bursts.Start_PopBezier(0, 0, 0, 0, 0.0f);
  bursts.Start_PopBezier(2, 0, 2, 5, 0.5f);
  Run(0.48f);
  EXPECT_EQ(Tokens(holder), 0);
  Run(0.05f);
  EXPECT_EQ(Tokens(holder), 5);
}

TEST_F(FlyInControllersTest, TheSoulStreamSendsFifteenTokensOneEveryFiftiethOfASecond) {
  engine::Object& holder = world.CreateObject("SoulBezier_Ctr");
  auto& stream = holder.AddComponent<SoulBezier_Ctr>();
  stream.Pre_Bezier = Token;
  stream.Tr_Start = start;
  stream.Tr_End = end;
  world.Tick(0.0);
  stream.StartBezier();
  EXPECT_EQ(Tokens(holder), 1);
  // The first token leaves with the call itself and three more follow within 0.2 s.
  Run(0.2f, kShort);
  EXPECT_EQ(Tokens(holder), 4);  // one every 0.05 s, none landed yet
  Run(1.0f, kShort);
  EXPECT_EQ(Tokens(holder), 0);
}

TEST_F(FlyInControllersTest, APieceArrivesOnItsEndAnchorAndStopsThereWhateverTheFrameLength) {
  for (int path : {0, 1}) {
    SCOPED_TRACE(path);
    engine::Object& piece = world.CreateObject("Piece");
    auto& glide = piece.AddComponent<Bezier_Object>();
    world.Tick(0.0);
    // The arrive time is 0.1 s. The ticks below bring the piece to 0.06 s, still under way, then
    // to 0.14 s, already arrived. Only path 1 asks to be destroyed at the end.
    glide.StartBezier(start, end, path, 0.1f, path == 1);
    world.Tick(0.06f);
    EXPECT_NE(piece.Position(), end->Position());
    world.Tick(0.08f);  // past the arrive time: the curve is held at its end, not run past it
    EXPECT_EQ(piece.Position(), end->Position());
    world.Tick(0.05f);
    EXPECT_EQ(piece.Position(), end->Position());
    // A handle is used because the next tick may destroy the piece, after which the reference
    // could not be read. The total then is 0.25 s, or 0.11 s after the tick that arrived.
    const engine::Handle<engine::Object> kept(&piece);
    world.Tick(0.06f);
    EXPECT_EQ(static_cast<bool>(kept), path == 0);  // with destroy, gone 0.1 s after arriving
  }
}

}  // namespace
