// The win popup: three star slots that the earned stars land in, the dia (first clear only) and
// gold rewards, and the restart and home buttons.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Pop_ScaleIn.h"
#include "battle/flow/WinStar.h"
#include "battle/flow/Win_Pop.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"

namespace theme = engine::theme;
namespace kit = engine::kit;

namespace {
constexpr glm::vec2 kFrameSize{900.0f, 1100.0f};
constexpr float kStarsY = 230.0f;
constexpr float kStarStep = 200.0f;
constexpr float kMiddleRise = 40.0f;
constexpr glm::vec2 kStarSize{190.0f, 190.0f};
constexpr int kSparkleOrder = 50;  // over the popup's frame and stars
constexpr uint32_t kSparkleSeed = 31;

// A reward line: its currency's icon and the amount on a dark strip.
engine::Text& RewardRow(engine::Object& parent, const char* name, float y, const char* icon,
                        engine::Color color) {
  // Icon and amount are placed relative to this row, so `y` alone moves the whole line.
  engine::Object& row = hud::Node(parent, name, {0.0f, y}, {520.0f, 110.0f});
  hud::Picture(row, "Back", "battle/hud/hud_bar", {}, {520.0f, 110.0f}, true);
  hud::Picture(row, "Icon", icon, {-180.0f, 0.0f}, {80.0f, 80.0f});
  engine::Text& amount = hud::Caption(row, {50.0f, 0.0f}, {320.0f, 80.0f}, theme::kTitle, "x0");
  amount.SetColor(color);
  return amount;
}
}  // namespace

// Builds the popup's objects and hands Win_Pop the ones it drives. The star lists are filled
// together from left to right, so one index names both a slot and its star, and Win_Pop relies on
// index 1 being the middle.
Win_Pop& BuildWinPop(engine::Object& canvas, Ingame_Manager& hub) {
  kit::PopupParts pop = kit::MakePopup(canvas, kFrameSize, hud::Word("Battle_Win"));
  // The popup is left through restart or home, so the frame's own close button is hidden.
  pop.close.object.SetActive(false);
  engine::Object& root = pop.popup.object();
  root.AddComponent<Pop_ScaleIn>();
  auto& win = root.AddComponent<Win_Pop>();
  for (int i = 0; i < 3; ++i) {
    // For i = 0, 1, 2 this gives x = -200, 0, 200; the middle one stands at y 270, the outer two
    // at 230.
    const glm::vec2 at{(static_cast<float>(i) - 1.0f) * kStarStep,
                       kStarsY + (i == 1 ? kMiddleRise : 0.0f)};
    win.Star_Base.emplace_back(
        &hud::Picture(pop.frame, "Star_Base", "battle/hud/star_slot", at, kStarSize).object());
    // Star and slot share place and size, so a star that has landed at scale 1 fills its slot.
    engine::Object& star =
        hud::Picture(pop.frame, "Star", "battle/hud/star", at, kStarSize).object();
    star.AddComponent<WinStar>();
    // Hidden until Win_Pop's star routine activates it.
    star.SetActive(false);
    win.Starts.emplace_back(&star);
  }
  // The node has no size; it only sets where the sparkles are centred, at the height of the outer
  // stars.
  engine::Object& sparkle = hud::Node(pop.frame, "Ps_Effect", {0.0f, kStarsY}, {0.0f, 0.0f});
  auto& particles = sparkle.AddComponent<engine::ParticleSystem>();
  particles.UseOwnSeed(kSparkleSeed);  // only a look: it leaves the battle's draws alone
  particles.LoadSettings("win_sparkle");
  particles.SetSprite(hud::Art("title/twinkle"));
  particles.SetSortingLayer(engine::SortingLayer::kUi);
  particles.SetOrder(kSparkleOrder);
  win.Ps_Effect = &particles;
  win.Tx_Dia = &RewardRow(pop.frame, "Dia", 0.0f, "battle/hud/gem", theme::kDia);
  // RewardRow returns the label, whose parent is the row. Hiding that parent on a replay takes the
  // strip and the icon away with the amount.
  win.Dia_obj = win.Tx_Dia->object().Parent();
  // Win_Pop does not hide the gold row, so only its label is kept.
  win.Tx_Gold = &RewardRow(pop.frame, "Gold", -130.0f, "battle/hud/coin", theme::kGold);
  // Under the rewards: the keep's life the stars were counted from.
  engine::Object& keep = hud::Node(pop.frame, "Keep", {0.0f, -252.0f}, {760.0f, 110.0f});
  // Both lines start empty and stay so in the special modes, where Win_Pop writes neither.
  win.Tx_KeepLife = &hud::Caption(keep, {0.0f, 24.0f}, {760.0f, 52.0f}, theme::kBody, "", true);
  win.Tx_KeepNeed = &hud::Caption(keep, {0.0f, -30.0f}, {760.0f, 44.0f}, theme::kCaption, "", true);
  kit::ButtonParts restart =
      kit::MakeButton(pop.frame, kit::ButtonStyle::kSecondary, {-200.0f, -400.0f}, {340.0f, 130.0f},
                      hud::Word("Battle_Restart"));
  // The hub is captured by reference here and in the home button, so it must outlive both.
  restart.button.on_click = [&hub] { hub.ReStart_Game(); };
  kit::ButtonParts home = kit::MakeButton(pop.frame, kit::ButtonStyle::kPrimary, {200.0f, -400.0f},
                                          {340.0f, 130.0f}, hud::Word("Battle_Home"));
  home.button.on_click = [&hub] { hub.Scene_Home(); };
  return win;
}
