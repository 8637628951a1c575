// The stars a win earned pop in on the stage map of the lobby the player comes home to, and
// stay there.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Graphic.h"
#include "lobby/LobbyFixture.h"
#include "lobby/map/Stage_Normal.h"
#include "lobby/pages/Title.h"

namespace {

// Every object under `root` in the order they are drawn.
void DrawOrder(const engine::Object& root, std::vector<const engine::Object*>& out) {
  out.push_back(&root);
  for (const engine::Object* child : root.Children()) DrawOrder(*child, out);
}

int Drawn(const std::vector<const engine::Object*>& order, const engine::Object* o) {
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] == o) return static_cast<int>(i);
  return -1;
}

class Stage_StarsTest : public LobbyFixture {};

TEST_F(Stage_StarsTest, StarsJustWonPopInAndStayDrawnOverTheirSlots) {
  // Stage 1-1 won with three stars: what the win popup leaves for the lobby.
  player->SelectPart = 1;
  player->Stage_Star[0].Stars[0] = 3;
  auto& prefs = platform::Preferences::Instance();
  prefs.SetInt("ClearPart", 1);
  prefs.SetInt("ClearStage", 1);
  prefs.SetInt("ClearStar", 3);
  Build();
  EXPECT_EQ(prefs.GetInt("ClearStage", -1), -1);  // the pop is used up by this lobby

  Stage_Normal& icon = *hub->Title->NormalStage_List[0];
  Frames(3.0);  // past the last star's landing
  std::vector<const engine::Object*> order;
  DrawOrder(icon.object(), order);
  for (const auto& handle : icon.Star_Clear) {
    const engine::Object* star = handle.Get();
    ASSERT_TRUE(star);
    EXPECT_TRUE(star->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(star->GetComponent<engine::Graphic>()->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(star->LocalScale().x, 1.0f);
    for (const engine::Object* slot : icon.Star_Empty->Children())
      EXPECT_GT(Drawn(order, star), Drawn(order, slot)) << "a star lies under its dark slot";
  }
}

}  // namespace
