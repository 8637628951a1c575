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
const engine::Object* ChildNamed(const engine::Object& row, const std::string& name) {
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

// A star reward's amount stands under its circle with a gap a reader can see, off the gauge
// and off its neighbours' amounts; under the gauge each milestone shows the stars it needs, at
// its column, clear of the slots, the amounts and the star that rides the gauge.
TEST_F(RewardRowsLayout, StarRewardCountsAndThresholdsStandClearOfEachOther) {
  constexpr float kMinGap = 10.0f;  // canvas pixels between a circle's rim and its amount
  Build();
  hub->StarAchive_Pop_On();
  Frames(1.0);
  Stage_Achive* track = hub->Star_Achive.Get();
  ASSERT_TRUE(track && track->Star_Gage && track->Star_Icon);
  const Box gauge = BoxOf(*track->Star_Gage);
  // The riding star at its widest: standing on the gauge, anywhere along it.
  Box marker = BoxOf(*track->Star_Icon);
  marker.lo.x = gauge.lo.x - (marker.hi.x - marker.lo.x);
  marker.hi.x = gauge.hi.x + (marker.hi.x - marker.lo.x);
  std::vector<Box> taken;  // every circle and amount
  for (const auto* list : {&track->Item_Normal_Achive, &track->Item_VIP_Achive}) {
    std::vector<Box> counts;
    for (const auto& handle : *list) {
      const Star_Item* slot = handle.Get();
      ASSERT_TRUE(slot && slot->Tx_Count);
      SCOPED_TRACE(testing::Message() << slot->Index << (slot->VIP ? " vip" : ""));
      const Box circle = BoxOf(slot->object());
      ASSERT_GT(circle.hi.y - circle.lo.y, 90.0f);
      const Box count = BoxOf(slot->Tx_Count->object());
      EXPECT_LE(count.hi.y, circle.lo.y - kMinGap);
      EXPECT_FALSE(count.Overlaps(gauge));
      EXPECT_FALSE(count.Overlaps(marker));
      if (!counts.empty()) EXPECT_FALSE(count.Overlaps(counts.back()));
      counts.push_back(count);
      taken.push_back(circle);
      taken.push_back(count);
    }
  }
  for (int i = 0; i < Stage_Achive::kMilestones; ++i) {
    SCOPED_TRACE(i);
    const engine::Object* need = ChildNamed(track->object(), "Star_Need_" + std::to_string(i));
    ASSERT_TRUE(need);
    std::vector<const engine::Text*> labels;
    need->GetComponentsInChildren(labels, true);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->GetText(), std::to_string(Stage_Achive::kStarsPerMilestone * (i + 1)));
    const Box need_box = BoxOf(*need);
    const Box column = BoxOf(track->Item_Normal_Achive[size_t(i)].Get()->object());
    EXPECT_NEAR((need_box.lo.x + need_box.hi.x) / 2.0f, (column.lo.x + column.hi.x) / 2.0f, 1.0f);
    EXPECT_FALSE(need_box.Overlaps(gauge));
    EXPECT_FALSE(need_box.Overlaps(marker));
    for (const Box& box : taken) EXPECT_FALSE(need_box.Overlaps(box));
  }
}

}  // namespace
