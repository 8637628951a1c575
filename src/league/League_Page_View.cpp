#include "league/League_Page_View.h"

#include <string>

#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "league/League_Entry.h"
#include "league/League_Manager.h"
#include "league/League_Tab.h"
#include "league/League_Text.h"
#include "league/League_Timelab.h"
#include "league/League_Timelab_Map.h"
#include "league/RankEnergy_Pop.h"

namespace {

using engine::Object;
namespace theme = engine::theme;
namespace kit = engine::kit;

constexpr float kTopBarHeight = 170.0f;

engine::Sprite Art(const std::string& name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

Object& Node(Object& parent, const char* name, glm::vec2 at, glm::vec2 size,
             glm::vec2 anchor = {0.5f, 0.5f}) {
  Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().Anchor(anchor).Pivot(anchor).At(at).Size(size);
  return o;
}

engine::Image& Picture(Object& parent, const char* name, const std::string& art, glm::vec2 at,
                       glm::vec2 size) {
  Object& o = Node(parent, name, at, size);
  auto& image = o.AddComponent<engine::Image>();
  image.SetSprite(Art(art));
  return image;
}

kit::LabelOptions Dark(float size, bool wrap = false) {
  kit::LabelOptions options;
  options.size = size;
  options.color = theme::kTextDark;
  options.outline = false;
  options.wrap = wrap;
  return options;
}

kit::LabelOptions Light(float size) {
  kit::LabelOptions options;
  options.size = size;
  return options;
}

engine::Text& Words(Object& parent, glm::vec2 at, glm::vec2 size, const std::string& text,
                    const kit::LabelOptions& options) {
  return kit::Label(parent, at, size, text, options);
}

Object& Layer(Object& page, const char* name) {
  Object& layer = Node(page, name, {0.0f, 0.0f}, {1080.0f, 1920.0f});
  return layer;
}

void Ribbon(Object& page, const char* key) {
  Object& ribbon =
      Node(page, "Ribbon", {0.0f, -kTopBarHeight - 20.0f}, {640.0f, 130.0f}, {0.5f, 1.0f});
  auto& art = ribbon.AddComponent<engine::Image>();
  art.SetSprite(Art("battle/hud/ribbon"));
  art.SetType(engine::Image::Type::kSliced);
  Words(ribbon, {0.0f, 8.0f}, {520.0f, 80.0f}, LeagueText(key), Light(theme::kTitle));
}

void BuildLockView(Object& layer) {
  engine::Image& panel = kit::Panel(layer, {0.0f, 40.0f}, {820.0f, 720.0f});
  Picture(panel.object(), "Lock_Art", "league/tier_0", {0.0f, 110.0f}, {300.0f, 300.0f});
  Words(panel.object(), {0.0f, -170.0f}, {700.0f, 180.0f}, LeagueText("League_Lock_Ex"),
        Dark(theme::kBody, true));
}

RankEnergy_Pop& BuildJoinPop(Object& page, League_Tab& tab) {
  Object& root = kit::Stretched(page, "RankEnergy_Pop");
  auto& dim = root.AddComponent<engine::Image>();
  dim.SetColor(theme::kDim);
  dim.SetRaycastTarget(true);
  auto& pop = root.AddComponent<RankEnergy_Pop>();
  pop.Tab = &tab;
  engine::Image& panel = kit::Panel(root, {0.0f, 0.0f}, {860.0f, 560.0f});
  pop.Tx_PopEx =
      &Words(panel.object(), {0.0f, 90.0f}, {760.0f, 220.0f}, "", Dark(theme::kBody, true));
  kit::ButtonParts no =
      kit::MakeButton(panel.object(), kit::ButtonStyle::kSecondary, {-190.0f, -160.0f},
                      {320.0f, 130.0f}, LeagueText("Cancel_Button"));
  kit::ButtonParts yes =
      kit::MakeButton(panel.object(), kit::ButtonStyle::kPrimary, {190.0f, -160.0f},
                      {320.0f, 130.0f}, LeagueText("League_Enter"));
  engine::Handle<RankEnergy_Pop> handle(&pop);
  no.button.on_click = [handle] {
    if (handle) handle->Close();
  };
  yes.button.on_click = [handle] {
    if (handle) handle->Join();
  };
  root.SetActive(false);
  return pop;
}

// One league part's banner: its emblem, title, own rank and time; a tap offers the entry.
void BuildPartBanner(Object& parent, League_Timelab& main, RankEnergy_Pop& join, int part,
                     float y) {
  const std::string number = std::to_string(part);
  kit::ButtonParts banner =
      kit::MakeButton(parent, kit::ButtonStyle::kSecondary, {0.0f, y}, {900.0f, 230.0f});
  Object& face = banner.object;
  Picture(face, "Ig_PartSimbal", "league/part_" + number, {-330.0f, 0.0f}, {190.0f, 190.0f});
  Words(face, {-140.0f, 50.0f}, {140.0f, 50.0f}, "PART " + number, Light(theme::kCaption));
  kit::LabelOptions title = Light(theme::kButton);
  title.align = engine::TextAlign::kStart;
  Words(face, {160.0f, 50.0f}, {440.0f, 70.0f}, LeagueText("League_Timelab_Title_" + number),
        title);
  engine::Text& rank = Words(face, {-40.0f, -45.0f}, {320.0f, 56.0f}, "", Light(theme::kBody));
  engine::Text& time = Words(face, {250.0f, -45.0f}, {280.0f, 56.0f}, "", Light(theme::kBody));
  main.Tx_PartRank[static_cast<size_t>(part - 1)] = &rank;
  main.Tx_PartTime[static_cast<size_t>(part - 1)] = &time;
  engine::Handle<RankEnergy_Pop> pop(&join);
  banner.button.on_click = [pop, part] {
    if (pop) pop->SetPop(part);
  };
}

League_Timelab& BuildMainView(Object& layer, RankEnergy_Pop& join) {
  auto& main = layer.AddComponent<League_Timelab>();
  // The standing card: league name, tier badge, overall rank and best total.
  engine::Image& card = kit::Panel(layer, {0.0f, 450.0f}, {900.0f, 380.0f});
  Object& c = card.object();
  main.Tx_Name = &Words(c, {0.0f, 130.0f}, {760.0f, 70.0f}, "", Dark(theme::kTitle));
  main.Tier_Icon = &Picture(c, "Tier_Icon", "league/tier_0", {-300.0f, -40.0f}, {220.0f, 220.0f});
  main.PopNoti = &Picture(c, "PopNoti", "lobby/red_dot", {-215.0f, 50.0f}, {48.0f, 48.0f}).object();
  Words(c, {20.0f, 30.0f}, {260.0f, 50.0f}, LeagueText("Ranking_Set"), Dark(theme::kCaption));
  main.Tx_RankAll = &Words(c, {20.0f, -40.0f}, {260.0f, 90.0f}, "-", Dark(theme::kHeadline));
  Words(c, {280.0f, 30.0f}, {280.0f, 50.0f}, LeagueText("League_Best_Time"), Dark(theme::kCaption));
  main.Tx_TimeAll = &Words(c, {280.0f, -40.0f}, {280.0f, 70.0f}, "00:00:000", Dark(theme::kTitle));
  main.Title_Time =
      &Words(c, {0.0f, -140.0f}, {760.0f, 50.0f}, LeagueText("League_Title"), Dark(theme::kCaption))
           .object();
  for (int part = 1; part <= 3; ++part)
    BuildPartBanner(layer, main, join, part, 90.0f - 260.0f * static_cast<float>(part - 1));
  // The cover while the season is not running.
  Object& cover = Node(layer, "Season_Ready", {0.0f, -140.0f}, {960.0f, 820.0f});
  auto& shade = cover.AddComponent<engine::Image>();
  shade.SetColor(theme::kDim);
  shade.SetRaycastTarget(true);
  engine::Image& sign = kit::Panel(cover, {0.0f, 0.0f}, {760.0f, 360.0f});
  main.Tx_Ready_Title =
      &Words(sign.object(), {0.0f, 70.0f}, {680.0f, 80.0f}, "", Dark(theme::kTitle));
  main.Tx_Ready_s =
      &Words(sign.object(), {0.0f, -60.0f}, {680.0f, 140.0f}, "", Dark(theme::kBody, true));
  main.Season_Ready.emplace_back(&cover);
  return main;
}

League_Timelab_Map& BuildMapView(Object& layer, League_Tab& tab) {
  auto& map = layer.AddComponent<League_Timelab_Map>();
  map.Tab = &tab;
  engine::Image& panel = kit::Panel(layer, {0.0f, 60.0f}, {900.0f, 1180.0f});
  Object& p = panel.object();
  map.Ig_PartSimbal =
      &Picture(p, "Ig_PartSimbal", "league/part_1", {0.0f, 380.0f}, {300.0f, 300.0f});
  map.Tx_Title = &Words(p, {0.0f, 180.0f}, {800.0f, 80.0f}, "", Dark(theme::kTitle));
  map.Tx_PartEx = &Words(p, {0.0f, 80.0f}, {780.0f, 110.0f}, "", Dark(theme::kBody, true));
  Words(p, {0.0f, -30.0f}, {600.0f, 50.0f}, LeagueText("League_My_Record"), Dark(theme::kCaption));
  map.Tx_CurrentRecord =
      &Words(p, {0.0f, -100.0f}, {600.0f, 90.0f}, "00:00:000", Dark(theme::kHeadline));
  map.Tx_Noti = &Words(p, {0.0f, -220.0f}, {780.0f, 120.0f}, "", Dark(theme::kCaption, true));
  kit::ButtonParts play = kit::MakeButton(p, kit::ButtonStyle::kPrimary, {160.0f, -430.0f},
                                          {420.0f, 150.0f}, LeagueText("League_Play"));
  engine::Handle<League_Timelab_Map> handle(&map);
  play.button.on_click = [handle] {
    if (handle) handle->ChangeScene_League();
  };
  map.Play_Btn = &play.object;
  kit::ButtonParts done = kit::MakeButton(p, kit::ButtonStyle::kSecondary, {160.0f, -430.0f},
                                          {420.0f, 150.0f}, LeagueText("League_Run_Done"));
  done.button.on_click = [handle] {
    if (handle) handle->BackLayer();
  };
  map.Btn_End = &done.object;
  kit::ButtonParts back = kit::MakeButton(p, kit::ButtonStyle::kSecondary, {-250.0f, -430.0f},
                                          {280.0f, 150.0f}, LeagueText("League_Leave"));
  back.button.on_click = [handle] {
    if (handle) handle->BackLayer();
  };
  // Covers the play button while the battle is being started, so it is pressed once.
  Object& hide = Node(p, "Hide_Play", {160.0f, -430.0f}, {440.0f, 170.0f});
  auto& hide_image = hide.AddComponent<engine::Image>();
  hide_image.SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  hide_image.SetRaycastTarget(true);
  hide.SetActive(false);
  map.Hide_Play = &hide;
  return map;
}

}  // namespace

void BuildLeaguePage(Object& page) {
  Ribbon(page, "Page_Challenge_Title");
  Object& lock = Layer(page, "League_Lock");
  Object& main_layer = Layer(page, "League_Timelab");
  Object& map_layer = Layer(page, "League_TimelabMap");
  auto& tab = page.AddComponent<League_Tab>();
  RankEnergy_Pop& join = BuildJoinPop(page, tab);
  BuildLockView(lock);
  tab.Main = &BuildMainView(main_layer, join);
  tab.Map = &BuildMapView(map_layer, tab);
  tab.Layers = {&lock, &main_layer, &map_layer};
}
