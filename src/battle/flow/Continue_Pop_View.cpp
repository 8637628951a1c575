// The continue offer: the countdown over the frozen battle, the player's dia, the advert and dia
// choices, and the close button that gives up.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Continue_Pop.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Pop_ScaleIn.h"
#include "engine/ui/Button.h"

namespace theme = engine::theme;
namespace kit = engine::kit;

namespace {
// The popup's frame; the offsets of the ring, texts and buttons below are laid out for this size.
constexpr glm::vec2 kFrameSize{900.0f, 1000.0f};
}  // namespace

// Builds the popup and ties its three buttons to one Continue_Pop. The countdown does not start
// here: it waits for SetCountPop.
Continue_Pop& BuildContinuePop(engine::Object& canvas) {
  kit::PopupParts pop = kit::MakePopup(canvas, kFrameSize, hud::Word("Battle_Continue"));
  engine::Object& root = pop.popup.object();
  root.AddComponent<Pop_ScaleIn>();
  auto& offer = root.AddComponent<Continue_Pop>();
  // Closing counts as giving up, the same as letting the time run out. The capture refers to the
  // component itself, not to the local name, so it stays valid after this function returns for as
  // long as the component lives.
  pop.close.button.on_click = [&offer] { offer.Continue_Skip(); };
  engine::Image& ring =
      hud::Picture(pop.frame, "Ring", "battle/hud/bubble", {0.0f, 170.0f}, {260, 260}, true);
  ring.SetColor(theme::kDusk);
  kit::LabelOptions big;
  big.size = 170.0f;
  big.color = theme::kGold;
  // SetCountPop does not write this label, so a new popup shows this text until the first step
  // writes 5. Keep it equal to kCountFrom.
  offer.Tx_Count = &kit::Label(ring.object(), {}, {220.0f, 220.0f}, "6", big);
  hud::Caption(pop.frame, {0.0f, -20.0f}, {760.0f, 60.0f}, theme::kBody,
               hud::Word("Battle_Continue_Ask"), true);
  engine::Object& dia_row = hud::Node(pop.frame, "Dia", {0.0f, -110.0f}, {300.0f, 70.0f});
  hud::Picture(dia_row, "Icon", "battle/hud/gem", {-80.0f, 0.0f}, {58.0f, 58.0f});
  // Left without text here; SetCountPop writes the player's dia into it at each opening.
  offer.Tx_DiaCount = &hud::Caption(dia_row, {30.0f, 0.0f}, {180.0f, 60.0f}, theme::kBody);
  offer.Tx_DiaCount->SetColor(theme::kDia);
  // The two choices mirror each other at x -205 and 205; at 360 wide that leaves a gap of 50
  // between them.
  kit::ButtonParts ad = kit::MakeButton(pop.frame, kit::ButtonStyle::kSecondary, {-205.0f, -330.0f},
                                        {360.0f, 150.0f}, hud::Word("Battle_Continue_Ad"));
  ad.button.on_click = [&offer] { offer.Continue_Ad(); };
  kit::ButtonParts dia = kit::MakeButton(pop.frame, kit::ButtonStyle::kPrimary, {205.0f, -330.0f},
                                         {360.0f, 150.0f}, hud::Word("Battle_Continue_Dia"));
  dia.button.on_click = [&offer] { offer.Continue_Dia(); };
  return offer;
}
