#include "engine/ui/Contrast.h"

#include <gtest/gtest.h>

#include "engine/ui/Theme.h"

namespace engine {
namespace {

namespace theme = engine::theme;

TEST(ContrastTest, RatiosFollowTheGuidelinesReferencePairs) {
  struct Case {
    unsigned a, b;
    float ratio;
  };
  // Black on white is the largest ratio; #767676 is the lightest grey that passes on white,
  // #777777 the darkest that fails.
  const Case cases[] = {{0x000000, 0xFFFFFF, 21.0f},
                        {0xFFFFFF, 0xFFFFFF, 1.0f},
                        {0x767676, 0xFFFFFF, 4.54f},
                        {0x777777, 0xFFFFFF, 4.48f},
                        {0xFF0000, 0x000000, 5.25f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(ContrastRatio(theme::Hex(c.a), theme::Hex(c.b)), c.ratio, 0.01f) << std::hex << c.a;
    EXPECT_NEAR(ContrastRatio(theme::Hex(c.b), theme::Hex(c.a)), c.ratio, 0.01f) << std::hex << c.a;
  }
  EXPECT_LT(ContrastRatio(theme::Hex(0x777777), theme::Hex(0xFFFFFF)), kReadableContrast);
}

TEST(ContrastTest, HalfSeenColoursAreWeighedAsTheyShow) {
  const Color half_white = theme::Hex(0xFFFFFF, 0.5f);
  const Color seen = Over(half_white, theme::Hex(0x000000));
  EXPECT_NEAR(seen.r, 0.5f, 1e-6f);
  EXPECT_EQ(seen.a, 1.0f);
  // White at a tenth of its strength on black is barely there.
  EXPECT_LT(TextContrast(theme::Hex(0xFFFFFF, 0.1f), theme::Hex(0x000000), 0.0f, {}), 1.5f);
}

TEST(ContrastTest, AnOutlineReadsOnlyWhenItStandsApartAndIsThickEnough) {
  const Color dark_card = theme::Hex(0x241B45);
  // Dark letters edged in dark ink on a dark card: nothing stands apart.
  EXPECT_LT(TextContrast(theme::kTextDark, dark_card, 4.0f, theme::kInk), kReadableContrast);
  // Light letters edged in ink read on a light panel by their edge, and on a dark one anyway.
  EXPECT_GE(TextContrast(theme::kTextLight, theme::kCream, 4.0f, theme::kInk), kReadableContrast);
  EXPECT_GE(TextContrast(theme::kTextLight, dark_card, 4.0f, theme::kInk), kReadableContrast);
  // A hairline does not carry the letters.
  EXPECT_LT(TextContrast(theme::kTextLight, theme::kCream, 1.0f, theme::kInk), kReadableContrast);
}

}  // namespace
}  // namespace engine
