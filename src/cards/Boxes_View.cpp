/*
 * Builds the box shelf, the box popups and the box-opening screen in code, creating the objects
 * and handing their parts to the components that drive them. Small helpers make nodes, pictures,
 * texts, effects and click handlers; the larger builders combine them. BuildBoxShelf fills a shop
 * page and BuildBoxPopups adds the rest to a canvas. Each popup root is entered in the hub's
 * PopUp_List, and shelf clicks reach the popups through the hub. Handles must be linked before a
 * component's setup call, and siblings are created back to front, so the order of statements
 * matters.
 */
#include "cards/Boxes_View.h"

#include <array>
#include <string>

#include "battle/flow/Bezier_Object.h"
#include "cards/BoxInfo_Pop.h"
#include "cards/BoxOpen_Manager.h"
#include "cards/Box_Ani.h"
#include "cards/Box_Item_Ctr.h"
#include "cards/Box_Result.h"
#include "cards/Box_Result_Ctr.h"
#include "cards/Box_Table.h"
#include "cards/Get_Card.h"
#include "cards/KessrinBox_Item_Ctr.h"
#include "cards/RandomCard_Pop.h"
#include "cards/SoulPieceBox_Pop.h"
#include "cards/SoulPiece_UI.h"
#include "cards/SupplyBox_Info_Pop.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/PopUp_Back.h"

namespace {

namespace theme = engine::theme;
namespace kit = engine::kit;
using engine::Object;

constexpr float kTopBar = 170.0f;
// The box-opening screen: where the box stands and where the card turns over.
constexpr glm::vec2 kBoxAt{0.0f, -430.0f};
// The two box layers fill this whole square at the same centre, so the body and lid pictures line
// up without offsets of their own.
constexpr glm::vec2 kBoxSize{560.0f, 560.0f};
constexpr glm::vec2 kCardAt{0.0f, 300.0f};
constexpr glm::vec2 kCardSize{400.0f, 520.0f};
// Number of card slots on the odds panel, laid out as two rows of four; OddsPanel's position
// formula assumes four to a row.
constexpr int kOddsEntries = 8;

engine::Sprite Art(std::string_view name) {
  return engine::TextureStore::Art(name);
}

// Falls back to the key itself when there is no language manager. The result is plain text fetched
// at build time, so a label made from it does not know its key.
std::string Tr(const std::string& key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : key;
}

// Dereferences without a check, so the object must already have a RectTransform, as those from
// Node do.
engine::RectTransform& RectOf(Object& o) {
  return *o.GetComponent<engine::RectTransform>();
}

// Positions are offsets from the anchor, by default the parent's centre, with y growing upwards.
// The object's own pivot is its centre, so `at` places its middle and not a corner.
Object& Node(Object& parent, const char* name, glm::vec2 at, glm::vec2 size,
             glm::vec2 anchor = {0.5f, 0.5f}) {
  Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().Anchor(anchor).Pivot({0.5f, 0.5f}).At(at).Size(size);
  return o;
}

engine::Image& Pic(Object& parent, const char* name, const std::string& art, glm::vec2 at,
                   glm::vec2 size, bool sliced = false) {
  Object& o = Node(parent, name, at, size);
  auto& image = o.AddComponent<engine::Image>();
  // An empty art name leaves the image without a sprite, for pictures that are only known later,
  // such as the card on a result tile.
  if (!art.empty()) image.SetSprite(Art(art));
  if (sliced) image.SetType(engine::Image::Type::kSliced);
  // A sliced picture has to stretch to the given size, so it gives up its aspect ratio. Any other
  // picture keeps its own and may fill less than the size asked for.
  image.SetPreserveAspect(!sliced);
  return image;
}

engine::Text& Txt(Object& parent, glm::vec2 at, glm::vec2 size, const std::string& text, float px,
                  bool dark = false, engine::TextAlign align = engine::TextAlign::kCenter) {
  kit::LabelOptions options;
  options.size = px;
  options.align = align;
  // Dark text is meant for light panels and goes without the outline; light text keeps the label's
  // default colour and outline.
  if (dark) {
    options.color = theme::kTextDark;
    options.outline = false;
  }
  engine::Text& label = kit::Label(parent, at, size, text, options);
  // The font is set after the label exists and for each text made here. Labels that the kit makes
  // itself, such as those on buttons, miss this step and get the same call where they are built.
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(label);
  return label;
}

template <class C>
std::function<void()> On(C& component, void (C::*method)()) {
  // The click handler holds a handle instead of the reference, because the button may outlive the
  // component; a tap after that finds nothing and does nothing.
  const engine::Handle<C> handle(&component);
  return [handle, method] {
    if (C* c = handle.Get()) (c->*method)();
  };
}

// A particle effect from assets/effects, tinted when a colour is given.
engine::ParticleSystem& Particles(Object& o, const char* settings, const char* sprite,
                                  std::optional<engine::Color> tint) {
  auto& particles = o.AddComponent<engine::ParticleSystem>();
  particles.LoadSettings(settings);
  if (tint) {
    // The tint changes a copy of the settings just loaded and has to be set back to take effect.
    // It must follow LoadSettings, which supplies the values being changed.
    engine::ParticleSettings s = particles.Settings();
    s.start_color = {*tint, engine::Color(1.0f)};
    particles.SetSettings(s);
  }
  particles.SetSprite(Art(sprite));
  particles.SetSortingLayer(engine::SortingLayer::kUi);
  return particles;
}

engine::ParticleSystem& Effect(Object& parent, const char* name, const char* settings, glm::vec2 at,
                               const char* sprite, std::optional<engine::Color> tint = {}) {
  // The node has no size: it is just a point that the particles come from, and moving or hiding it
  // carries the effect along.
  return Particles(Node(parent, name, at, {0.0f, 0.0f}), settings, sprite, tint);
}

// Loops without end, each turn adding 360 degrees to the last, so the rotation never jumps back.
// `seconds` is the time of one full turn, and a paused game does not stop it.
void Spin(Object& o, float seconds) {
  engine::tween::LocalRotate(o, 360.0f, seconds)
      .SetLoops(-1, engine::tween::LoopType::kIncremental)
      .SetIgnoreTimeScale();
}

// ---- The box-opening screen ------------------------------------------------------------------

Box_Ani& BoxPicture(Object& parent, int type) {
  Object& holder = Node(parent, "Box_Image", kBoxAt, kBoxSize);
  // The kind's number goes into the name, which tells the twelve otherwise identical holders apart
  // in the object tree.
  holder.SetName(("Box_" + std::to_string(type)).c_str());
  auto& ani = holder.AddComponent<Box_Ani>();
  ani.Home = kBoxAt;
  // Glow, shadow, body and lid are created from back to front. The body and the lid are separate
  // objects so that Box_Ani can move one without the other.
  engine::Image& glow = Pic(holder, "Glow", "boxes/glow", {0.0f, 120.0f}, {900.0f, 900.0f});
  glow.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.85f));
  ani.Glow = &glow.object();
  Pic(holder, "Shadow", "boxes/shadow", {0.0f, -230.0f}, {460.0f, 110.0f});
  ani.Body =
      &Pic(holder, "Body", "boxes/box_" + std::to_string(type) + "_body", {0.0f, 0.0f}, kBoxSize)
           .object();
  ani.Lid =
      &Pic(holder, "Lid", "boxes/box_" + std::to_string(type) + "_lid", {0.0f, 0.0f}, kBoxSize)
           .object();
  ani.Ps_Burst = &Effect(holder, "Ps_Burst", "box_burst", {0.0f, 80.0f}, "title/twinkle");
  // Each box starts hidden, since all twelve stand on the same spot.
  holder.SetActive(false);
  return ani;
}

Get_Card& RevealCard(Object& root) {
  Object& holder = Node(root, "Get_Card", kCardAt, kCardSize);
  auto& reveal = holder.AddComponent<Get_Card>();
  engine::Image& light =
      Pic(holder, "BackLight", "cards/back_light", {0.0f, 0.0f}, {900.0f, 900.0f});
  light.SetColor(theme::kGradeFrames[3]);
  reveal.BackLight = &light.object();
  // Frame, picture and cover hang under this inner node, while the light, name, count and effects
  // stay on the holder. Turning or scaling the card therefore leaves the texts and effects alone.
  Object& card = Node(holder, "Card", {0.0f, 0.0f}, kCardSize);
  reveal.Card = &card;
  reveal.Frame = &Pic(card, "Frame", "cards/card_frame", {0.0f, 0.0f}, kCardSize, true);
  // The picture is 44 smaller than the card each way, which leaves a rim of 22 on every side for
  // the grade frame: 356 by 476 inside 400 by 520.
  reveal.CardImage = &Pic(card, "CardImage", "", {0.0f, 0.0f}, kCardSize - glm::vec2(44.0f));
  // The cover comes last among the card's children and has the full card size, so it hides both
  // the frame and the picture until the reveal.
  reveal.Hide = &Pic(card, "Hide", "boxes/cover_normal", {0.0f, 0.0f}, kCardSize);
  reveal.Tx_Name = &Txt(holder, {0.0f, -330.0f}, {760.0f, 90.0f}, "", theme::kHeadline);
  reveal.Tx_CardCount = &Txt(holder, {150.0f, -200.0f}, {220.0f, 80.0f}, "x0", theme::kTitle);
  reveal.Tx_CardCount->SetColor(theme::kGold);
  reveal.Ps_Effect_N =
      &Effect(holder, "Ps_Effect_N", "box_card_hit", {0.0f, 0.0f}, "title/twinkle");
  reveal.Ps_Effect_L = &Effect(holder, "Ps_Effect_L", "box_burst", {0.0f, 0.0f}, "title/twinkle",
                               theme::kGradeFrames[3]);
  reveal.Ps_LegendIdle =
      &Effect(holder, "Ps_LegendIdle", "box_legend_idle", {0.0f, 0.0f}, "title/twinkle");
  holder.SetActive(false);
  return reveal;
}

Box_Result& ResultTile(Object& parent, const char* name, glm::vec2 at, float scale) {
  // Everything on the tile follows from this size. At a scale of 1.05 the card is 178.5 wide,
  // which leaves 13.5 between tiles set 192 apart; at 1.8 the single tile is 306 by 397.8.
  const glm::vec2 size = glm::vec2(170.0f, 221.0f) * scale;
  // The node is taller than the card by 60 times the scale, and the card sits 20 times the scale
  // above the middle, which makes room for the name underneath.
  Object& o = Node(parent, name, at, size + glm::vec2(0.0f, 60.0f * scale));
  auto& tile = o.AddComponent<Box_Result>();
  engine::Image& light =
      Pic(o, "BackLight", "cards/back_light", {0.0f, 20.0f * scale}, size * 1.7f);
  light.SetColor(theme::kGradeFrames[3]);
  tile.BackLight = &light.object();
  tile.Frame = &Pic(o, "Frame", "cards/card_frame", {0.0f, 20.0f * scale}, size, true);
  tile.Card_Image = &Pic(o, "Card_Image", "", {0.0f, 20.0f * scale}, size - glm::vec2(20.0f));
  // The text grows more slowly than the tile and never drops below caption size: a scale of 1.05
  // gives a factor of 1, and 1.8 gives 1.44.
  tile.Tx_Count = &Txt(o, {0.0f, -size.y * 0.5f + 28.0f * scale}, {size.x, 44.0f * scale}, "x0",
                       theme::kCaption * std::max(1.0f, scale * 0.8f));
  tile.Tx_Count->SetColor(theme::kGold);
  tile.Tx_Name = &Txt(o, {0.0f, -size.y * 0.5f - 16.0f * scale}, {size.x + 20.0f, 40.0f * scale},
                      "", theme::kCaption * std::max(1.0f, scale * 0.8f), true);
  tile.BackLight->SetActive(false);
  o.SetActive(false);
  return tile;
}

Object& Counter(Object& parent, const char* name, const char* icon,
                engine::Handle<engine::Text>& text) {
  // Starts in the middle of its parent; Box_Result_Ctr sets the final place once it knows which
  // bonuses there are. The label is handed back through `text`, so the caller's handle is linked
  // by the time this returns.
  Object& o = Node(parent, name, {0.0f, 0.0f}, {260.0f, 90.0f});
  auto& pill = o.AddComponent<engine::Image>();
  pill.SetSprite(Art("lobby/currency_pill"));
  pill.SetType(engine::Image::Type::kSliced);
  Pic(o, "Icon", icon, {-100.0f, 0.0f}, {84.0f, 84.0f});
  text = &Txt(o, {30.0f, 0.0f}, {180.0f, 70.0f}, "0", theme::kTitle);
  o.SetActive(false);
  return o;
}

void BoxScreen(Object& canvas, Main_Manager& hub) {
  Object& root = kit::Stretched(canvas, "Box_Open");
  auto& screen = root.AddComponent<BoxOpen_Manager>();
  // The screen is built hidden, and a hidden object of a scene is told it was created only when
  // it is first shown; the grants that show it must find it before that.
  BoxOpen_Manager::inst = &screen;
  screen.Box_Pop = &root;
  auto& dim = root.AddComponent<engine::Image>();
  dim.SetColor(theme::kDuskDeep);
  // Every tap on the screen goes to the sequence, none to the page behind it.
  dim.SetRaycastTarget(true);
  auto& tap = root.AddComponent<engine::Button>();
  tap.on_click = On(screen, &BoxOpen_Manager::PiceOpen);

  engine::Image& rays = Pic(root, "Rays", "boxes/rays", {0.0f, 0.0f}, {2200.0f, 2200.0f});
  rays.SetColor(engine::Color(1.0f, 0.85f, 0.55f, 0.22f));
  Spin(rays.object(), 40.0f);

  // The list is indexed by box kind, so its order must follow BOX_TYPE, and art for each number
  // below kBoxKinds is needed.
  for (int type = 0; type < kBoxKinds; ++type)
    screen.BoxImage_List[size_t(type)] = &BoxPicture(root, type);

  // The shot leaves from 120 above the box's centre, at y = -310, and ends at the centre of the
  // card, at y = 300. The muzzle and hit effects hang on these two points, so they move along if
  // the points do.
  Object& start = Node(root, "StartPos", kBoxAt + glm::vec2(0.0f, 120.0f), {0.0f, 0.0f});
  Object& end = Node(root, "EndPos", kCardAt, {0.0f, 0.0f});
  screen.StartPos = &start;
  screen.EndPos = &end;
  // The shot is placed by its glide in canvas space, so it has no rectangle of its own.
  Object& shot = root.world().CreateObject("Shot", &root);
  screen.Shot = &shot;
  shot.AddComponent<Bezier_Object>();
  // One set of muzzle, trail and hit effects per card grade, tinted in that grade's frame colour.
  // They are made in advance, so a shot only has to pick the set with the grade's index.
  for (int grade = 0; grade < 4; ++grade) {
    const engine::Color tint = theme::kGradeFrames[grade];
    screen.Ps_Muzzle[size_t(grade)] =
        &Effect(start, "Ps_Muzzle", "box_card_muzzle", {0.0f, 0.0f}, "title/twinkle", tint);
    screen.Ps_Shot[size_t(grade)] = &Particles(shot.world().CreateObject("Ps_Shot", &shot),
                                               "box_card_trail", "title/twinkle", tint);
    screen.Ps_Hit[size_t(grade)] =
        &Effect(end, "Ps_Hit", "box_card_hit", {0.0f, 0.0f}, "title/twinkle", tint);
  }
  // Hidden after its trails are attached; they are children of the shot and stay hidden with it
  // until it is shown.
  shot.SetActive(false);

  screen.GetCard = &RevealCard(root);

  engine::Text& hint = Txt(root, {0.0f, -820.0f}, {800.0f, 80.0f}, Tr("Box_Tap"), theme::kTitle);
  screen.Tap_Hint = &hint.object();
  // Fades between full and 35 percent without end, 0.7 s each way, to make the hint pulse.
  engine::tween::Fade(hint, 0.35f, 0.7f)
      .SetLoops(-1, engine::tween::LoopType::kYoyo)
      .SetIgnoreTimeScale();

  // The result sheet.
  engine::Image& panel = kit::Panel(root, {0.0f, 100.0f}, {1000.0f, 1000.0f});
  Object& sheet = panel.object();
  sheet.SetName("Result_Panel");
  screen.Result_Panel = &sheet;
  Txt(sheet, {0.0f, 420.0f}, {800.0f, 90.0f}, Tr("Box_Result_Title"), theme::kTitle, true);
  auto& result = sheet.AddComponent<Box_Result_Ctr>();
  screen.Result_Ctr = &result;
  for (int t = 0; t < Box_Result_Ctr::kTiles; ++t) {
    // Five tiles to a row, 192 apart and centred on x = 0. Tile 7, for example, has column 2 and
    // stands at (0, -110). The same point goes into Tile_Pos, from which PlaceTiles later centres
    // rows that are not full.
    const glm::vec2 at{-384.0f + 192.0f * float(t % 5), t < 5 ? 200.0f : -110.0f};
    result.Tile_Pos[size_t(t)] = at;
    result.Result_List[size_t(t)] = &ResultTile(sheet, "Box_Result", at, 1.05f);
  }
  result.PiceResult = &ResultTile(sheet, "PiceResult", {0.0f, 90.0f}, 1.8f);
  // The counters' own y of about -271 is measured from this node at -100, so they show at about
  // -371 on the sheet, whose lower edge is at -500.
  Object& counters = Node(sheet, "Counters", {0.0f, -100.0f}, {0.0f, 0.0f});
  result.GoldObject = &Counter(counters, "Gold", "battle/hud/coin", result.Tx_Gold);
  result.DiaObject = &Counter(counters, "Dia", "battle/hud/gem", result.Tx_Dia);
  // Must follow the linking above: SetInit skips empty handles, so an earlier call would leave
  // tiles and counters untouched.
  result.SetInit();
  sheet.SetActive(false);

  // Sits on the root and not on the sheet, so it is shown and hidden separately. The sheet reaches
  // down to y = -400, and the button's top edge at -570 stays clear of it.
  auto enter = kit::MakeButton(root, kit::ButtonStyle::kPrimary, {0.0f, -640.0f}, {460.0f, 140.0f},
                               Tr("Confirm_Button"));
  if (enter.label)
    if (const LanguageManager* language = LanguageManager::Instance())
      language->SetKessrinsFont(*enter.label);
  enter.button.on_click = On(screen, &BoxOpen_Manager::Pop_Off);
  screen.Enter_Btn = &enter.object;
  enter.object.SetActive(false);

  // Hidden once the whole tree is in place; the hub then finds the screen under its popup number,
  // as with the other popups.
  root.SetActive(false);
  hub.PopUp_List[lobby_popup::kBoxOpen] = &root;
}

// ---- The box purchase popup --------------------------------------------------------------------

void OddsPanel(Object& frame, BoxInfo_Pop& pop) {
  engine::Image& panel = kit::Panel(frame, {0.0f, 0.0f}, {820.0f, 1000.0f});
  Object& o = panel.object();
  o.SetName("Box_Probability");
  pop.Box_Probability = &o;
  Txt(o, {0.0f, 410.0f}, {700.0f, 80.0f}, Tr("Box_Odds_Title"), theme::kTitle, true);
  Txt(o, {0.0f, 340.0f}, {720.0f, 60.0f}, Tr("Box_Odds_Note"), theme::kCaption, true);
  for (int i = 0; i < kOddsEntries; ++i) {
    // Entries run left to right at x = -270, -90, 90 and 270, then start again on the lower row:
    // entry 5 stands at (-90, -190).
    const glm::vec2 at{-270.0f + 180.0f * float(i % 4), i < 4 ? 130.0f : -190.0f};
    Object& entry = Node(o, "Card_Probability", at, {160.0f, 280.0f});
    Pic(entry, "Frame", "cards/card_frame", {0.0f, 30.0f}, {150.0f, 195.0f}, true);
    BoxInfo_Pop::Card_Probability parts;
    parts.root = &entry;
    parts.Ig_Card = &Pic(entry, "Ig_Card", "", {0.0f, 30.0f}, {132.0f, 172.0f});
    parts.Tx_Probability = &Txt(entry, {0.0f, -105.0f}, {170.0f, 50.0f}, "", theme::kBody, true);
    // The slots go into the list in reading order, so the popup can fill them from the front with
    // the chances in table order. Pictures and numbers are still blank here.
    pop.Card_List.push_back(parts);
  }
  auto close = kit::MakeButton(o, kit::ButtonStyle::kSecondary, {0.0f, -410.0f}, {360.0f, 120.0f},
                               Tr("Confirm_Button"));
  close.button.on_click = On(pop, &BoxInfo_Pop::Box_Probability_Off);
  o.SetActive(false);
}

void BoxInfoPopup(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = kit::MakePopup(canvas, {900.0f, 1420.0f}, "");
  Object& root = parts.popup.object();
  root.SetName("BoxInfo_Pop");
  root.AddComponent<PopUp_Back>();
  auto& pop = root.AddComponent<BoxInfo_Pop>();
  Object& frame = parts.frame;
  // The popup kit always makes a title; it is hidden here because the box's name has a label of
  // its own under the picture, which changes with the box.
  parts.title.object().SetActive(false);

  engine::Image& light = Pic(frame, "Light", "boxes/glow", {0.0f, 430.0f}, {620.0f, 620.0f});
  light.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.7f));
  Spin(light.object(), 14.0f);
  pop.Box_Iamge = &Pic(frame, "Box_Iamge", "boxes/box_0", {0.0f, 430.0f}, {400.0f, 400.0f});
  pop.Tx_BoxName = &Txt(frame, {0.0f, 190.0f}, {760.0f, 90.0f}, "", theme::kHeadline, true);

  // Four grade rows: the grade's card back, its name and the number of cards.
  for (int i = 0; i < 4; ++i) {
    // Rows step down by 96 from y = 80 to y = -208; at a height of 86 this leaves a gap of 10
    // between them.
    const float y = 80.0f - 96.0f * float(i);
    Object& row = Node(frame, "CardSet", {0.0f, y}, {700.0f, 86.0f});
    auto& back = row.AddComponent<engine::Image>();
    back.SetSprite(Art("ui/bar_track"));
    back.SetType(engine::Image::Type::kSliced);
    back.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.55f));
    pop.CardSet_Icon[size_t(i)] = &Pic(row, "Icon", "", {-300.0f, 0.0f}, {60.0f, 78.0f});
    pop.CardSet_List[size_t(i)] = &row;
    // Rows keep the table's order, each naming its grade.
    pop.CardGrade_Text[size_t(i)] = &Txt(row, {-90.0f, 0.0f}, {300.0f, 64.0f}, "", theme::kBody,
                                         true, engine::TextAlign::kStart);
    pop.CardCount_List[size_t(i)] =
        &Txt(row, {200.0f, 0.0f}, {260.0f, 70.0f}, "", theme::kTitle, true);
  }
  // Bonus: both currencies, or one.
  Object& both = Node(frame, "Goods_0", {0.0f, -300.0f}, {700.0f, 90.0f});
  Pic(both, "Gold", "battle/hud/coin", {-260.0f, 0.0f}, {76.0f, 76.0f});
  pop.goldText = &Txt(both, {-120.0f, 0.0f}, {200.0f, 70.0f}, "", theme::kTitle, true);
  Pic(both, "Dia", "battle/hud/gem", {80.0f, 0.0f}, {76.0f, 76.0f});
  pop.diaText = &Txt(both, {220.0f, 0.0f}, {200.0f, 70.0f}, "", theme::kTitle, true);
  pop.goodsArr[0] = &both;
  // Lies on the same spot as the row for both currencies, so the two are alternatives and would
  // overlap if shown together. Its coin is just the starting picture; the icon is linked so that
  // the popup can change it.
  Object& one = Node(frame, "Goods_1", {0.0f, -300.0f}, {700.0f, 90.0f});
  Txt(one, {-150.0f, 0.0f}, {300.0f, 70.0f}, Tr("Box_Bonus"), theme::kBody, true);
  pop.goodsIcon = &Pic(one, "Icon", "battle/hud/coin", {40.0f, 0.0f}, {76.0f, 76.0f});
  pop.goodsText = &Txt(one, {190.0f, 0.0f}, {220.0f, 70.0f}, "", theme::kTitle, true);
  pop.goodsArr[1] = &one;

  auto buy =
      kit::MakeButton(frame, kit::ButtonStyle::kPrimary, {0.0f, -520.0f}, {480.0f, 150.0f}, "");
  buy.button.on_click = On(pop, &BoxInfo_Pop::Buy_Box);
  pop.Btn_Buy = &buy.object;
  pop.Ig_PriceIcon =
      &Pic(buy.object, "Ig_PriceIcon", "battle/hud/gem", {-110.0f, 6.0f}, {84.0f, 84.0f});
  pop.Tx_Price = &Txt(buy.object, {50.0f, 6.0f}, {240.0f, 80.0f}, "", theme::kTitle);
  // The word for free shares the middle of the button with the price icon and the price. It is
  // linked as a separate object so that the popup can show one or the other.
  pop.Free =
      &Txt(buy.object, {0.0f, 6.0f}, {400.0f, 80.0f}, Tr("Box_Free"), theme::kTitle).object();
  // Has the button's exact place and size and is created after it, so it lies on top. Whoever
  // moves or resizes the button must do the same here, or part of it stays open to taps.
  engine::Image& cover =
      Pic(frame, "Hide", "ui/button_secondary", {0.0f, -520.0f}, {480.0f, 150.0f}, true);
  cover.SetColor(engine::Color(0.15f, 0.12f, 0.2f, 0.6f));
  cover.object().AddComponent<engine::Button>();  // swallows the taps on a covered button
  pop.Hide = &cover.object();

  auto odds = kit::MakeButton(frame, kit::ButtonStyle::kSecondary, {300.0f, 560.0f},
                              {220.0f, 100.0f}, Tr("Box_Odds"));
  if (odds.label)
    if (const LanguageManager* language = LanguageManager::Instance())
      language->SetKessrinsFont(*odds.label);
  odds.button.on_click = On(pop, &BoxInfo_Pop::Box_Probability_On);
  pop.Btn_Probability = &odds.object;
  // Built last so that the odds panel covers the rows and the buy button when it opens.
  OddsPanel(frame, pop);

  hub.PopUp_List[lobby_popup::kBoxInfo] = &root;
  // Besides the numbered list, the hub keeps a typed handle, which lets it call the component
  // without searching for it on the root.
  hub.BoxInfo_Pop = &pop;
}

// ---- The soul-piece box and the supply box ----------------------------------------------------

// A gauge of soul pieces: track, fill and count.
engine::Image& PieceGauge(Object& parent, glm::vec2 at, glm::vec2 size,
                          engine::Handle<engine::Text>& text) {
  Object& o = Node(parent, "GageBar", at, size);
  auto& track = o.AddComponent<engine::Image>();
  track.SetSprite(Art("ui/bar_track"));
  track.SetType(engine::Image::Type::kSliced);
  Object& fill_object = kit::Stretched(o, "Fill");
  // Insets the fill by 6 on each side, so the track stays visible as a border around it.
  RectOf(fill_object).Stretch({6.0f, 6.0f, 6.0f, 6.0f});
  auto& fill = fill_object.AddComponent<engine::Image>();
  fill.SetSprite(Art("ui/bar_fill"));
  fill.SetType(engine::Image::Type::kSliced);
  // The horizontal fill shows a share of the picture from 0 to 1 instead of resizing the object.
  // It starts empty, and the caller's component sets the amount through the returned image.
  fill.SetFill(engine::Image::Fill::kHorizontal);
  fill.SetFillAmount(0.0f);
  text = &Txt(o, {0.0f, 2.0f}, size - glm::vec2(24.0f, 4.0f), "0 / 30", theme::kBody);
  return fill;
}

void SoulPiecePopup(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = kit::MakePopup(canvas, {860.0f, 1000.0f}, Tr("Box_SoulPiece"));
  Object& root = parts.popup.object();
  root.SetName("SoulPieceBox_Pop");
  root.AddComponent<PopUp_Back>();
  auto& pop = root.AddComponent<SoulPieceBox_Pop>();
  Object& frame = parts.frame;
  engine::Image& light = Pic(frame, "Light", "boxes/glow", {0.0f, 170.0f}, {560.0f, 560.0f});
  Spin(light.object(), 14.0f);
  Pic(frame, "Box", "boxes/box_11", {0.0f, 170.0f}, {360.0f, 360.0f});
  Pic(frame, "Piece", "boxes/soul_piece", {-330.0f, -110.0f}, {90.0f, 90.0f});
  pop.GageBar = &PieceGauge(frame, {30.0f, -110.0f}, {560.0f, 70.0f}, pop.Tx_Gage);
  // The explanation may need more than one line in some languages, so wrapping is switched on in
  // the label's style.
  Txt(frame, {0.0f, -210.0f}, {740.0f, 84.0f}, Tr("SoulPiece_Info"), theme::kCaption, true)
      .Style()
      .wrap = true;
  auto buy =
      kit::MakeButton(frame, kit::ButtonStyle::kPrimary, {0.0f, -360.0f}, {460.0f, 140.0f}, "");
  Pic(buy.object, "Icon", "boxes/soul_piece", {-90.0f, 6.0f}, {80.0f, 80.0f});
  // The number is fixed text and is not read from the box table. If the cost changes, this label
  // and the starting text in PieceGauge have to change with it.
  Txt(buy.object, {40.0f, 6.0f}, {200.0f, 80.0f}, "30", theme::kTitle);
  buy.button.on_click = On(pop, &SoulPieceBox_Pop::Buy_Box);
  engine::Image& cover =
      Pic(frame, "Hide", "ui/button_secondary", {0.0f, -360.0f}, {460.0f, 140.0f}, true);
  cover.SetColor(engine::Color(0.15f, 0.12f, 0.2f, 0.6f));
  // A button without a handler: it takes the tap so that the buy button underneath does not get
  // it.
  cover.object().AddComponent<engine::Button>();
  pop.Hide = &cover.object();
  hub.PopUp_List[lobby_popup::kSoulPieceBox] = &root;
  hub.SoulPieceBox_Pop = &pop;
}

void SupplyPopup(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = kit::MakePopup(canvas, {860.0f, 1000.0f}, Tr("Box_Supply"));
  Object& root = parts.popup.object();
  root.SetName("SupplyBox_Info_Pop");
  root.AddComponent<PopUp_Back>();
  auto& pop = root.AddComponent<SupplyBox_Info_Pop>();
  Object& frame = parts.frame;
  engine::Image& light = Pic(frame, "Light", "boxes/glow", {0.0f, 150.0f}, {560.0f, 560.0f});
  Spin(light.object(), 14.0f);
  Pic(frame, "Box", "boxes/box_10", {0.0f, 150.0f}, {380.0f, 380.0f});
  Txt(frame, {0.0f, -150.0f}, {740.0f, 120.0f}, Tr("Supply_Info"), theme::kBody, true);
  auto video =
      kit::MakeButton(frame, kit::ButtonStyle::kPrimary, {0.0f, -340.0f}, {460.0f, 140.0f}, "");
  Pic(video.object, "Icon", "lobby/link_video", {-120.0f, 6.0f}, {80.0f, 80.0f});
  Txt(video.object, {40.0f, 6.0f}, {280.0f, 80.0f}, Tr("Box_Free"), theme::kTitle);
  // The tap goes to the popup's component, which also gets the button itself below and so can
  // reach it again after the tap.
  video.button.on_click = On(pop, &SupplyBox_Info_Pop::OnVideo);
  pop.button = &video.button;
  hub.PopUp_List[lobby_popup::kSupplyBox] = &root;
}

void RandomCardPopup(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = kit::MakePopup(canvas, {860.0f, 1100.0f}, Tr("Random_Card_Title"));
  Object& root = parts.popup.object();
  root.SetName("RandomCard_Pop");
  root.AddComponent<PopUp_Back>();
  auto& pop = root.AddComponent<RandomCard_Pop>();
  Object& frame = parts.frame;
  // The kit's close button is handed to the component, which can then control whether the popup
  // may be left.
  pop.quitButton = &parts.close.object;
  engine::Image& light = Pic(frame, "Light", "boxes/glow", {0.0f, 120.0f}, {700.0f, 700.0f});
  Spin(light.object(), 14.0f);
  Object& card = Node(frame, "Card", {0.0f, 120.0f}, {340.0f, 442.0f});
  pop.Card = &card;
  pop.Card_Image = &Pic(card, "Card_Image", "boxes/cover_grade_0", {0.0f, 0.0f}, {340.0f, 442.0f});
  // Same picture and size as the card beneath, but fully transparent at first. It lies over the
  // card as a layer whose opacity can be raised without touching the card's picture.
  engine::Image& flash =
      Pic(card, "Card_Hide", "boxes/cover_grade_0", {0.0f, 0.0f}, {340.0f, 442.0f});
  flash.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  pop.Card_Hide = &flash;
  // Under the card: the drawn card's name once it shows, then the copies.
  pop.Tx_Name = &Txt(frame, {0.0f, -150.0f}, {640.0f, 80.0f}, "", theme::kTitle, true);
  pop.Tx_Count = &Txt(frame, {0.0f, -240.0f}, {300.0f, 90.0f}, "x1", theme::kHeadline, true);
  pop.Ps_Effect = &Effect(frame, "Ps_Effect", "box_card_hit", {0.0f, 120.0f}, "title/twinkle");
  auto button =
      kit::MakeButton(frame, kit::ButtonStyle::kPrimary, {0.0f, -380.0f}, {460.0f, 140.0f}, "");
  button.button.on_click = On(pop, &RandomCard_Pop::CardOpen);
  pop.buyButton = &button.object;
  pop.Tx_Btn = &Txt(button.object, {0.0f, 6.0f}, {400.0f, 80.0f}, "", theme::kTitle);
  // Coin and price are grouped under one node, so a single switch trades them for the plain button
  // text in the same place.
  Object& price = Node(button.object, "priceGo", {0.0f, 6.0f}, {400.0f, 90.0f});
  Pic(price, "Coin", "battle/hud/coin", {-90.0f, 0.0f}, {80.0f, 80.0f});
  pop.Tx_Price = &Txt(price, {50.0f, 0.0f}, {220.0f, 80.0f}, "", theme::kTitle);
  pop.priceGo = &price;
  engine::Image& cover =
      Pic(frame, "Hide_Btn", "ui/button_secondary", {0.0f, -380.0f}, {460.0f, 140.0f}, true);
  cover.SetColor(engine::Color(0.15f, 0.12f, 0.2f, 0.6f));
  cover.object().AddComponent<engine::Button>();
  pop.Hide_Btn = &cover.object();
  // Starts hidden, so the button can be tapped from the outset unless the component shows the
  // cover.
  cover.object().SetActive(false);
  hub.PopUp_List[lobby_popup::kRandomCard] = &root;
  hub.RandomCard_Pop = &pop;
}

// ---- The shelf ---------------------------------------------------------------------------------

Object& ShelfButton(Object& parent, glm::vec2 at, glm::vec2 size, int type, Main_Manager& hub) {
  auto parts = kit::MakeButton(parent, kit::ButtonStyle::kSecondary, at, size, "");
  parts.image.SetSprite(Art("ui/panel"));
  parts.image.SetColor(theme::kCream);
  const engine::Handle<Main_Manager> owner(&hub);
  // Keeps a handle to the hub and a copy of the kind, since the click comes long after this
  // function has returned. The number alone tells the hub which box to present.
  parts.button.on_click = [owner, type] {
    if (Main_Manager* h = owner.Get()) h->BoxInfoPop_On(type);
  };
  Object& o = parts.object;
  // The shorter side decides the size of the art, so the box fits both shapes: 310 by 440 gives
  // about 242, and 190 by 330 gives about 148.
  const float art = std::min(size.x, size.y) * 0.78f;
  Pic(o, "Glow", "boxes/glow", {0.0f, size.y * 0.16f}, {art * 1.3f, art * 1.3f})
      .SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
  Pic(o, "Box", "boxes/box_" + std::to_string(type), {0.0f, size.y * 0.14f}, {art, art});
  const auto& table = Box_Table::Get();
  // The table is empty when its file could not be read, so the size is checked before indexing.
  // The shelf is then still built, just without box names.
  const std::string name = size_t(type) < table.size() ? table[size_t(type)].box_Name : "";
  // Long names (the Japanese ones) take a second line rather than spill over the panel.
  engine::Text& label = Txt(o, {0.0f, -size.y * 0.26f + 2.0f}, {size.x - 20.0f, 64.0f}, Tr(name),
                            theme::kCaption, true);
  // Two lines have to fit into a height of 64, hence the tighter line spacing along with the
  // wrapping.
  label.Style().wrap = true;
  label.Style().line_spacing = 0.85f;
  return o;
}

void Section(Object& page, float y, const char* key) {
  engine::Image& ribbon =
      Pic(page, "Section", "battle/hud/ribbon", {0.0f, y}, {720.0f, 100.0f}, true);
  Txt(ribbon.object(), {0.0f, 6.0f}, {620.0f, 70.0f}, Tr(key), theme::kBody);
}

}  // namespace

void BuildBoxShelf(Object& page, Main_Manager& hub) {
  Object& shelf = Node(page, "Box_Shelf", {0.0f, -kTopBar}, {1080.0f, 1500.0f}, {0.5f, 1.0f});
  // Node puts the pivot in the centre; moving it to the top edge makes the offset mean that the
  // shelf begins kTopBar below the top of the page. Children still count from the shelf's centre,
  // so with a height of 1500 the heading at y = 690 lies 60 below its top edge.
  RectOf(shelf).Pivot({0.5f, 1.0f});
  Section(shelf, 690.0f, "Shop_Premium_Boxes");
  const auto& table = Box_Table::Get();
  for (int i = 0; i < 3; ++i) {
    // The index is also the box kind, 0 to 2. The columns are 330 apart and 310 wide, which leaves
    // gaps of 20.
    Object& item =
        ShelfButton(shelf, {-330.0f + 330.0f * float(i), 400.0f}, {310.0f, 440.0f}, i, hub);
    auto& ctr = item.AddComponent<Box_Item_Ctr>();
    ctr.type = static_cast<BOX_TYPE>(i);
    // Shows 0 if the table could not be read, in keeping with the check in ShelfButton.
    const int price = size_t(i) < table.size() ? table[size_t(i)].price_Count : 0;
    Object& price_tag = Node(item, "Price_Dia", {0.0f, -175.0f}, {240.0f, 64.0f});
    Pic(price_tag, "Icon", "battle/hud/gem", {-70.0f, 0.0f}, {56.0f, 56.0f});
    Txt(price_tag, {30.0f, 0.0f}, {150.0f, 60.0f}, engine::Format("{0:N0}", price), theme::kBody);
    // Takes the same place as the price tag; RefreshKey shows exactly one of the two.
    Object& key_tag = Node(item, "Price_Key", {0.0f, -175.0f}, {240.0f, 64.0f});
    Pic(key_tag, "Icon", "boxes/key_" + std::to_string(i), {-70.0f, 0.0f}, {60.0f, 60.0f});
    ctr.Tx_KeyCount = &Txt(key_tag, {30.0f, 0.0f}, {150.0f, 60.0f}, "x0", theme::kBody);
    ctr.Price_Dia = &price_tag;
    ctr.Price_Key = &key_tag;
    // Called by hand after the kind and tags are set. A refresh before that would find no tags to
    // switch, and both would show on top of each other until the next key event.
    ctr.RefreshKey(0);
  }
  Section(shelf, 100.0f, "Shop_Kessrin_Boxes");
  for (int i = 0; i < 5; ++i) {
    // Kinds 3 to 7 follow the three premium ones, and the key pictures use the same numbers. At
    // 190 wide and 200 apart, the five buttons span x = -495 to 495.
    const int type = 3 + i;
    const glm::vec2 at{-400.0f + 200.0f * float(i), -160.0f};
    Object& item = ShelfButton(shelf, at, {190.0f, 330.0f}, type, hub);
    auto& ctr = item.AddComponent<KessrinBox_Item_Ctr>();
    ctr.type = static_cast<BOX_TYPE>(type);
    Object& key_tag = Node(item, "Key", {0.0f, -136.0f}, {170.0f, 56.0f});
    Pic(key_tag, "Icon", "boxes/key_" + std::to_string(type), {-45.0f, 0.0f}, {50.0f, 50.0f});
    ctr.Tx_KeyCount = &Txt(key_tag, {25.0f, 0.0f}, {100.0f, 50.0f}, "x0", theme::kBody);
    ctr.RefreshKey(0);
  }

  // The soul pieces towards their box; the panel opens the box popup.
  Section(shelf, -420.0f, "Box_SoulPiece");
  auto panel =
      kit::MakeButton(shelf, kit::ButtonStyle::kSecondary, {0.0f, -600.0f}, {960.0f, 220.0f}, "");
  panel.image.SetSprite(Art("ui/panel"));
  panel.image.SetColor(theme::kCream);
  const engine::Handle<Main_Manager> owner(&hub);
  // Goes through a handle to the hub, like the shelf buttons, but needs no kind because this panel
  // opens one particular popup.
  panel.button.on_click = [owner] {
    if (Main_Manager* h = owner.Get()) h->SoulPieceBoxPop_On();
  };
  Object& o = panel.object;
  auto& gauge = o.AddComponent<SoulPiece_UI>();
  engine::Image& glow = Pic(o, "BackLight", "boxes/glow", {-340.0f, 0.0f}, {300.0f, 300.0f});
  gauge.BackLight = &glow.object();
  // Glow and bar sparkle both start hidden; SoulPiece_UI holds their handles and can switch them
  // on.
  glow.object().SetActive(false);
  Pic(o, "Box", "boxes/box_11", {-340.0f, 0.0f}, {190.0f, 190.0f});
  Pic(o, "Piece", "boxes/soul_piece", {-170.0f, 0.0f}, {80.0f, 80.0f});
  gauge.GageBar = &PieceGauge(o, {150.0f, 0.0f}, {540.0f, 70.0f}, gauge.Tx_Gage);
  engine::ParticleSystem& sparkle =
      Effect(o, "BarEffect", "box_legend_idle", {150.0f, 0.0f}, "title/twinkle");
  engine::ParticleSettings settings = sparkle.Settings();
  // Stretches the emitting area over the gauge's full length of 540, a little lower than its
  // height of 70, so that the sparkles come from the whole bar. The change is made to a copy and
  // takes effect with SetSettings.
  settings.shape.size = {540.0f, 60.0f};
  settings.play_on_awake = true;
  sparkle.SetSettings(settings);
  gauge.BarEffect = &sparkle.object();
  // Hidden after the settings are in place; with play_on_awake set, the effect needs no separate
  // start call once it is shown.
  sparkle.object().SetActive(false);
}

// The opening screen comes last, which puts it above the popups built before it on the same
// canvas, such as the one a box was bought from.
void BuildBoxPopups(Object& canvas, Main_Manager& hub) {
  BoxInfoPopup(canvas, hub);
  SoulPiecePopup(canvas, hub);
  SupplyPopup(canvas, hub);
  RandomCardPopup(canvas, hub);
  BoxScreen(canvas, hub);
}
