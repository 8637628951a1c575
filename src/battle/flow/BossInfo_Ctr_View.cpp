// The boss column at the right edge of the field, and the template of one icon: the boss's face
// in a crowned frame, with a bubble to its left.
#include "battle/bosses/Boss_Catalog.h"
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/BossInfo_Ctr.h"
#include "battle/flow/Boss_Icon.h"
#include "battle/flow/Hud_Parts.h"
#include "engine/ui/Button.h"

namespace theme = engine::theme;

namespace {
constexpr glm::vec2 kColumnAt{470.0f, 470.0f};
constexpr glm::vec2 kIconSize{96.0f, 96.0f};

engine::Object& BuildIcon(engine::Object& column) {
  engine::Object& o = hud::Node(column, "Boss_Icon", {}, kIconSize);
  auto& frame = o.AddComponent<engine::Image>();
  frame.SetSprite(hud::Art("battle/hud/boss_frame"));
  frame.SetRaycastTarget(true);
  auto& button = o.AddComponent<engine::Button>();
  button.SetTargetGraphic(&frame);
  auto& icon = o.AddComponent<Boss_Icon>();
  icon.Btn_Icon = &button;
  icon.Icon = &hud::Picture(o, "Icon", "battle/monsters/boss_front", {0, -2}, {62.0f, 62.0f});
  engine::Image& bubble =
      hud::Picture(o, "Bubble", "battle/hud/bubble", {-330.0f, 0.0f}, {540.0f, 150.0f}, true);
  icon.Bubble = &bubble.object();
  engine::kit::LabelOptions body;
  body.size = theme::kCaption;
  body.color = theme::kTextDark;
  body.outline = false;
  body.wrap = true;
  icon.Tx_Info = &engine::kit::Label(bubble.object(), {}, {490.0f, 116.0f}, "", body);
  bubble.object().SetActive(false);
  return o;
}
}  // namespace

BossInfo_Ctr& BuildBossColumn(engine::Object& canvas) {
  engine::Object& o = hud::Node(canvas, "BossInfo", kColumnAt, {kIconSize.x, 0.0f});
  auto& column = o.AddComponent<BossInfo_Ctr>();
  column.Sp_BossIcon_List = StageBossIcons();
  column.Pre_Icon = BuildIcon;
  return column;
}
