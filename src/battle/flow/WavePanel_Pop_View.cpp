// The wave banner and the wave-clear banner: a ribbon across the field for a moment.
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/WavePanel_Pop.h"

namespace theme = engine::theme;

namespace {
constexpr glm::vec2 kAt{0.0f, 260.0f};
constexpr glm::vec2 kSize{900.0f, 250.0f};
}  // namespace

// Both banners use the same component: the clear one wires only Tx_Bonus, the wave one only
// Tx_StageName and Tx_WaveCount. Labels left null are skipped when the component writes its texts.
WavePanel_Pop& BuildWavePanel(engine::Object& canvas, bool clear) {
  engine::Object& o = hud::Node(canvas, clear ? "WaveClear_Pop" : "Wave_Pop", kAt, kSize);
  hud::Picture(o, "Ribbon", "battle/hud/ribbon", {}, kSize, true);
  auto& banner = o.AddComponent<WavePanel_Pop>();
  if (clear) {
    // This title is fixed text that the component does not rewrite, so no handle to it is kept.
    engine::Text& title =
        hud::Caption(o, {0.0f, 40.0f}, {700.0f, 90.0f}, theme::kHeadline, hud::Word("Wave_Clear"));
    title.SetColor(theme::kGold);
    banner.Tx_Bonus = &hud::Caption(o, {0.0f, -46.0f}, {700.0f, 60.0f}, theme::kBody);
  } else {
    banner.Tx_StageName = &hud::Caption(o, {0.0f, 46.0f}, {700.0f, 56.0f}, theme::kBody);
    banner.Tx_WaveCount = &hud::Caption(o, {0.0f, -30.0f}, {700.0f, 96.0f}, theme::kHeadline);
    banner.Tx_WaveCount->SetColor(theme::kGold);
  }
  // Starts hidden; the component's timer only hides the banner, so showing it means activating
  // this object.
  o.SetActive(false);
  return banner;
}
