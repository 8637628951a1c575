// The part-selection popup: a masked vertical list of the five parts, each its land in a gold
// frame with its name, star total and lock.
#include "lobby/map/StageSelect_pop_View.h"

#include "engine/ui/kit/Popup.h"
#include "lobby/Main_Manager.h"
#include "lobby/map/Map_View_Parts.h"
#include "lobby/map/StageSelect_pop.h"

namespace theme = engine::theme;
namespace kit = engine::kit;
using map_view::Caption;
using map_view::Node;
using map_view::Picture;
using map_view::Word;

namespace {

constexpr glm::vec2 kFrame{960.0f, 1640.0f};
constexpr glm::vec2 kView{900.0f, 1400.0f};
constexpr float kEntry = 560.0f;  // list distance between two parts
constexpr glm::vec2 kLand{600.0f, 420.0f};
constexpr glm::vec2 kLandFrame{660.0f, 480.0f};
constexpr float kTopRoom = 30.0f;  // above the part that rests at the top

Stage_Map& Entry(engine::Object& content, int part, float y) {
  engine::Object& entry = Node(content, "Stage_Map", {0.0f, y}, {kView.x, kEntry});
  auto& map = entry.AddComponent<Stage_Map>();
  map.Index = part;
  engine::Image& frame =
      Picture(entry, "part_Map", "lobby/map/part_frame", {0.0f, 30.0f}, kLandFrame, true);
  map.part_Map = frame.object().GetComponent<engine::RectTransform>();
  engine::Image& land =
      map_view::PictureButton(entry, "Map_Icon", "lobby/map/part_" + std::to_string(part),
                              {0.0f, 30.0f}, kLand, [&map] { map.Select_Part(); });
  map.Map_Icon = land.object().GetComponent<engine::RectTransform>();
  map.Color_Change = {&land, &frame};
  map.Part_Text_Change = &Caption(entry, {0.0f, -245.0f}, {760.0f, 64.0f}, theme::kTitle);
  engine::Object& stars = Node(entry, "Stars", {210.0f, 215.0f}, {240.0f, 70.0f});
  Picture(stars, "Back", "lobby/map/count_pill", {0.0f, 0.0f}, {240.0f, 70.0f}, true);
  Picture(stars, "Star", "battle/hud/star", {-80.0f, 2.0f}, {60.0f, 60.0f});
  map.Tx_Star = &Caption(stars, {30.0f, 0.0f}, {150.0f, 56.0f}, theme::kBody);
  // The cover sits on the land, so it shrinks and grows with it.
  engine::Image& shade = Picture(land.object(), "Lock", "lobby/map/shade", {0.0f, 0.0f},
                                 kLand - glm::vec2{20.0f}, true);
  shade.SetColor(theme::Hex(0x1A1030, 0.55f));
  engine::Object& lock = shade.object();
  Picture(lock, "Padlock", "lobby/map/lock", {0.0f, 70.0f}, {130.0f, 150.0f});
  // Large, since a locked part is always shown shrunk (never under 0.69 while in view).
  engine::Text& locked =
      Caption(lock, {0.0f, -100.0f}, {540.0f, 150.0f}, theme::kTitle, Word("Part_Locked"));
  locked.Style().wrap = true;
  map.Lock = &lock;
  return map;
}

}  // namespace

StageSelect_pop& BuildStageSelectPop(engine::Object& canvas) {
  kit::PopupParts pop = kit::MakePopup(canvas, kFrame, Word("PartSelect_Title"));
  auto& select = pop.popup.object().AddComponent<StageSelect_pop>();
  pop.close.button.on_click = [] {
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->StageSelectPop_Off();
  };

  engine::Object& viewport = Node(pop.frame, "Scroll", {0.0f, -60.0f}, kView);
  engine::Object& content = viewport.world().CreateObject("Scroll_Panel", &viewport);
  // A part rests at the top of the view; room below part 5 lets it rest there too.
  const float pad = kTopRoom;
  auto& panel = content.AddComponent<engine::RectTransform>()
                    .Anchor({0.5f, 1.0f})
                    .Pivot({0.5f, 1.0f})
                    .Size({kView.x, kView.y + kEntry * 4.0f});
  auto& view = engine::ScrollView::Add(viewport, panel);
  view.horizontal = false;
  select.scroll_rect = &view;
  select.Scroll_Panel = &panel;
  select.itemStartY = 0.0f;
  select.offest = kEntry;
  for (int part = 1; part <= 5; ++part)
    select.Map_List.emplace_back(
        &Entry(content, part, -(pad + kEntry * (part - 0.5f)) + panel.size.y * 0.5f));
  return select;
}
