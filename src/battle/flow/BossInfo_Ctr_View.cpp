// The boss column at the right edge of the field, and the template of one icon: the boss's face
// in a crowned frame, with a bubble to its left.
#include "battle/bosses/Boss_Catalog.h"
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/BossInfo_Ctr.h"
#include "battle/flow/Boss_Alarm.h"
#include "battle/flow/Boss_Icon.h"
#include "battle/flow/Hud_Parts.h"
#include "engine/ui/Button.h"

namespace theme = engine::theme;

namespace {
// Where the column hangs on the canvas; SetLineUp counts each icon's y down from here.
constexpr glm::vec2 kColumnAt{470.0f, 470.0f};
constexpr glm::vec2 kIconSize{96.0f, 96.0f};

// Serves as Pre_Icon, so it runs once for each boss that arrives. It leaves Ctr, the boss index
// and the description unset: CreateIcon and SetIcon fill those in, and SetIcon also replaces the
// placeholder face.
engine::Object& BuildIcon(engine::Object& column) {
  engine::Object& o = hud::Node(column, "Boss_Icon", {}, kIconSize);
  auto& frame = o.AddComponent<engine::Image>();
  frame.SetSprite(hud::Art("battle/hud/boss_frame"));
  // The button shares this object and uses the frame as its graphic, so the frame has to catch the
  // tap.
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
  // The text box is 50 narrower and 34 lower than the 540 by 150 bubble, which leaves a margin for
  // the wrapped description.
  icon.Tx_Info = &engine::kit::Label(bubble.object(), {}, {490.0f, 116.0f}, "", body);
  // Bubble_On toggles, so the bubble has to start hidden or the first call would close it instead
  // of opening it.
  bubble.object().SetActive(false);
  return o;
}

// The boss call: a red frame round the screen and a ribbon across its middle with the
// boss's face in its crowned frame, its name and its skill.
Boss_Alarm& BuildAlarm(engine::Object& canvas) {
  constexpr glm::vec2 kRibbonAt{0.0f, 40.0f};
  constexpr glm::vec2 kRibbonSize{1180.0f, 250.0f};
  constexpr glm::vec2 kFaceAt{-330.0f, 0.0f};
  constexpr glm::vec2 kFaceSize{190.0f, 190.0f};
  engine::Object& o = engine::kit::Stretched(canvas, "Boss_Alarm");
  auto& alarm = o.AddComponent<Boss_Alarm>();

  engine::Object& edge = engine::kit::Stretched(o, "Edge");
  auto& frame = edge.AddComponent<engine::Image>();
  frame.SetSprite(hud::Art("battle/hud/alarm_edge"));
  frame.SetType(engine::Image::Type::kSliced);
  frame.SetRaycastTarget(false);
  // Starts fully transparent. Cor_Announce rewrites only the alpha, so the white set here stays
  // and the sprite shows in its own colours.
  frame.SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  edge.SetActive(false);
  alarm.Edge = &frame;

  // The face and both captions are built as children of the ribbon, so moving its x alone carries
  // them along. Its y of 40 is never touched by the sweep.
  engine::Image& ribbon =
      hud::Picture(o, "Ribbon", "battle/hud/alarm_ribbon", kRibbonAt, kRibbonSize);
  engine::Image& face =
      hud::Picture(ribbon.object(), "Face", "battle/hud/boss_frame", kFaceAt, kFaceSize);
  alarm.Icon = &hud::Picture(face.object(), "Icon", "battle/monsters/boss_front", {0.0f, -4.0f},
                             {124.0f, 124.0f});
  alarm.Tx_Name = &hud::Caption(ribbon.object(), {90.0f, 26.0f}, {600.0f, 80.0f}, theme::kTitle);
  alarm.Tx_Skill = &hud::Caption(ribbon.object(), {90.0f, -46.0f}, {600.0f, 50.0f}, theme::kBody);
  alarm.Tx_Skill->SetColor({1.0f, 0.86f, 0.45f, 1.0f});
  alarm.Ribbon = &ribbon.object();
  // Only the edge and the ribbon are switched off; the object holding Boss_Alarm stays active,
  // ready for Announce to start its routine.
  ribbon.object().SetActive(false);
  return alarm;
}
}  // namespace

BossInfo_Ctr& BuildBossColumn(engine::Object& canvas) {
  // With a height of zero the column's top, middle and bottom are one line, so icon offsets are
  // measured from the same place whichever of them an icon is anchored to.
  engine::Object& o = hud::Node(canvas, "BossInfo", kColumnAt, {kIconSize.x, 0.0f});
  auto& column = o.AddComponent<BossInfo_Ctr>();
  column.Sp_BossIcon_List = StageBossIcons();
  column.Pre_Icon = BuildIcon;
  // Built under the canvas rather than under the column, because its parts stretch over the whole
  // screen.
  column.Alarm = &BuildAlarm(canvas);
  return column;
}
