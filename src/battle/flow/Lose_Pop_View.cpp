// The lose popup: the wave reached, the consolation gold, restart and home.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Lose_Pop.h"
#include "battle/flow/Pop_ScaleIn.h"
#include "engine/ui/Button.h"

namespace theme = engine::theme;
namespace kit = engine::kit;

namespace {
constexpr glm::vec2 kFrameSize{900.0f, 900.0f};
}  // namespace

// Builds the popup under the canvas and returns the Lose_Pop component on its root, which
// LosePop_On later looks up to fill in the result.
Lose_Pop& BuildLosePop(engine::Object& canvas, Ingame_Manager& hub) {
  kit::PopupParts pop = kit::MakePopup(canvas, kFrameSize, hud::Word("Battle_Lose"));
  // The close button is hidden, which leaves restart and home as the buttons on this popup.
  pop.close.object.SetActive(false);
  engine::Object& root = pop.popup.object();
  root.AddComponent<Pop_ScaleIn>();
  auto& lose = root.AddComponent<Lose_Pop>();
  hud::Picture(pop.frame, "Keep", "battle/flow/goal_keep", {0.0f, 170.0f}, {200.0f, 200.0f})
      .SetColor(theme::Hex(0xB9A8C8));
  // The component keeps handles to the captions made here, and Lose_Result writes through them. A
  // caption that is not assigned would simply stay unfilled.
  lose.Tx_Wave = &hud::Caption(pop.frame, {0.0f, 20.0f}, {700.0f, 80.0f}, theme::kTitle);
  engine::Object& row = hud::Node(pop.frame, "Gold", {0.0f, -110.0f}, {520.0f, 110.0f});
  hud::Picture(row, "Back", "battle/hud/hud_bar", {}, {520.0f, 110.0f}, true);
  hud::Picture(row, "Icon", "battle/hud/coin", {-180.0f, 0.0f}, {80.0f, 80.0f});
  // "x0" stands until Lose_Result writes the real amount.
  lose.Tx_Gold = &hud::Caption(row, {50.0f, 0.0f}, {320.0f, 80.0f}, theme::kTitle, "x0");
  lose.Tx_Gold->SetColor(theme::kGold);
  kit::ButtonParts restart =
      kit::MakeButton(pop.frame, kit::ButtonStyle::kSecondary, {-200.0f, -310.0f}, {340.0f, 130.0f},
                      hud::Word("Battle_Restart"));
  // The hub is captured by reference, so it must outlive the button. In a league battle
  // ReStart_Game returns at once and the popup stays.
  restart.button.on_click = [&hub] { hub.ReStart_Game(); };
  kit::ButtonParts home = kit::MakeButton(pop.frame, kit::ButtonStyle::kPrimary, {200.0f, -310.0f},
                                          {340.0f, 130.0f}, hud::Word("Battle_Home"));
  home.button.on_click = [&hub] { hub.Scene_Home(); };
  return lose;
}
