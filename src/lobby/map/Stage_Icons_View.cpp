#include "lobby/map/Stage_Icons_View.h"

#include <array>
#include <cmath>

#include "lobby/map/Map_View_Parts.h"

namespace theme = engine::theme;
using map_view::Caption;
using map_view::Node;
using map_view::Picture;

namespace {

constexpr glm::vec2 kNode{170.0f, 170.0f};
constexpr glm::vec2 kSpecialNode{150.0f, 150.0f};
// The road of stages 1 to 10: four along the bottom, three back, three forward.
constexpr std::array<glm::vec2, 10> kNormalAt = {{{-390, -400},
                                                  {-130, -400},
                                                  {130, -400},
                                                  {390, -400},
                                                  {260, -140},
                                                  {0, -140},
                                                  {-260, -140},
                                                  {-260, 120},
                                                  {0, 120},
                                                  {260, 120}}};
constexpr float kSpecialY = 390.0f;
constexpr float kSpecialStep = 200.0f;
constexpr int kDotsBetween = 3;

// How many players have cleared the stage, above its icon on a dark pill: the word the stage
// popup gives the same count, then the count, so the number says what it counts. A story
// stage counts only its three-star wins and says so; a special stage's one star is its clear.
// The story stages stand further apart, so their pill has room for the longer word.
engine::Text& ClearCount(engine::Object& icon, float y, const char* word, float word_width) {
  const float width = word_width + 72.0f;
  engine::Object& pill =
      Picture(icon, "Count", "lobby/map/count_pill", {0.0f, y}, {width, 46.0f}, true).object();
  // The map is drawn smaller than the canvas, so these take the caption size, not the least.
  Caption(pill, {-width * 0.5f + 6.0f + word_width * 0.5f, 0.0f}, {word_width, 40.0f},
          theme::kCaption, map_view::Word(word))
      .object()
      .SetName("Cleared_By");
  engine::Text& count =
      Caption(pill, {width * 0.5f - 36.0f, 0.0f}, {58.0f, 40.0f}, theme::kCaption);
  return count;
}

engine::Object& LockCover(engine::Object& icon, glm::vec2 size) {
  engine::Object& hide =
      Picture(icon, "Hide", "lobby/map/node_locked", {0.0f, 0.0f}, size).object();
  Picture(hide, "Lock", "lobby/map/lock", {0.0f, 4.0f}, size * 0.45f);
  return hide;
}

}  // namespace

Stage_Icons BuildStageIcons(engine::Object& parent) {
  Stage_Icons icons;
  // Dots along the road first, so the icons are drawn over them; the road turns between rows
  // behind the icons.
  for (size_t i = 0; i + 1 < kNormalAt.size(); ++i) {
    if (kNormalAt[i].y != kNormalAt[i + 1].y) continue;
    for (int d = 1; d <= kDotsBetween; ++d) {
      const float t = static_cast<float>(d) / (kDotsBetween + 1);
      Picture(parent, "Road", "lobby/map/path_dot",
              kNormalAt[i] + (kNormalAt[i + 1] - kNormalAt[i]) * t, {30.0f, 30.0f});
    }
  }

  for (int n = 1; n <= 10; ++n) {
    engine::Image& button = map_view::PictureButton(parent, "Stage_Normal", "lobby/map/node_normal",
                                                    kNormalAt[n - 1], kNode, {});
    engine::Object* icon_object = &button.object();
    Stage_Normal* icon = &icon_object->AddComponent<Stage_Normal>();
    icon->Idx = n;
    button.object().GetComponent<engine::Button>()->on_click = [icon] { icon->Scene_Ingame(); };
    Caption(*icon_object, {0.0f, 8.0f}, {120.0f, 80.0f}, theme::kTitle, std::to_string(n));
    engine::Object& empty = Node(*icon_object, "Star_Empty", {0.0f, -80.0f}, {180.0f, 60.0f});
    // The earned stars have a layer of their own over the slots: the pop reorders them among
    // themselves, and a star put first must not slip under the dark slots.
    engine::Object& earned = Node(*icon_object, "Stars", {0.0f, 0.0f}, kNode);
    for (int s = 0; s < 3; ++s) {
      const glm::vec2 at{(static_cast<float>(s) - 1.0f) * 54.0f, s == 1 ? -86.0f : -76.0f};
      Picture(empty, "Slot", "battle/hud/star_slot", at - glm::vec2{0.0f, -80.0f}, {56.0f, 56.0f});
      icon->Star_Clear[s] =
          &Picture(earned, "Star", "battle/hud/star", at, {56.0f, 56.0f}).object();
    }
    icon->Star_Empty = &empty;
    icon->Hide = &LockCover(*icon_object, kNode);
    icon->Emergency =
        &Picture(*icon_object, "Emergency", "lobby/map/emergency", {62.0f, 62.0f}, {64.0f, 64.0f})
             .object();
    icon->Emergency->SetActive(false);
    icon->Tx_Clear_Count = &ClearCount(*icon_object, 118.0f, "Stage_Clears_3Star", 168.0f);
    icons.Normal.emplace_back(icon);
  }

  for (int n = 11; n <= 15; ++n) {
    const glm::vec2 at{(static_cast<float>(n) - 13.0f) * kSpecialStep, kSpecialY};
    engine::Image& button = map_view::PictureButton(parent, "Stage_Special",
                                                    "lobby/map/node_special", at, kSpecialNode, {});
    auto& icon = button.object().AddComponent<Stage_Special>();
    icon.Idx = n;
    button.object().GetComponent<engine::Button>()->on_click = [&icon] { icon.Scene_Ingame(); };
    Caption(button.object(), {0.0f, 6.0f}, {110.0f, 70.0f}, theme::kButton, std::to_string(n));
    icon.Star_Empty = &Picture(button.object(), "Star_Empty", "battle/hud/star_slot",
                               {0.0f, -72.0f}, {54.0f, 54.0f})
                           .object();
    icon.Star_Clear =
        &Picture(button.object(), "Star", "battle/hud/star", {0.0f, -72.0f}, {54.0f, 54.0f})
             .object();
    icon.Hide = &LockCover(button.object(), kSpecialNode);
    icon.Tx_Clear_Count = &ClearCount(button.object(), 100.0f, "Stage_Clears", 108.0f);
    icons.Special.emplace_back(&icon);
  }
  return icons;
}
