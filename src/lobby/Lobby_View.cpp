#include "lobby/Lobby_View.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/flow/BezierCruve.h"
#include "battle/flow/Bezier_Controller.h"
#include "cards/Boxes_View.h"
#include "cards/CardShop_View.h"
#include "cards/Cards_View.h"
#include "cards/RewardBoxManager.h"
#include "data/Player_Manager.h"
#include "economy/Package_View.h"
#include "economy/Shop_View.h"
#include "economy/UI_Energy.h"
#include "economy/missions/Missions_View.h"
#include "economy/rewards/Rewards_View.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Theme.h"
#include "league/League_Page_View.h"
#include "lobby/FlyIn_Layer.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_ViewParts.h"
#include "lobby/Main_Manager.h"
#include "lobby/Main_TopUI.h"
#include "lobby/Notice_Popup_Manager.h"
#include "lobby/account/App_Version.h"
#include "lobby/account/Copy_UID.h"
#include "lobby/account/User_Name.h"
#include "lobby/mail/Mail_Manager.h"
#include "lobby/map/Stage_Icons_View.h"
#include "lobby/map/Stage_Map_Popups_View.h"
#include "lobby/notices/Notice_Manager.h"
#include "lobby/pages/Bottom_Icon.h"
#include "lobby/pages/Link_Btn.h"
#include "lobby/pages/Main_Layer.h"
#include "lobby/pages/ScrollRectSnap.h"
#include "lobby/pages/Scroll_Item.h"
#include "lobby/pages/Setting.h"
#include "lobby/pages/Title.h"

namespace lobby_view {

namespace theme = engine::theme;
using engine::Object;
using engine::kit::ButtonStyle;

std::string Tr(const char* key) {
  if (!*key) return {};  // a label filled later
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : std::string(key);
}

engine::kit::LabelOptions OnPanel(float size, bool wrap) {
  engine::kit::LabelOptions options;
  options.size = size;
  options.color = theme::kTextDark;
  options.outline = false;
  options.wrap = wrap;
  return options;
}

engine::Text& Caption(Object& parent, glm::vec2 at, glm::vec2 size, const char* key,
                      const engine::kit::LabelOptions& options) {
  engine::Text& text = engine::kit::Label(parent, at, size, Tr(key), options);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(text);
  return text;
}

engine::Image& Picture(Object& parent, const char* name, const char* art, glm::vec2 at,
                       glm::vec2 size) {
  Object& o = parent.world().CreateObject(name, &parent);
  auto& image = o.AddComponent<engine::Image>();
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    image.SetSprite(store->Get(art));
  const glm::vec2 own = image.GetSprite().Valid() ? image.GetSprite().size : glm::vec2(100.0f);
  o.AddComponent<engine::RectTransform>().At(at).Size(size.x > 0 ? size : own);
  return image;
}

engine::kit::ButtonParts TextButton(Object& parent, ButtonStyle style, glm::vec2 at, glm::vec2 size,
                                    const char* key) {
  auto parts = engine::kit::MakeButton(parent, style, at, size, Tr(key));
  if (const LanguageManager* language = LanguageManager::Instance(); language && parts.label)
    language->SetKessrinsFont(*parts.label);
  return parts;
}

Object& RedDot(Object& parent, glm::vec2 at, engine::Text** count) {
  engine::Image& dot = Picture(parent, "RedDot", "lobby/red_dot", at, {56.0f, 56.0f});
  if (count) {
    engine::kit::LabelOptions options;
    options.size = theme::kCaption;
    *count = &engine::kit::Label(dot.object(), {0.0f, 2.0f}, {48.0f, 40.0f}, "0", options);
  }
  dot.object().SetActive(false);
  return dot.object();
}

}  // namespace lobby_view

namespace {

namespace theme = engine::theme;
using engine::Object;
using engine::kit::ButtonStyle;
using namespace lobby_view;

constexpr float kTopBarHeight = 170.0f;
constexpr float kStageIconScale = 0.74f;  // the stage icons' 1000-pixel square on the page
constexpr float kTabBarHeight = 230.0f;
constexpr std::array<const char*, 5> kTabIcons = {"lobby/tab_shop", "lobby/tab_deck",
                                                  "lobby/tab_title", "lobby/tab_challenge",
                                                  "lobby/tab_setting"};
constexpr std::array<const char*, 5> kTabNames = {"Lobby_Tab_Shop", "Lobby_Tab_Deck",
                                                  "Lobby_Tab_Title", "Lobby_Tab_Challenge",
                                                  "Lobby_Tab_Setting"};
constexpr std::array<const char*, 5> kPartIcons = {"lobby/part_1", "lobby/part_2", "lobby/part_3",
                                                   "lobby/part_4", "lobby/part_5"};

// Dusk colours of the five lands: backdrop, its haze, the shadow under it, the bubbles.
struct LandColours {
  unsigned back, smoke, shadow, bubble, ghost;
};
// The backdrop is the evening sky, tinted towards each land.
constexpr std::array<LandColours, 5> kLands = {{
    {0xFFFFFF, 0xF3A27A, 0x3B2F63, 0xFFD45A, 0xFFF3D6},
    {0xFFE0BC, 0xF7C072, 0x5A3352, 0xFFB84D, 0xFFE9C2},
    {0xD6E6FF, 0xBFE3F5, 0x2E3F6E, 0x9FE4FF, 0xF2FBFF},
    {0xD2EAD2, 0xA7C98A, 0x26383A, 0xC6F07A, 0xE8F7D8},
    {0xFFC6B4, 0xF08A5A, 0x3E1D2E, 0xFF8A4D, 0xFFD9C2},
}};

engine::RectTransform& Rect(Object& o) {
  return *o.GetComponent<engine::RectTransform>();
}

engine::Sprite Art(const char* name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

Object& Node(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().Anchor(anchor).Pivot(anchor).At(at).Size(size);
  return o;
}

// A pill of the top bar, `width` wide: its plate with the icon hanging over its left end.
Object& Pill(Object& bar, const char* name, const char* icon, float x, float width) {
  Object& pill = Node(bar, name, {0.5f, 0.5f}, {x, -10.0f}, {width, 84.0f});
  auto& plate = pill.AddComponent<engine::Image>();
  plate.SetSprite(Art("lobby/currency_pill"));
  plate.SetType(engine::Image::Type::kSliced);
  Picture(pill, "Icon", icon, {25.0f - width * 0.5f, 4.0f}, {84.0f, 84.0f});
  return pill;
}

// What a pill has right of its icon: from the icon's edge to a margin before the plate's end.
constexpr float kPillTextFrom = 67.0f, kPillTextMargin = 12.0f;

engine::Text& Currency(Object& bar, const char* name, const char* icon, float x, float width) {
  Object& pill = Pill(bar, name, icon, x, width);
  engine::kit::LabelOptions options;
  options.size = theme::kBody;
  options.align = engine::TextAlign::kCenter;
  const float room = width - kPillTextFrom - kPillTextMargin;
  return engine::kit::Label(pill, {(kPillTextFrom - kPillTextMargin) * 0.5f, 2.0f}, {room, 60.0f},
                            "0", options);
}

// The energy beside its cap, and under the pill, while the energy is below the cap, the time to
// the next point. It stands in the top bar, so it shows on every page and above the stage map.
void EnergyCounter(Object& bar, float x, float width) {
  Object& pill = Pill(bar, "Energy", "shop/energy_0", x, width);
  auto& energy = pill.AddComponent<UI_Energy>();
  const float from = kPillTextFrom - width * 0.5f;
  const float split = from + (width - kPillTextFrom - kPillTextMargin) * 0.45f;
  const float to = width * 0.5f - kPillTextMargin;
  engine::kit::LabelOptions count;
  count.size = theme::kBody;
  count.align = engine::TextAlign::kEnd;
  energy.Tx_Count =
      &engine::kit::Label(pill, {(from + split) * 0.5f, 2.0f}, {split - from, 60.0f}, "0", count);
  engine::kit::LabelOptions cap;
  cap.size = theme::kCaption;
  cap.align = engine::TextAlign::kStart;
  energy.Tx_Max =
      &engine::kit::Label(pill, {(split + to) * 0.5f, 0.0f}, {to - split, 50.0f}, " / 30", cap);
  Object& timer = Node(pill, "Tx_Timer", {0.5f, 0.5f}, {0.0f, -62.0f}, {width, 40.0f});
  engine::kit::LabelOptions small;
  small.size = theme::kMinText;
  energy.Tx_UpdateTime = &engine::kit::Label(timer, {0.0f, 0.0f}, {width, 40.0f}, "", small);
}

void BuildTopBar(Object& canvas, Main_Manager& hub) {
  Object& bar = Node(canvas, "Top_UI", {0.5f, 1.0f}, {0.0f, 0.0f}, {1080.0f, kTopBarHeight});
  Picture(bar, "Plate", "lobby/top_bar", {0.0f, 0.0f}, {1080.0f, kTopBarHeight});
  auto& top = bar.AddComponent<Main_TopUI>();
  top.Tx_Gold = &Currency(bar, "Gold", "battle/hud/coin", -405.0f, 230.0f);
  top.Tx_Dia = &Currency(bar, "Dia", "battle/hud/gem", -180.0f, 200.0f);
  top.Tx_Key = &Currency(bar, "Key", "lobby/key", 10.0f, 160.0f);
  EnergyCounter(bar, 232.0f, 256.0f);

  auto menu = engine::kit::MakeButton(bar, ButtonStyle::kIcon, {430.0f, -10.0f}, {120.0f, 120.0f});
  Picture(menu.object, "Glyph", "lobby/menu", {0.0f, 2.0f}, {72.0f, 72.0f});
  top.HamburgerRedDot = &RedDot(menu.object, {42.0f, 42.0f});

  // The menu panel drops from the menu button.
  Object& panel = Node(bar, "HamburgerPanel", {0.5f, 0.5f}, {300.0f, -260.0f}, {420.0f, 330.0f});
  engine::kit::Panel(panel, {0.0f, 0.0f}, {420.0f, 330.0f});
  panel.SetLocalScale(glm::vec3(0.0f));
  top.HamburgerPanel = &panel;
  auto mail =
      TextButton(panel, ButtonStyle::kSecondary, {0.0f, 70.0f}, {340.0f, 120.0f}, "Menu_Mail");
  engine::Text* mail_count = nullptr;
  top.Hamburger_MailRedDot = &RedDot(mail.object, {150.0f, 42.0f}, &mail_count);
  top.Tx_MailRedDot = mail_count;
  auto notice =
      TextButton(panel, ButtonStyle::kSecondary, {0.0f, -80.0f}, {340.0f, 120.0f}, "Menu_Notice");
  engine::Text* notice_count = nullptr;
  top.Hamburger_NoticeRedDot = &RedDot(notice.object, {150.0f, 42.0f}, &notice_count);
  top.Tx_NoticeRedDot = notice_count;

  const engine::Handle<Main_TopUI> bar_handle(&top);
  menu.button.on_click = [bar_handle] {
    if (Main_TopUI* t = bar_handle.Get()) t->onoffState ? t->OffHamburger() : t->OnHamburger();
  };
  mail.button.on_click = [bar_handle] {
    if (Main_TopUI* t = bar_handle.Get()) t->OffHamburger();
    if (Main_Manager* h = Main_Manager::inst.Get()) h->Mail_Pop_On();
  };
  notice.button.on_click = [bar_handle] {
    if (Main_TopUI* t = bar_handle.Get()) t->OffHamburger();
    if (Main_Manager* h = Main_Manager::inst.Get()) h->Notice_Pop_On();
  };
  hub.Top_UI = &bar;
}

void BuildTabBar(Object& canvas, Main_Manager& hub, Main_Layer& layer) {
  Object& bar = Node(canvas, "MainBottom", {0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, kTabBarHeight});
  Picture(bar, "Plate", "lobby/tab_bar", {0.0f, 0.0f}, {1080.0f, kTabBarHeight});
  // Narrow enough that at the first and the last tab it keeps clear of the screen's edges.
  Object& marker = Node(bar, "Bottom_Select", {0.5f, 0.5f}, {0.0f, -6.0f}, {248.0f, 190.0f});
  auto& marker_art = marker.AddComponent<engine::Image>();
  marker_art.SetSprite(Art("lobby/tab_selected"));
  marker_art.SetType(engine::Image::Type::kSliced);
  layer.Bottom_Select = &marker;
  for (int tab = 0; tab < Main_Layer::kPages; ++tab) {
    const auto t = static_cast<size_t>(tab);
    Object& button =
        Node(bar, "Tab", {0.5f, 0.5f}, {Main_Layer::TabX(2, tab), -6.0f}, {200.0f, 190.0f});
    auto& plate = button.AddComponent<engine::Image>();
    plate.SetSprite(Art("lobby/tab_button"));
    plate.SetRaycastTarget(true);
    plate.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    auto& press = button.AddComponent<engine::Button>();
    press.SetTargetGraphic(&plate);
    const engine::Handle<Main_Layer> strip(&layer);
    press.on_click = [strip, tab] {
      if (Main_Layer* l = strip.Get()) l->SetLayerState(static_cast<Layer_State>(tab), true);
    };
    layer.Bttns[t] = &button;
    hub.Bottom_Bttns.emplace_back(&button);

    Object& icon =
        Node(bar, "TabIcon", {0.5f, 0.5f}, {Main_Layer::TabX(2, tab), 0.0f}, {130.0f, 130.0f});
    icon.AddComponent<engine::Image>().SetSprite(Art(kTabIcons[t]));
    engine::kit::LabelOptions caption;
    caption.size = theme::kCaption * 0.9f;
    Caption(icon, {0.0f, -72.0f}, {150.0f, 40.0f}, kTabNames[t], caption);
    layer.Icons[t] = &icon;
  }
  // The Deck tab's red dot rides on its button.
  Object& dot = RedDot(bar, {0.0f, 0.0f});
  auto& glue = dot.AddComponent<Bottom_Icon>();
  glue.Target = layer.Bttns[1];
  glue.offset = {60.0f, 60.0f, 0.0f};
  hub.Noti_Deck = &dot;
  hub.MainBottom = &bar;
}

// A page of the strip, one page width wide, at its slot.
Object& Page(Object& strip, const char* name, int index) {
  Object& page = strip.world().CreateObject(name, &strip);
  auto& rect = page.AddComponent<engine::RectTransform>();
  rect.anchor_min = {0.5f, 0.0f};
  rect.anchor_max = {0.5f, 1.0f};
  rect.size = {1080.0f, 0.0f};
  rect.anchored_position = {static_cast<float>(index - 2) * 1080.0f, 0.0f};
  return page;
}

// The ribbon title at the top of a page, under the top bar.
void PageTitle(Object& page, const char* key) {
  Object& ribbon =
      Node(page, "Ribbon", {0.5f, 1.0f}, {0.0f, -kTopBarHeight - 20.0f}, {640.0f, 130.0f});
  auto& art = ribbon.AddComponent<engine::Image>();
  art.SetSprite(Art("battle/hud/ribbon"));
  art.SetType(engine::Image::Type::kSliced);
  engine::kit::LabelOptions options;
  options.size = theme::kTitle;
  Caption(ribbon, {0.0f, 8.0f}, {520.0f, 80.0f}, key, options);
}

void BuildTitlePage(Object& page, Main_Manager& hub) {
  engine::Image& meadow = Picture(page, "Meadow", "title/meadow", {0.0f, 0.0f});
  auto& meadow_rect = Rect(meadow.object());
  meadow_rect.Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).At({0.0f, 0.0f});
  meadow_rect.size *= 1080.0f / std::max(1.0f, meadow_rect.size.x);

  auto& title = page.AddComponent<Title>();
  for (size_t i = 0; i < kPartIcons.size(); ++i) title.Sp_Icon[i] = kPartIcons[i];

  // The part emblem, its number and name.
  Object& head = Node(page, "Part", {0.5f, 1.0f}, {0.0f, -kTopBarHeight - 40.0f}, {900.0f, 560.0f});
  engine::Image& emblem =
      Picture(head, "Part_Icon", kPartIcons[0], {0.0f, 90.0f}, {330.0f, 330.0f});
  title.Part_Icon = &emblem;
  engine::kit::LabelOptions number;
  number.size = theme::kTitle;
  title.Tx_PartNumber =
      &engine::kit::Label(head, {0.0f, -115.0f}, {600.0f, 70.0f}, "PART 1", number);
  engine::kit::LabelOptions name;
  name.size = theme::kHeadline;
  title.Tx_PartName = &Caption(head, {0.0f, -200.0f}, {860.0f, 100.0f}, "Part_Name_1", name);

  // The player's name on a small plate.
  Object& plate =
      Node(page, "NamePlate", {0.5f, 1.0f}, {-300.0f, -kTopBarHeight - 10.0f}, {400.0f, 80.0f});
  auto& plate_art = plate.AddComponent<engine::Image>();
  plate_art.SetSprite(Art("lobby/currency_pill"));
  plate_art.SetType(engine::Image::Type::kSliced);
  engine::kit::LabelOptions name_options;
  name_options.size = theme::kBody;
  engine::Text& user = engine::kit::Label(plate, {0.0f, 2.0f}, {360.0f, 56.0f}, "", name_options);
  auto& name_label = user.object().AddComponent<User_Name>();
  name_label.Plate = &plate;
  hub.User_Name_UI.emplace_back(&name_label);

  // The five families wait beside the part selection and, the fairy, in the sky by the emblem,
  // bobbing out of step; the stage icons have the middle of the page. The fairy is placed from
  // the top of the page like the emblem's star count beside it, so that the two keep apart on
  // tall screens; the others from the middle.
  constexpr std::array<const char*, 5> kFamilies = {
      "kessrin/animal", "kessrin/human", "kessrin/fairy", "kessrin/ghost", "kessrin/machine"};
  constexpr std::array<glm::vec2, 5> kKessrinAt = {{{-455.0f, -600.0f},
                                                    {-345.0f, -640.0f},
                                                    {-330.0f, -340.0f},
                                                    {345.0f, -640.0f},
                                                    {455.0f, -600.0f}}};
  constexpr size_t kSkyKessrin = 2;
  for (size_t i = 0; i < kFamilies.size(); ++i) {
    const glm::vec2 at = kKessrinAt[i];
    const float y = at.y;
    engine::Image& kessrin = Picture(page, "Kessrin", kFamilies[i], at, {110.0f, 120.0f});
    engine::RectTransform* rect = &Rect(kessrin.object());
    if (i == kSkyKessrin) rect->Anchor({0.5f, 1.0f});
    engine::tween::To(
        *rect, [rect] { return rect->anchored_position.y; },
        [rect](float v) { rect->anchored_position.y = v; }, y + 14.0f, 0.9f)
        .SetDelay(0.17f * static_cast<float>(i))
        .SetEase(engine::tween::Ease::kInOutSine)
        .SetLoops(-1, engine::tween::LoopType::kYoyo);
  }
  engine::kit::LabelOptions stars;
  stars.size = theme::kBody;
  Object& star_pill = Node(head, "Stars", {0.5f, 0.5f}, {-330.0f, -10.0f}, {230.0f, 76.0f});
  auto& pill = star_pill.AddComponent<engine::Image>();
  pill.SetSprite(Art("lobby/currency_pill"));
  pill.SetType(engine::Image::Type::kSliced);
  Picture(star_pill, "Star", "battle/hud/star", {-90.0f, 4.0f}, {70.0f, 70.0f});
  // Filled with the selected part's stars whenever the page redraws its stage icons.
  title.Tx_PartStar = &engine::kit::Label(star_pill, {30.0f, 2.0f}, {170.0f, 56.0f}, "", stars);

  // The boss collection, beside the part emblem.
  auto bosses = engine::kit::MakeButton(page, ButtonStyle::kIcon, {0.0f, 0.0f}, {130.0f, 130.0f});
  Rect(bosses.object).Anchor({0.5f, 1.0f}).At({400.0f, -kTopBarHeight - 140.0f});
  Picture(bosses.object, "Glyph", "battle/bosses/boss_1_1_icon", {0.0f, 4.0f}, {96.0f, 96.0f});
  engine::kit::LabelOptions over_art;
  over_art.size = theme::kCaption;
  Caption(bosses.object, {0.0f, -90.0f}, {220.0f, 50.0f}, "Stage_Bosses", over_art);
  bosses.button.on_click = [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->BossCollection_Pop_On();
  };

  // The fifteen stage icons of the part.
  Object& stages = Node(page, "Stage_Icons", {0.5f, 0.5f}, {0.0f, -170.0f}, {1000.0f, 1000.0f});
  stages.SetLocalScale(glm::vec3(kStageIconScale));
  const Stage_Icons icons = BuildStageIcons(stages);
  title.NormalStage_List = icons.Normal;
  title.SpecialStage_List = icons.Special;

  // Part selection, with the bubble that points to it.
  auto select =
      TextButton(page, ButtonStyle::kSecondary, {0.0f, -620.0f}, {520.0f, 130.0f}, "Part_Select");
  hub.PartExit_Btn = &select.object;

  select.object.SetName("Part_Select");
  select.button.on_click = [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->StageSelectPop_On();
  };
  engine::Image& bubble =
      Picture(page, "part_bubble", "battle/hud/bubble", {300.0f, -520.0f}, {300.0f, 110.0f});
  bubble.SetType(engine::Image::Type::kSliced);
  Caption(bubble.object(), {0.0f, 8.0f}, {260.0f, 60.0f}, "Part_Bubble", OnPanel(theme::kCaption));
  bubble.object().SetActive(false);
  title.part_bubble = &bubble.object();
  BuildMissionButtons(page, hub);
  hub.Title = &title;
}

engine::kit::ButtonParts LinkButton(Object& parent, glm::vec2 at, const char* icon,
                                    const char* key) {
  auto button = engine::kit::MakeButton(parent, ButtonStyle::kIcon, at, {130.0f, 130.0f});
  button.object.SetName(key);
  Picture(button.object, "Glyph", icon, {0.0f, 4.0f}, {80.0f, 80.0f});
  Caption(button.object, {0.0f, -98.0f}, {220.0f, 50.0f}, key, OnPanel(theme::kCaption));
  return button;
}

// The account button's tick sits on its top right corner, 380 x 120; the label takes the middle.
constexpr glm::vec2 kAccountTickAt{172.0f, 48.0f};
constexpr float kAccountLabelWidth = 256.0f;

Link_Btn& BuildSettingPage(Object& page, Main_Manager& hub) {
  PageTitle(page, "Page_Setting_Title");
  engine::Image& panel = engine::kit::Panel(page, {0.0f, -20.0f}, {900.0f, 1300.0f});
  Object& box = panel.object();
  auto& setting = page.AddComponent<Setting>();
  auto& links = page.AddComponent<Link_Btn>();
  const engine::Handle<Setting> s(&setting);
  const engine::Handle<Link_Btn> l(&links);

  // A row: its name on the left, the state word and a switch on the right.
  const auto row = [&](float y, const char* key, const char* on_key, const char* off_key,
                       std::array<engine::Handle<Object>, 2>& pair, auto toggle) {
    Caption(box, {-180.0f, y}, {420.0f, 70.0f}, key, OnPanel(theme::kBody));
    engine::Text& on = Caption(box, {120.0f, y}, {150.0f, 60.0f}, on_key, OnPanel(theme::kCaption));
    engine::Text& off =
        Caption(box, {120.0f, y}, {150.0f, 60.0f}, off_key, OnPanel(theme::kCaption));
    off.SetColor(theme::kTextDark);
    pair = {engine::Handle<Object>(&on.object()), engine::Handle<Object>(&off.object())};
    auto sw = engine::kit::Switch(box, {290.0f, y}, true);
    sw.toggle.on_changed = [s, toggle](bool) {
      if (Setting* st = s.Get()) toggle(*st);
    };
    return &sw.toggle;
  };
  setting.musicSwitch = row(490.0f, "Setting_Music", "Setting_On", "Setting_Off",
                            setting.musicToggle, [](Setting& st) { st.OnMusicToggle(); });
  setting.soundSwitch = row(370.0f, "Setting_Sound", "Setting_On", "Setting_Off",
                            setting.soundToggle, [](Setting& st) { st.OnSoundToggle(); });

  auto language = TextButton(box, ButtonStyle::kSecondary, {-200.0f, 230.0f}, {380.0f, 120.0f},
                             "Setting_Language");
  language.button.on_click = [l] {
    if (Link_Btn* b = l.Get()) b->OnChangeLangauge();
  };
  auto account =
      TextButton(box, ButtonStyle::kSecondary, {200.0f, 230.0f}, {380.0f, 120.0f}, "Login");
  account.object.SetName("Account_Button");
  setting.googleLoginButton = &account.object;
  setting.socialLoginText = account.label;
  account.button.on_click = [s] {
    if (Setting* st = s.Get()) st->SocialWarring();
  };
  // The tick of a linked account is a badge on the button's corner; the label keeps clear of it.
  if (account.label)
    account.label->object().GetComponent<engine::RectTransform>()->size.x = kAccountLabelWidth;
  engine::Image& cover =
      Picture(account.object, "googleHide", "lobby/check", kAccountTickAt, {64.0f, 64.0f});
  setting.googleHide = &cover.object();

  Caption(box, {0.0f, 110.0f}, {800.0f, 60.0f}, "Setting_Links", OnPanel(theme::kCaption));
  auto store = LinkButton(box, {-260.0f, 0.0f}, "lobby/link_store", "Setting_Store");
  auto video = LinkButton(box, {0.0f, 0.0f}, "lobby/link_video", "Setting_Video");
  auto mail = LinkButton(box, {260.0f, 0.0f}, "lobby/mail", "Setting_Support");
  links.MoreGame_Btn = &store.object;
  links.Youtube_Btn = &video.object;
  links.Inquiry_Btn = &mail.object;
  store.button.on_click = [l] {
    if (Link_Btn* b = l.Get()) b->More_Game();
  };
  video.button.on_click = [l] {
    if (Link_Btn* b = l.Get()) b->Link_Youtube();
  };
  mail.button.on_click = [l] {
    if (Link_Btn* b = l.Get()) b->OnInquiryBtn();
  };

  auto credits = TextButton(box, ButtonStyle::kSecondary, {-200.0f, -250.0f}, {380.0f, 120.0f},
                            "Setting_Credits");
  credits.button.on_click = [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->Credit_Pop_On();
  };
  auto quit =
      TextButton(box, ButtonStyle::kPrimary, {200.0f, -250.0f}, {380.0f, 120.0f}, "Setting_Quit");
  quit.button.on_click = [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->Quit_Pop_On();
  };

  // The player's name, with the paid change beside it.
  Caption(box, {-300.0f, -390.0f}, {200.0f, 50.0f}, "Setting_Name", OnPanel(theme::kCaption));
  engine::Text& name =
      engine::kit::Label(box, {20.0f, -390.0f}, {400.0f, 60.0f}, "", OnPanel(theme::kBody));
  hub.User_Name_UI.emplace_back(&name.object().AddComponent<User_Name>());
  auto rename = TextButton(box, ButtonStyle::kSecondary, {320.0f, -390.0f}, {200.0f, 90.0f},
                           "Setting_Rename");
  rename.button.on_click = [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->SiginPay_Pop_On();
  };

  // The user id, copied with a press, and the version.
  // The id is 28 letters and digits, wide ones too, so it gets most of the row.
  Caption(box, {-360.0f, -490.0f}, {120.0f, 50.0f}, "Setting_UserId", OnPanel(theme::kCaption));
  engine::Text& uid =
      engine::kit::Label(box, {-5.0f, -490.0f}, {570.0f, 50.0f}, "", OnPanel(theme::kCaption));
  auto& copy = uid.object().AddComponent<Copy_UID>();
  copy.Tx_Uid = &uid;
  auto copy_button =
      engine::kit::MakeButton(box, ButtonStyle::kIcon, {345.0f, -490.0f}, {100.0f, 100.0f});
  Picture(copy_button.object, "Glyph", "lobby/copy", {0.0f, 3.0f}, {60.0f, 60.0f});
  const engine::Handle<Copy_UID> copy_handle(&copy);
  copy_button.button.on_click = [copy_handle] {
    if (Copy_UID* c = copy_handle.Get()) c->CopyClipBoard();
  };
  engine::Text& version =
      engine::kit::Label(box, {0.0f, -590.0f}, {400.0f, 50.0f}, "", OnPanel(theme::kCaption));
  version.SetColor(theme::kTextDark);
  version.object().AddComponent<App_Version>();
  return links;
}

// The vertical list `list` of a page decides with the strip who owns each drag on it.
void ShareDrags(Object& page, std::string_view list, Layer_State state, ScrollRectSnap& snap) {
  Object* viewport = page.Find(list);
  if (!viewport || !viewport->GetComponent<engine::ScrollView>()) {
    engine::log::error("the {} list is missing; its drags stay its own", list);
    return;
  }
  auto& item = viewport->AddComponent<Scroll_Item>();
  item.BodyScroll = &snap;
  item.LayerIndex = static_cast<int>(state);
}

// Reward tokens fly over every page into their counters: gold, dia and energy into the top
// bar, soul pieces (and the unused kind 3) into the Shop tab, under which their box waits. Every
// start anchor is the middle of the screen, where the popups that hand rewards out stand;
// FlyIn_Layer decides which popups they fly over.
constexpr int kFlyInOrder = FlyIn_Layer::kOverPopupsOrder;
constexpr float kTokenPixels = 64.0f;  // a token's larger side on the canvas
constexpr int kFlyInStartAnchors = 8;  // the callers start from anchors 2 to 7
constexpr std::array<const char*, 5> kTokenArt = {
    "battle/hud/coin", "battle/hud/gem", "shop/energy_0", "boxes/soul_piece", "boxes/soul_piece"};

// `kind` is also the token's own reward kind: the requests that keep the template's kind land
// with that kind's sound.
Object& FlyToken(engine::World& w, int kind, const char* art) {
  Object& token = w.CreateObject("Bezier_Token");
  auto& flight = token.AddComponent<BezierCruve>();
  flight.Reach = engine::Camera::kCanvasPixelsPerUnit;
  flight.SetIndex(kind);
  Object& look = w.CreateObject("Art", &token);
  auto& sprite = look.AddComponent<engine::SpriteRenderer>(Art(art));
  sprite.SetSortingLayer(engine::SortingLayer::kUi);
  sprite.SetOrder(kFlyInOrder);
  // A sprite draws a world unit per 100 of its pixels; on the canvas a unit is one pixel.
  const glm::vec2 size = sprite.GetSprite().size;
  const float side = std::max(size.x, size.y);
  if (side > 0.0f)
    look.SetLocalScale(glm::vec3(kTokenPixels * engine::Camera::kCanvasPixelsPerUnit / side));
  return token;
}

// Returns the layering, which is told of the popups once they are built.
FlyIn_Layer& BuildRewardFlyIn(engine::World& world, Object& lobby, const Main_TopUI& top,
                              const Main_Layer& layer) {
  Object& canvas = world.CreateObject("FlyIn_Canvas");
  // Every token takes the canvas's order, which moves under the popups while one covers them.
  auto& fly_canvas = engine::Canvas::Add(canvas, kFlyInOrder);
  fly_canvas.SetOrdersEveryDrawable(true);
  Object& holder = engine::kit::Stretched(canvas, "Bezier_Controller");
  auto& fly = holder.AddComponent<Bezier_Controller>();
  auto& layering = canvas.AddComponent<FlyIn_Layer>();
  layering.FlyCanvas = &fly_canvas;
  layering.Tokens = &holder;
  fly.on_request = [handle = engine::Handle<FlyIn_Layer>(&layering)](bool handed_out) {
    if (FlyIn_Layer* layer = handle.Get()) layer->Requested(handed_out);
  };
  for (int kind = 0; kind < static_cast<int>(kTokenArt.size()); ++kind)
    fly.Pre_Bezier.emplace_back([kind, art = kTokenArt[kind]](engine::World& w) -> Object& {
      return FlyToken(w, kind, art);
    });
  for (int i = 0; i < kFlyInStartAnchors; ++i)
    fly.Start_Pos.emplace_back(&Node(canvas, "Start_Pos", {0.5f, 0.5f}, {0.0f, 0.0f}, {0, 0}));
  std::vector<UI_Energy*> energy;
  lobby.GetComponentsInChildren(energy, true);
  engine::Object* shop_tab = layer.Bttns[0].Get();
  fly.End_Pos = {top.Tx_Gold ? &top.Tx_Gold->object() : nullptr,
                 top.Tx_Dia ? &top.Tx_Dia->object() : nullptr,
                 !energy.empty() && energy[0]->Tx_Count ? &energy[0]->Tx_Count->object() : shop_tab,
                 shop_tab, shop_tab};
  return layering;
}

}  // namespace

void BuildLobbyServices(engine::World& world) {
  world.Instantiate([](engine::World& w) -> Object& {
    Object& object = w.CreateObject("RewardBoxManager");
    object.AddComponent<RewardBoxManager>();
    return object;
  });
  for (const char* name : {"Mail_Manager", "Notice_Manager"})
    world.Instantiate([name](engine::World& w) -> Object& {
      Object& object = w.CreateObject(name);
      if (std::string(name) == "Mail_Manager")
        object.AddComponent<Mail_Manager>();
      else
        object.AddComponent<Notice_Manager>();
      return object;
    });
}

void BuildLobby(engine::World& world, const LobbyOptions& options) {
  Object& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().SetBackground(theme::kDuskDeep);

  Object& root = world.CreateObject("Lobby");
  engine::Canvas::Add(root, 0);
  Object& back = engine::kit::Stretched(root, "Bg_Back");
  back.AddComponent<engine::Image>().SetSprite(Art("title/sky"));

  // The page strip inside a full-screen viewport that takes the swipes.
  Object& viewport = engine::kit::Stretched(root, "Viewport");
  viewport.AddComponent<engine::Image>().SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  viewport.GetComponent<engine::Image>()->SetRaycastTarget(true);
  Object& strip = engine::kit::Stretched(viewport, "Main_Layer");
  auto& strip_rect = Rect(strip);
  strip_rect.anchor_min = {0.5f, 0.0f};
  strip_rect.anchor_max = {0.5f, 1.0f};
  strip_rect.size = {1080.0f, 0.0f};
  auto& layer = strip.AddComponent<Main_Layer>();
  layer.Strip = &strip_rect;
  // The hub stays inactive until every reference is set, so that its creation sees the whole
  // scene. It starts after the page strip, whose start makes the rate-us offer from the stage
  // the battle left selected, before the hub clears that selection.
  Object& hub_object = world.CreateObject("Main_Manager", &root);
  hub_object.SetActive(false);
  auto& hub = hub_object.AddComponent<Main_Manager>();
  hub_object.AddComponent<Notice_Popup_Manager>();
  hub.Bg_Back = &back;
  auto& snap = viewport.AddComponent<ScrollRectSnap>();
  snap.Panel = &strip_rect;
  snap.MainLayer = &layer;
  layer.BodyScroll = &snap;
  hub.Main_Layer = &layer;

  Object& shop_page = Page(strip, "Shop_Layer", 0);
  BuildShopPage(shop_page, hub);
  Object& deck_page = Page(strip, "Deck_Layer", 1);
  BuildDeckPage(deck_page, hub);
  // The two long lists share their drags with the strip.
  ShareDrags(shop_page, "Shop_Scroll", Layer_State::Layer_Shop, snap);
  ShareDrags(deck_page, "Deck_Scroll", Layer_State::Layer_Deck, snap);
  BuildTitlePage(Page(strip, "Title_Layer", 2), hub);
  BuildLeaguePage(Page(strip, "Challenge_Layer", 3), hub);
  Link_Btn& links = BuildSettingPage(Page(strip, "Setting_Layer", 4), hub);

  BuildTopBar(root, hub);
  BuildTabBar(root, hub, layer);
  snap.Bottom_Select = layer.Bottom_Select;
  FlyIn_Layer* fly_layering = nullptr;
  if (const Main_TopUI* top = hub.Top_UI ? hub.Top_UI->GetComponent<Main_TopUI>() : nullptr)
    fly_layering = &BuildRewardFlyIn(world, root, *top, layer);

  for (size_t part = 0; part < kLands.size(); ++part) {
    Main_Manager::Part_Theme& t = hub.PartThemes[part];
    t.BgColor = {theme::Hex(kLands[part].back), theme::Hex(kLands[part].smoke)};
    t.BgShadow = theme::Hex(kLands[part].shadow);
    t.bubbleColor = theme::Hex(kLands[part].bubble);
    t.BgGostColor = theme::Hex(kLands[part].ghost);
  }

  // Effects on the popups draw in tree order, so a popup opened over another covers its sparkles.
  Object& popups = world.CreateObject("Popups");
  engine::Canvas::Add(popups, 10).SetOrdersEveryDrawable(true);
  if (fly_layering) fly_layering->Popups = &popups;
  BuildCardPopups(popups, hub);  // beneath the lobby's own, which may answer them
  links.LanguagePop = &BuildLobbyPopups(popups, hub);
  BuildStageMapPopups(popups, hub, options.battle_scene);
  BuildShopPopups(popups, hub);
  BuildMissionPopups(popups, hub);
  BuildCardShopPopups(popups, hub);
  BuildDailyRewardPop(popups);
  BuildLeaguePopups(popups, hub);
  BuildRewardPopups(popups, hub);  // over the popups that hand rewards out
  BuildBoxPopups(popups, hub);     // the box screen covers everything
  BuildPackagePopup(popups);       // but what a purchase brings, which follows it at once
  hub_object.SetActive(true);
}
