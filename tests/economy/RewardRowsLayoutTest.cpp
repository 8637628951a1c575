#include <gtest/gtest.h>

#include "../lobby/LobbyFixture.h"
#include "economy/achievements/Stage_Achive.h"
#include "economy/achievements/Star_Item.h"
#include "economy/missions/Dayily_Missions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// The canvas rectangle of an object: its lower-left and upper-right corners.
struct Box {
  glm::vec2 lo, hi;
  bool Overlaps(const Box& o) const {
    return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
  }
  bool Holds(const Box& o) const {
    return lo.x <= o.lo.x && lo.y <= o.lo.y && o.hi.x <= hi.x && o.hi.y <= hi.y;
  }
};

Box BoxOf(const engine::Object& object) {
  glm::vec2 c[4];
  object.GetComponent<engine::RectTransform>()->CanvasCorners(c);
  Box box{c[0], c[0]};
  for (const glm::vec2& p : c) {
    box.lo = glm::min(box.lo, p);
    box.hi = glm::max(box.hi, p);
  }
  return box;
}

// The direct child of that name.
const engine::Object* ChildNamed(const engine::Object& row, std::string_view name) {
  for (const engine::Object* child : row.Children())
    if (child->Name() == name) return child;
  return nullptr;
}

class RewardRowsLayout : public LobbyFixture {};

// A mission row's reward count reads inside its tile, the claim button stands clear of the
// tile, and the claimed cover hides the whole tile and button without spilling off the row.
TEST_F(RewardRowsLayout, MissionRewardsClaimAndClaimedCoverDoNotOverlap) {
  Build();
  hub->DayilyMission_Pop_On();
  Frames(1.0);  // the popup has grown to its full size
  engine::Object* popup = hub->Popup(lobby_popup::kDayilyMission);
  ASSERT_TRUE(popup);
  std::vector<Dayily_Missions*> rows;
  popup->GetComponentsInChildren(rows, true);
  ASSERT_FALSE(rows.empty());
  // Both covers shown, as a claimed and a not-yet-cleared mission show them, so that they are
  // laid out.
  for (const Dayily_Missions* row : rows) {
    ASSERT_TRUE(row->RewardGet_Hide && row->Reward_Hide);
    row->RewardGet_Hide->SetActive(true);
    row->Reward_Hide->SetActive(true);
  }
  Frame();
  for (const Dayily_Missions* row : rows) {
    SCOPED_TRACE(row->Index);
    const engine::Object& panel = row->object();
    const engine::Object* tile = ChildNamed(panel, "Reward_Tile");
    ASSERT_TRUE(tile && row->Tx_RewardCount && row->Reward_Icon);
    const Box tile_box = BoxOf(*tile);
    ASSERT_GT(tile_box.hi.y - tile_box.lo.y, 100.0f);  // drawn at full size
    const Box count = BoxOf(row->Tx_RewardCount->object());
    EXPECT_TRUE(tile_box.Holds(count));
    EXPECT_FALSE(count.Overlaps(BoxOf(row->Reward_Icon->object())));
    // The not-yet cover stands where the claim button does, so it is the button's box.
    const Box claim = BoxOf(*row->Reward_Hide);
    EXPECT_FALSE(claim.Overlaps(tile_box));
    const Box claimed = BoxOf(*row->RewardGet_Hide);
    EXPECT_TRUE(claimed.Holds(tile_box));
    EXPECT_TRUE(claimed.Holds(claim));
    EXPECT_TRUE(BoxOf(panel).Holds(claimed));
  }
}

// A star reward's count stands under its circle and off the gauge between the two rows.
TEST_F(RewardRowsLayout, StarRewardCountsStandClearOfTheirCirclesAndTheGauge) {
  Build();
  hub->StarAchive_Pop_On();
  Frames(1.0);
  Stage_Achive* track = hub->Star_Achive.Get();
  ASSERT_TRUE(track && track->Star_Gage);
  const Box gauge = BoxOf(*track->Star_Gage);
  for (const auto* list : {&track->Item_Normal_Achive, &track->Item_VIP_Achive})
    for (const auto& handle : *list) {
      const Star_Item* slot = handle.Get();
      ASSERT_TRUE(slot && slot->Tx_Count);
      SCOPED_TRACE(testing::Message() << slot->Index << (slot->VIP ? " vip" : ""));
      const Box circle = BoxOf(slot->object());
      ASSERT_GT(circle.hi.y - circle.lo.y, 90.0f);
      const Box count = BoxOf(slot->Tx_Count->object());
      EXPECT_FALSE(count.Overlaps(circle));
      EXPECT_LE(count.hi.y, circle.lo.y);
      EXPECT_FALSE(count.Overlaps(gauge));
    }
}

}  // namespace
