/*
 * Builds the object trees of the Deck page, its card cells, the small deck preview and the two
 * card popups, and hands their parts to the components that run them. Small helpers make nodes,
 * pictures, labels and gauges; the builders place them and store handles in the view components'
 * fields. Button taps return to those components through handle-guarded callbacks. Creation order
 * matters twice: later siblings are drawn over earlier ones, and BuildDeckPage needs the panel
 * that ScorePanel registers in the hub before it can add the score bubble.
 */
#include "cards/Cards_View.h"

#include <array>
#include <string>

#include "cards/CardDeck_Ctr.h"
#include "cards/CardInfo_Pop.h"
#include "cards/CardLevelup_Pop.h"
#include "cards/Card_Deck.h"
#include "cards/Card_DeckTouch.h"
#include "cards/Card_Look.h"
#include "cards/Deck.h"
#include "cards/Deck_Info.h"
#include "cards/Scroll_Deck.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/PopUp_Back.h"

namespace {

namespace theme = engine::theme;
namespace kit = engine::kit;
using engine::Object;

// The page between the top bar and the tab bar.
constexpr float kTopBar = 170.0f;
constexpr float kTabBar = 230.0f;
// The grid steps by 240 by 360, so a cell of this size leaves gaps of 40 between columns and 60
// between rows. A larger cell needs the steps in card_grid changed with it.
constexpr glm::vec2 kCell{200.0f, 300.0f};
// Down the scrolled content: the score panel, the deck buttons, the deck row, the grid.
constexpr float kPanelTop = -24.0f;
constexpr float kPanelHeight = 340.0f;
// These offsets depend on one another: the panel ends at -364, the 110-high buttons span -385 to
// -495, and the cards of the deck row span -530 to -830.
constexpr float kDeckButtonsY = -440.0f;
constexpr float kDeckRowY = -680.0f;
constexpr float kGridBelowDeck = 560.0f;  // from the deck row to the grid's first row
// The deck row's five cards, close enough that the outer two (and their level-up arrows, and
// their wobble while a card is being placed) stay on screen.
constexpr float kDeckSlotX = 206.0f;

// Without a texture store the result is an empty sprite, so the page can still be built.
engine::Sprite Art(const char* name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

// With no language manager the key itself is shown.
std::string Tr(const char* key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : std::string(key);
}

// Dereferences without a check, so it is meant for objects that surely have a RectTransform, such
// as those from Node.
engine::RectTransform& RectOf(Object& o) {
  return *o.GetComponent<engine::RectTransform>();
}

// Unless told otherwise, a node is placed by its own centre, measured from its parent's centre.
Object& Node(Object& parent, const char* name, glm::vec2 at, glm::vec2 size,
             glm::vec2 anchor = {0.5f, 0.5f}, glm::vec2 pivot = {0.5f, 0.5f}) {
  Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().Anchor(anchor).Pivot(pivot).At(at).Size(size);
  return o;
}

engine::Image& Pic(Object& parent, const char* name, const char* art, glm::vec2 at, glm::vec2 size,
                   bool sliced = false) {
  Object& o = Node(parent, name, at, size);
  auto& image = o.AddComponent<engine::Image>();
  // An empty art name leaves the image without a sprite, for pictures that a view fills in later.
  if (*art) image.SetSprite(Art(art));
  if (sliced) image.SetType(engine::Image::Type::kSliced);
  return image;
}

engine::Text& Txt(Object& parent, glm::vec2 at, glm::vec2 size, const std::string& text, float px,
                  bool dark = false, engine::TextAlign align = engine::TextAlign::kCenter,
                  bool wrap = false) {
  kit::LabelOptions options;
  options.size = px;
  options.align = align;
  options.wrap = wrap;
  // Dark text is for light panels and drops the outline that the default style may carry.
  if (dark) {
    options.color = theme::kTextDark;
    options.outline = false;
  }
  engine::Text& label = kit::Label(parent, at, size, text, options);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(label);
  return label;
}

// A copies gauge: the track, a fill that the views set by amount, and the count on it.
struct Gauge {
  Object& object;
  engine::Image& fill;
  engine::Text& count;
};
// The fill is inset by 6 on each side so that the track stays visible as a border: a gauge of 160
// by 40 has a fill of 148 by 28. The count is added last and so lies over the fill.
Gauge MakeGauge(Object& parent, glm::vec2 at, glm::vec2 size, float px) {
  Object& o = Node(parent, "CountGage", at, size);
  auto& track = o.AddComponent<engine::Image>();
  track.SetSprite(Art("ui/bar_track"));
  track.SetType(engine::Image::Type::kSliced);
  Object& fill_object = kit::Stretched(o, "Fill");
  RectOf(fill_object).Stretch({6.0f, 6.0f, 6.0f, 6.0f});
  auto& fill = fill_object.AddComponent<engine::Image>();
  fill.SetSprite(Art("cards/gauge_fill"));
  fill.SetFill(engine::Image::Fill::kHorizontal);
  engine::Text& count = Txt(o, {0.0f, 1.0f}, size - glm::vec2(24.0f, 4.0f), "0 / 0", px);
  return {o, fill, count};
}

// The level-up arrow: the object shown or hidden, its glyph tinted and bobbing.
engine::Image& MakeArrow(Object& parent, glm::vec2 at, float side, engine::Handle<Object>& arrow) {
  // Holder and glyph are separate so that a view can show or hide the holder while the bob moves
  // the glyph within it, leaving the arrow's place in the layout untouched.
  Object& holder = Node(parent, "Arrow", at, {side, side});
  engine::Image& glyph = Pic(holder, "Glyph", "cards/arrow", {0.0f, 0.0f}, {side, side});
  arrow = &holder;
  return glyph;
}

void Pulse(Object& o, float from, float to, float seconds) {
  // The tween starts from the current scale, so the lower end is set first. Going from 0.96 to
  // 1.04 in 0.8 s and back makes one breath of 1.6 s.
  o.SetLocalScale(glm::vec3(from));
  Object* p = &o;
  engine::tween::To(
      o, [p] { return p->LocalScale().x; }, [p](float s) { p->SetLocalScale(glm::vec3(s)); }, to,
      seconds)
      .SetEase(engine::tween::Ease::kInOutSine)
      .SetLoops(-1, engine::tween::LoopType::kYoyo)
      .SetIgnoreTimeScale();
}

engine::ParticleSystem& Sparkles(Object& parent, const char* name, glm::vec2 at, int count,
                                 glm::vec2 area, float speed) {
  Object& effect = Node(parent, name, at, {0.0f, 0.0f});
  engine::ParticleSettings s;
  s.duration = 0.9f;
  // One burst gives `count` particles and the steady rate is 0; the limit leaves room for ten
  // more.
  s.max_particles = count + 10;
  s.start_lifetime = {0.45f, 0.9f};
  // Speeds spread from 40 percent of the given value up to all of it: 520 gives 208 to 520.
  s.start_speed = {speed * 0.4f, speed};
  s.start_size = {18.0f, 44.0f};
  s.start_rotation = {0.0f, 90.0f};
  s.start_color = {theme::kGold, theme::kCream};
  s.gravity = 500.0f;
  s.rate = 0.0f;
  s.bursts = {{0.0f, count}};
  // Nothing plays when the popup is built; the effect waits until it is started.
  s.play_on_awake = false;
  s.shape.kind = engine::ParticleShape::Kind::kBox;
  s.shape.size = area;
  s.size_over_lifetime = {{0.0f, 1.0f}, {1.0f, 0.2f}};
  s.color_over_lifetime = {{0.0f, engine::Color(1.0f)},
                           {0.7f, engine::Color(1.0f)},
                           {1.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.0f)}};
  s.blend = engine::Blend::kAdditive;
  s.unscaled_time = true;
  auto& particles = effect.AddComponent<engine::ParticleSystem>(s);
  particles.SetSprite(Art("title/twinkle"));
  particles.SetSortingLayer(engine::SortingLayer::kUi);
  return particles;
}

void SetCardFontOf(engine::Text& text) {
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(text);
}

template <class C>
std::function<void()> On(C& component, void (C::*method)()) {
  // The callback keeps a handle, so a tap after the component has gone does nothing instead of
  // calling through a dead pointer.
  const engine::Handle<C> handle(&component);
  return [handle, method] {
    if (C* c = handle.Get()) (c->*method)();
  };
}

// ---- The Deck page -------------------------------------------------------------------------

// The bubble that explains the score, under the "?" button. It lies on the scrolled list, last,
// so that it covers the grid and scrolls away with the panel instead of over the cards' buttons.
void ScoreBubble(Object& content, Deck& deck) {
  Object& bubble = Node(content, "KessrinScore_Info", {60.0f, -200.0f}, {880.0f, 380.0f},
                        {0.5f, 1.0f}, {0.5f, 1.0f});
  auto& bubble_art = bubble.AddComponent<engine::Image>();
  bubble_art.SetSprite(Art("battle/hud/bubble"));
  bubble_art.SetType(engine::Image::Type::kSliced);
  // The bubble takes touches itself, so a tap on it closes it instead of reaching the cards
  // beneath.
  bubble_art.SetRaycastTarget(true);
  auto& close_bubble = bubble.AddComponent<engine::Button>();
  close_bubble.on_click = On(deck, &Deck::OffKessrinScoreInfo);
  deck.Tx_InfoTitle_KessrinScore =
      &Txt(bubble, {0.0f, 110.0f}, {800.0f, 64.0f}, "", theme::kBody, true);
  Txt(bubble, {0.0f, -40.0f}, {800.0f, 200.0f}, Tr("Kessrin_Score_Info"), theme::kCaption, true,
      engine::TextAlign::kCenter, true);
  // It starts closed by scale and not by being inactive. With the pivot at its top edge, it grows
  // downwards from there when the scale rises.
  bubble.SetLocalScale(glm::vec3(0.0f));
  deck.KessrinScore_Info = &bubble;
}

// Returns the button that explains the score, which the grid hides while a deck is edited.
Object& ScorePanel(Object& content, Main_Manager& hub) {
  Object* help_button = nullptr;
  Object& panel = Node(content, "Score_Panel", {0.0f, kPanelTop}, {1000.0f, kPanelHeight},
                       {0.5f, 1.0f}, {0.5f, 1.0f});
  auto& plate = panel.AddComponent<engine::Image>();
  plate.SetSprite(Art("ui/panel"));
  plate.SetType(engine::Image::Type::kSliced);
  auto& deck = panel.AddComponent<Deck>();
  // BuildDeckPage reads this handle again to add the bubble, so it must be set before this
  // function returns.
  hub.Deck_Panel = &deck;

  Pic(panel, "Star", "battle/hud/star", {-420.0f, 105.0f}, {96.0f, 96.0f});
  engine::Text& title = Txt(panel, {-40.0f, 105.0f}, {620.0f, 80.0f}, "", theme::kTitle, true,
                            engine::TextAlign::kStart);
  deck.Tx_Title_KessrinScore = &title;

  auto help = kit::MakeButton(panel, kit::ButtonStyle::kIcon, {420.0f, 105.0f}, {96.0f, 96.0f});
  Txt(help.object, {0.0f, 4.0f}, {60.0f, 60.0f}, "?", theme::kTitle);
  deck.Btn_Image = &help.image;
  help_button = &help.object;

  // Makes one bonus line and writes its two labels straight into the handles passed by reference,
  // so the calls below decide which fields of the Deck component are filled.
  const auto row = [&](float y, const char* icon, engine::Handle<engine::Text>& main,
                       engine::Handle<engine::Text>& how) {
    Pic(panel, "Icon", icon, {-420.0f, y}, {70.0f, 70.0f});
    main = &Txt(panel, {-110.0f, y}, {540.0f, 56.0f}, "", theme::kBody, true,
                engine::TextAlign::kStart);
    // The sum in a dark pill, where its orange part reads as well as its figures.
    Object& sum =
        Pic(panel, "Sum", "lobby/currency_pill", {320.0f, y}, {280.0f, 64.0f}, true).object();
    how =
        &Txt(sum, {0.0f, 2.0f}, {240.0f, 52.0f}, "", theme::kBody, false, engine::TextAlign::kEnd);
  };
  row(25.0f, "battle/hud/heart", deck.Tx_Story_HP, deck.Tx_Story_HP_Info);
  row(-50.0f, "battle/units/soul_icon", deck.Tx_League_StartSP, deck.Tx_League_StartSP_Info);

  const engine::Handle<Deck> d(&deck);
  // One button both opens and closes the bubble, going by its state at the moment of the tap.
  help.button.on_click = [d] {
    if (Deck* panel_deck = d.Get())
      panel_deck->InfoOpen() ? panel_deck->OffKessrinScoreInfo() : panel_deck->OnKessrinScoreInfo();
  };

  // The owned count, in a pill at the panel's foot.
  Object& pill = Node(panel, "Possess", {0.0f, -122.0f}, {420.0f, 70.0f});
  auto& pill_art = pill.AddComponent<engine::Image>();
  pill_art.SetSprite(Art("lobby/currency_pill"));
  pill_art.SetType(engine::Image::Type::kSliced);
  Txt(pill, {-90.0f, 2.0f}, {200.0f, 52.0f}, Tr("Deck_Owned"), theme::kCaption);
  deck.Tx_Possess = &Txt(pill, {110.0f, 2.0f}, {170.0f, 52.0f}, "0 / 30", theme::kBody);
  return *help_button;
}

void DeckButtons(Object& content, CardDeck_Ctr& grid) {
  Object& row =
      Node(content, "Deck_Buttons", {0.0f, kDeckButtonsY}, {1000.0f, 120.0f}, {0.5f, 1.0f});
  engine::Image& outline =
      Pic(row, "DeckSelectOutline", "cards/select_rim", {-330.0f, 0.0f}, {330.0f, 136.0f}, true);
  // The outline begins over the first button, at x -330, which is the place of deck 0.
  grid.DeckSelectOutline = &outline.object();
  const engine::Handle<CardDeck_Ctr> g(&grid);
  // Decks count from 0 in code and from 1 on the label: the button at x 0 reads as deck 2 and
  // calls Change_Deck(1).
  for (int deck = 0; deck < 3; ++deck) {
    auto button =
        kit::MakeButton(row, kit::ButtonStyle::kSecondary, {-330.0f + 330.0f * float(deck), 0.0f},
                        {300.0f, 110.0f}, engine::Format(Tr("Deck_Name"), deck + 1));
    button.object.SetName("Deck_Button");
    if (button.label)
      if (const LanguageManager* language = LanguageManager::Instance())
        language->SetKessrinsFont(*button.label);
    // The grid is asked at the moment of the tap, so the buttons can be blocked without touching
    // the objects themselves.
    button.button.on_click = [g, deck] {
      if (CardDeck_Ctr* c = g.Get(); c && c->DeckButtonsEnabled()) c->Change_Deck(deck);
    };
    grid.SelectDeckButtons[static_cast<size_t>(deck)] = &button.object;
  }
  // The outline was made before the buttons and would lie under them, so it is raised once they
  // exist.
  outline.object().SetAsLastSibling();
}

}  // namespace

// Makes an unfilled cell whose Card_Deck has its part handles set; BaseSet must follow to give it
// a card. The children go from back to front: glow, frame, picture, texts, gauge and finally the
// buttons. The grid uses this function as its card factory through Pre_Card.
Object& BuildCardCell(Object& parent) {
  // Placed by its top edge, as the grid's rows are.
  Object& cell = Node(parent, "Card", {0.0f, 0.0f}, kCell, {0.5f, 0.5f}, {0.5f, 1.0f});
  auto& card = cell.AddComponent<Card_Deck>();
  cell.AddComponent<Card_DeckTouch>().Card = &card;

  // The glow of a card that can level up, behind its frame, breathing.
  engine::Image& glow = Pic(cell, "FullEffect", "cards/card_glow", {0.0f, 0.0f}, {262.0f, 366.0f});
  Pulse(glow.object(), 0.96f, 1.04f, 0.8f);
  card.FullEffect = &glow.object();

  engine::Image& frame = Pic(cell, "Frame", "cards/card_frame", {0.0f, 0.0f}, kCell, true);
  frame.SetRaycastTarget(true);
  card.Frame = &frame;
  engine::Image& window =
      Pic(cell, "Window", "cards/card_window", {0.0f, 34.0f}, {176.0f, 196.0f}, true);
  card.Window = &window;
  // This size lasts until Card_Deck::Refresh, which sets one for a card picture or a bare
  // creature.
  card.Sp_CardImage = &Pic(window.object(), "Art", "", {0.0f, 0.0f}, {150.0f, 150.0f});
  // As a child of the window and after the art, the veil darkens the picture but not the name or
  // the frame.
  engine::Image& veil = Pic(window.object(), "Veil", "", {0.0f, 0.0f}, {168.0f, 188.0f});
  veil.SetColor(theme::Hex(0x241B45, 0.55f));
  card.Veil = &veil.object();

  card.Tx_Name = &Txt(cell, {0.0f, -86.0f}, {188.0f, 42.0f}, "", theme::kCaption);

  Object& level = Node(cell, "LevelText", {-50.0f, 124.0f}, {104.0f, 50.0f});
  auto& level_art = level.AddComponent<engine::Image>();
  level_art.SetSprite(Art("lobby/currency_pill"));
  level_art.SetType(engine::Image::Type::kSliced);
  card.Tx_Level = &Txt(level, {0.0f, 1.0f}, {92.0f, 40.0f}, "Lv.1", theme::kMinText);
  card.LevelText = &level;

  const Gauge gauge = MakeGauge(cell, {-12.0f, -126.0f}, {160.0f, 40.0f}, theme::kMinText);
  card.CountGage = &gauge.object;
  card.Im_CardGage = &gauge.fill;
  card.Tx_CardCount = &gauge.count;
  // The tinted and bobbing glyph goes to Arrow_Image, while the holder that is shown or hidden
  // goes to Arrow.
  card.Arrow_Image = &MakeArrow(cell, {82.0f, -124.0f}, 46.0f, card.Arrow);

  // The buttons of a selected card, over its picture.
  const auto button = [&](const char* name, kit::ButtonStyle style, float y, const char* key) {
    // Each button starts hidden, and Card_Deck shows the ones that suit the selection.
    auto parts = kit::MakeButton(cell, style, {0.0f, y}, {184.0f, 88.0f}, Tr(key));
    parts.object.SetName(name);
    if (parts.label)
      if (const LanguageManager* language = LanguageManager::Instance())
        language->SetKessrinsFont(*parts.label);
    parts.object.SetActive(false);
    return parts;
  };
  // Information and level-up share the same spot, since ShowButtons shows one or the other. Both
  // open the card's popup, where the level-up itself is done.
  auto info = button("Info_Bttn", kit::ButtonStyle::kSecondary, -32.0f, "Card_Info");
  info.button.on_click = On(card, &Card_Deck::OpenInfo);
  card.Info_Bttn = &info.object;
  auto upgrade = button("Upgrade_Bttn", kit::ButtonStyle::kPrimary, -32.0f, "Card_LevelUp");
  upgrade.button.on_click = On(card, &Card_Deck::OpenInfo);
  card.Upgrade_Bttn = &upgrade.object;
  // The price rides under the level-up label.
  if (upgrade.label) {
    // The label moves up to make room: it covers -4 to 32 and the price -40 to 0, inside a button
    // that reaches 44 either way.
    RectOf(upgrade.label->object()).At({0.0f, 14.0f}).Size({160.0f, 36.0f});
    Pic(upgrade.object, "Coin", "battle/hud/coin", {-52.0f, -20.0f}, {32.0f, 32.0f});
    // A line of the smallest text needs 34 px: a shorter box would cut the price to an ellipsis.
    card.Tx_Price = &Txt(upgrade.object, {14.0f, -20.0f}, {110.0f, 40.0f}, "", theme::kMinText);
  }
  // This one lies over the copies gauge, which is hidden while the card is selected. It spans -74
  // to -162, just below the button above it, and passes the cell's lower edge by 12.
  auto use = button("Use_Bttn", kit::ButtonStyle::kPrimary, -118.0f, "Card_Use");
  use.button.on_click = On(card, &Card_Deck::UseCard);
  card.Use_Bttn = &use.object;
  return cell;
}

void BuildDeckPage(Object& page, Main_Manager& hub) {
  // The scrolled list, between the top bar and the tab bar.
  Object& viewport = page.world().CreateObject("Deck_Scroll", &page);
  viewport.AddComponent<engine::RectTransform>().Stretch({0.0f, kTabBar, 0.0f, kTopBar});
  // The content hangs from the viewport's top edge, so the offsets of the page run downwards as
  // negative y.
  Object& content_object =
      Node(viewport, "Deck_Panel", {0.0f, 0.0f}, {1080.0f, 2400.0f}, {0.5f, 1.0f}, {0.5f, 1.0f});
  auto& content = RectOf(content_object);
  auto& view = engine::ScrollView::Add(viewport, content);
  view.horizontal = false;
  auto& scroll = viewport.AddComponent<Scroll_Deck>();
  scroll.View = &view;
  scroll.ScrollTrans = &content;

  Object& help = ScorePanel(content_object, hub);

  // The grid: the deck row at the controller, the rest under StandPos.
  Object& grid_object =
      Node(content_object, "CardDeck_Ctr", {0.0f, kDeckRowY}, {0.0f, 0.0f}, {0.5f, 1.0f});
  auto& grid = grid_object.AddComponent<CardDeck_Ctr>();
  // The grid gets the function itself and can build cells without knowing how they are laid out.
  grid.Pre_Card = &BuildCardCell;
  grid.Scroll_Deck = &scroll;
  // The "?" button is handed over here because the grid hides it during deck editing.
  grid.Effect_Panel = &help;
  hub.CardDeck_Ctr = &grid;
  DeckButtons(content_object, grid);
  // The slots lie at x -412, -206, 0, 206 and 412. Their top edge at 150, half a cell, centres the
  // row on the controller, and the outer cards end at 512 either way, inside the 1080 width.
  for (size_t slot = 0; slot < grid.DeckTrans_List.size(); ++slot)
    grid.DeckTrans_List[slot] =
        &Node(grid_object, "DeckTrans", {kDeckSlotX * (float(slot) - 2.0f), kCell.y * 0.5f}, kCell,
              {0.5f, 0.5f}, {0.5f, 1.0f});

  engine::Image& deck_frame =
      Pic(grid_object, "DeckSelect", "cards/select_rim", {0.0f, 0.0f}, kCell + 34.0f, true);
  // The pivot must match the cells' top edge, because Card_Deck copies a cell's position to this
  // frame and allows only for the 17 units of rim.
  RectOf(deck_frame.object()).Pivot({0.5f, 1.0f});
  grid.Deck_Select = &deck_frame.object();

  // Half of the three steps between four columns, so that columns at 0, 240, 480 and 720 are
  // centred on the page.
  constexpr float kGridX = -1.5f * 240.0f;
  Object& stand =
      Node(grid_object, "StandPos", {kGridX, kCell.y * 0.5f - kGridBelowDeck}, {0.0f, 0.0f});
  grid.StandPos = &stand;
  // The depth of StandPos below the content's top, as a positive number: 680 + 560 - 150 = 1090.
  // It follows from the position given to StandPos above, so the two must change together.
  scroll.StandDepth = -kDeckRowY + kGridBelowDeck - kCell.y * 0.5f;
  // One cell and 80 units more, 380 in all.
  scroll.BottomRoom = kCell.y + 80.0f;
  engine::Image& stand_frame =
      Pic(stand, "StandSelect", "cards/select_rim", {0.0f, 0.0f}, kCell + 34.0f, true);
  RectOf(stand_frame.object()).Pivot({0.5f, 1.0f});
  grid.Stand_Select = &stand_frame.object();

  // The divider with the heading of the cards not found yet.
  Object& line = Node(stand, "Line", {-kGridX, 0.0f}, {960.0f, 60.0f});
  // The line's x of 360 undoes the shift of StandPos, which puts rule and plaque back in the
  // middle of the page.
  Pic(line, "Rule", "cards/divider", {0.0f, 0.0f}, {960.0f, 40.0f});
  engine::Image& plaque =
      Pic(line, "Plaque", "lobby/currency_pill", {0.0f, 0.0f}, {420.0f, 64.0f}, true);
  Txt(plaque.object(), {0.0f, 2.0f}, {380.0f, 48.0f}, Tr("Deck_NotOwned"), theme::kCaption);
  grid.Line = &line;

  // The heading of the collection, between the deck row and the grid.
  Object& heading =
      Node(grid_object, "Coutn_Panel", {0.0f, -kGridBelowDeck + 240.0f}, {960.0f, 60.0f});
  // The heading sits at -320 from the controller, between the deck row's lower edge at -150 and
  // the top of the grid at -410.
  Pic(heading, "Rule", "cards/divider", {0.0f, 0.0f}, {960.0f, 40.0f});
  engine::Image& heading_plaque =
      Pic(heading, "Plaque", "lobby/currency_pill", {0.0f, 0.0f}, {420.0f, 64.0f}, true);
  Txt(heading_plaque.object(), {0.0f, 2.0f}, {380.0f, 48.0f}, Tr("Deck_Collection"),
      theme::kCaption);
  // The hint below is a child of this heading, so it moves and hides along with it.
  grid.Coutn_Panel = &heading;
  grid.Empty_Hint = &Txt(heading, {0.0f, -190.0f}, {900.0f, 120.0f}, Tr("Deck_Collection_Empty"),
                         theme::kBody, false, engine::TextAlign::kCenter, true)
                         .object();

  // While a card is being placed: what to do, and a way out.
  Object& edit = Node(grid_object, "EditCancel", {0.0f, 0.0f}, {0.0f, 0.0f});
  // At -214 the hint comes just under the deck row, which ends at -150. The cancel button lies
  // further down at -670.
  Txt(edit, {0.0f, -214.0f}, {980.0f, 56.0f}, Tr("Deck_Edit_Hint"), theme::kBody);
  auto cancel =
      kit::MakeButton(edit, kit::ButtonStyle::kSecondary, {0.0f, -kGridBelowDeck - 110.0f},
                      {320.0f, 110.0f}, Tr("Cancel_Button"));
  if (cancel.label)
    if (const LanguageManager* language = LanguageManager::Instance())
      language->SetKessrinsFont(*cancel.label);
  cancel.button.on_click = On(grid, &CardDeck_Ctr::SetUnEditMode);
  // Hidden until a card is being placed; the hint and the button are shown and hidden together
  // through this parent.
  edit.SetActive(false);
  grid.eidtCancelButton = &edit;
  // Comes last so that the bubble is the top sibling in the content. The dereference relies on
  // ScorePanel having set Deck_Panel earlier in this function.
  ScoreBubble(content_object, *hub.Deck_Panel.Get());
}

// Everything but the heights of a few parts scales with `width`. At 1000, a slot is 200 wide and
// its card 184 by 239.2.
engine::Object& BuildDeckPreview(Object& parent, float width) {
  Object& root = Node(parent, "Deck_Info", {0.0f, 0.0f}, {width, 300.0f});
  auto& preview = root.AddComponent<Deck_Info>();
  const float slot = width / 5.0f;
  const glm::vec2 card{slot - 16.0f, (slot - 16.0f) * 1.3f};
  for (size_t i = 0; i < preview.Deck_Image.size(); ++i) {
    const float x = slot * (float(i) - 2.0f);
    Pic(root, "Slot", "cards/card_window", {x, 50.0f}, card, true);
    // The picture is 14 smaller than its window in both directions, which leaves a border of 7
    // around it.
    preview.Deck_Image[i] =
        &Pic(root, "Deck_Image", "", {x, 50.0f}, card - glm::vec2(14.0f, 14.0f));
  }
  Object& buttons = Node(root, "Btn_Deck", {0.0f, -card.y * 0.5f - 20.0f}, {width, 80.0f});
  engine::Image& frame =
      Pic(buttons, "Select_Frame", "cards/select_rim", {0.0f, 0.0f}, {200.0f, 88.0f}, true);
  const engine::Handle<Deck_Info> p(&preview);
  // At width 1000 the deck buttons are centred at -380, -140 and 100, each 200 wide, which leaves
  // the space from 230 to 490 for the button that leads to the Deck page.
  for (int deck = 0; deck < 3; ++deck) {
    auto button = kit::MakeButton(buttons, kit::ButtonStyle::kSecondary,
                                  {width * (float(deck) * 0.24f - 0.38f), 0.0f},
                                  {width * 0.2f, 76.0f}, std::to_string(deck + 1));
    button.button.on_click = [p, deck] {
      if (Deck_Info* d = p.Get()) d->Change_DeckIndex(deck);
    };
    preview.Btn_Deck[static_cast<size_t>(deck)] = &button.object;
  }
  // The rim is 20 wider than a deck button, so 10 show on either side at any width.
  RectOf(frame.object()).Size({width * 0.2f + 20.0f, 88.0f});
  // To the Deck page, to change what the decks hold.
  auto edit = kit::MakeButton(buttons, kit::ButtonStyle::kPrimary, {width * 0.36f, 0.0f},
                              {width * 0.26f, 76.0f}, Tr("Deck_Go"));
  if (edit.label) SetCardFontOf(*edit.label);
  edit.button.on_click = On(preview, &Deck_Info::ChangeDeck);
  // Made before the buttons, so it is raised above them here.
  frame.object().SetAsLastSibling();
  preview.Select_Frame = &frame.object();
  return root;
}

// ---- Popups --------------------------------------------------------------------------------

namespace {

constexpr float kInfoWidth = 940.0f;
constexpr float kInfoLong = 1450.0f;
// The short form cuts 360 from the foot. The skill box ends 1050 below the frame's top and still
// fits, while the health line, centred at 1120, and the buttons below it do not.
constexpr float kInfoShort = 1090.0f;

// Keeps a popup's title and close button at the top of its frame when the frame's height
// changes.
void PinToTop(kit::PopupParts& parts, float height) {
  for (Object* o : {&parts.title.object(), &parts.close.object}) {
    auto& rect = RectOf(*o);
    rect.Anchor({0.5f, 1.0f});
    // Turns an offset from the centre into one from the top edge without moving the part: in a
    // frame 1450 high, y 650 becomes 650 - 725 = -75.
    rect.anchored_position.y -= height * 0.5f;
  }
}

// A stat line: its name on the left, the value (and the value after a level-up) on the right.
engine::Text& StatRow(Object& parent, float y, const char* icon, const char* key,
                      engine::Handle<engine::Text>& value) {
  // Returns the name label and hands the value label back through `value`, which is the field the
  // popup later writes.
  Pic(parent, "Icon", icon, {-190.0f, y}, {52.0f, 52.0f});
  engine::Text& name = Txt(parent, {-40.0f, y}, {230.0f, 48.0f}, Tr(key), theme::kCaption, true,
                           engine::TextAlign::kStart);
  value =
      &Txt(parent, {150.0f, y}, {150.0f, 48.0f}, "", theme::kBody, true, engine::TextAlign::kEnd);
  return name;
}

void CardInfo(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = kit::MakePopup(canvas, {kInfoWidth, kInfoLong}, "");
  Object& root = parts.popup.object();
  root.SetName("CardInfo_Pop");
  root.AddComponent<PopUp_Back>();
  // Has to come before the frame is ever shortened, or title and close button would keep their
  // distance from the centre instead of the top.
  PinToTop(parts, kInfoLong);
  auto& pop = root.AddComponent<CardInfo_Pop>();
  pop.Tx_Name = &parts.title;
  SetCardFontOf(parts.title);
  // The popup changes the height of this rectangle, between the two heights given below it.
  pop.Self_Rect_Transform = &RectOf(parts.frame);
  pop.Long_Height = kInfoLong;
  pop.Short_Height = kInfoShort;
  parts.close.button.on_click = On(pop, &CardInfo_Pop::ClosePop);

  // Everything hangs from the frame's top, so the short form only loses its foot.
  Object& body = Node(parts.frame, "Body", {0.0f, -150.0f}, {kInfoWidth, 0.0f}, {0.5f, 1.0f});

  // The picture, on a frame in the grade's colour; a tap on the swap button turns it.
  engine::Image& grade =
      Pic(body, "Im_Grade", "cards/card_frame", {-215.0f, -250.0f}, {360.0f, 500.0f}, true);
  pop.Im_Grade = &grade;
  Pic(grade.object(), "Window", "cards/card_window", {0.0f, 20.0f}, {316.0f, 420.0f}, true);
  // The card picture and the battle picture lie in the same spot, and the swap button turns from
  // one to the other.
  pop.Im_CardImage = &Pic(grade.object(), "Im_CardImage", "", {0.0f, 20.0f}, {290.0f, 377.0f});
  pop.Im_CardIngameImage =
      &Pic(grade.object(), "Im_CardIngameImage", "", {0.0f, 20.0f}, {280.0f, 280.0f});
  auto flip = kit::MakeButton(body, kit::ButtonStyle::kSecondary, {-215.0f, -560.0f},
                              {300.0f, 96.0f}, Tr("Card_View_Flip"));
  if (flip.label) SetCardFontOf(*flip.label);
  flip.button.on_click = On(pop, &CardInfo_Pop::SelectCardView);

  // The right column: grade, level, copies, then the stats.
  Object& side = Node(body, "Side", {200.0f, 0.0f}, {440.0f, 0.0f}, {0.5f, 1.0f});
  // The two status views share one place in the column; the battle one starts hidden. The level
  // label belongs to neither and stays when they swap.
  Object& card_view = Node(side, "Item_Status_Card", {0.0f, 0.0f}, {440.0f, 0.0f});
  pop.Item_Status_Card = &card_view;
  pop.Tx_Grade = &Txt(card_view, {0.0f, -40.0f}, {420.0f, 56.0f}, "", theme::kBody);
  Object& ingame_view = Node(side, "Item_Status_Ingame", {0.0f, 0.0f}, {440.0f, 0.0f});
  Txt(ingame_view, {0.0f, -40.0f}, {420.0f, 56.0f}, Tr("Card_View_Battle"), theme::kBody);
  ingame_view.SetActive(false);
  pop.Item_Status_Ingame = &ingame_view;
  pop.Tx_Level = &Txt(side, {0.0f, -115.0f}, {420.0f, 80.0f}, "", theme::kHeadline, true);

  Object& copies = Node(side, "Copies", {-20.0f, -205.0f}, {380.0f, 56.0f});
  const Gauge gauge = MakeGauge(copies, {0.0f, 0.0f}, {360.0f, 56.0f}, theme::kCaption);
  pop.Im_CardGage = &gauge.fill;
  pop.Tx_CardCount = &gauge.count;
  pop.Arrow_Image = &MakeArrow(copies, {200.0f, 2.0f}, 64.0f, pop.Arrow);

  Object& stats = Node(side, "Stats", {0.0f, -250.0f}, {440.0f, 0.0f});
  StatRow(stats, -60.0f, "battle/hud/sword", "Card_Info_Attack", pop.Tx_Att);
  // The attack after a level-up, beside the attack.
  RectOf(pop.Tx_Att->object()).At({70.0f, -60.0f}).Size({100.0f, 48.0f});
  Object& next = Node(stats, "Upgrade_Arrow", {175.0f, -60.0f}, {110.0f, 48.0f});
  pop.Upgrade_Arrow = &next;
  engine::Image& next_arrow = Pic(next, "Glyph", "cards/arrow", {-34.0f, 0.0f}, {34.0f, 34.0f});
  // The quarter turn lays the level-up glyph along the row, from the present value to the next.
  next_arrow.object().SetLocalRotation(-90.0f);
  next_arrow.SetColor(card_look::kFullArrow);
  pop.Tx_NextAtt =
      &Txt(next, {20.0f, 0.0f}, {70.0f, 48.0f}, "", theme::kBody, true, engine::TextAlign::kStart);
  pop.Tx_NextAtt->SetColor(theme::Hex(0x9A4300));  // a deep orange that reads on cream
  StatRow(stats, -140.0f, "battle/hud/speed", "Card_Info_Speed", pop.Tx_Speed);
  StatRow(stats, -220.0f, "battle/hud/target", "Card_Info_Range", pop.Tx_Range);
  StatRow(stats, -300.0f, "battle/hud/bolt", "Card_Info_SkillCount", pop.Tx_SkillCount);

  // The skill, across the popup.
  engine::Image& skill_box =
      Pic(body, "Skill", "cards/card_window", {0.0f, -770.0f}, {860.0f, 260.0f}, true);
  pop.Tx_Skill = &Txt(skill_box.object(), {0.0f, 90.0f}, {780.0f, 50.0f}, "", theme::kBody, true);
  pop.Tx_Skill_Ex = &Txt(skill_box.object(), {0.0f, -30.0f}, {800.0f, 170.0f}, "", theme::kCaption,
                         true, engine::TextAlign::kCenter, true);

  // The guardian's health now and after the level-up.
  Object& hp = Node(body, "Upgrade_HP_UI", {0.0f, -970.0f}, {860.0f, 90.0f});
  Pic(hp, "Heart", "battle/hud/heart", {-380.0f, 0.0f}, {70.0f, 70.0f});
  Txt(hp, {-170.0f, 0.0f}, {330.0f, 56.0f}, Tr("Card_Info_Guardian"), theme::kCaption, true,
      engine::TextAlign::kStart);
  pop.Tx_UpgradeTitle =
      &Txt(hp, {110.0f, 0.0f}, {150.0f, 60.0f}, "", theme::kBody, true, engine::TextAlign::kEnd);
  engine::Image& hp_arrow = Pic(hp, "Arrow", "cards/arrow", {230.0f, 0.0f}, {40.0f, 40.0f});
  hp_arrow.object().SetLocalRotation(-90.0f);
  hp_arrow.SetColor(card_look::kFullArrow);
  pop.Tx_UpgradeNext =
      &Txt(hp, {340.0f, 0.0f}, {150.0f, 60.0f}, "", theme::kBody, true, engine::TextAlign::kStart);
  pop.Upgrade_HP_UI = &hp;

  // The use and level-up buttons, each with the cover that shows when it cannot act.
  Object& buttons = Node(body, "Base_Btns", {0.0f, -1140.0f}, {860.0f, 150.0f});
  // The foot buttons share this parent, so they can be hidden together.
  pop.Base_Btns = &buttons;
  auto use = kit::MakeButton(buttons, kit::ButtonStyle::kSecondary, {-215.0f, 0.0f},
                             {380.0f, 140.0f}, Tr("Card_Use"));
  if (use.label) SetCardFontOf(*use.label);
  use.button.on_click = On(pop, &CardInfo_Pop::UseCard);
  // The cover is a child of the button, added after its label, so it greys the whole face. It has
  // the button's size, and the two must change together.
  engine::Image& use_cover =
      Pic(use.object, "UseBtn_Hide", "ui/button_secondary", {0.0f, 0.0f}, {380.0f, 140.0f}, true);
  use_cover.SetColor(theme::Hex(0x6E6878, 0.8f));
  pop.UseBtn_Hide = &use_cover.object();

  // Made before the level-up button so that it lies behind it, standing out 40 at the sides and 35
  // above and below.
  engine::Image& glow =
      Pic(buttons, "FullEffect", "cards/card_glow", {215.0f, 0.0f}, {460.0f, 210.0f});
  Pulse(glow.object(), 0.95f, 1.05f, 0.7f);
  pop.FullEffect = &glow.object();
  auto upgrade = kit::MakeButton(buttons, kit::ButtonStyle::kPrimary, {215.0f, 0.0f},
                                 {380.0f, 140.0f}, Tr("Card_LevelUp"));
  upgrade.object.SetName("Card_LevelUp");
  if (upgrade.label) {
    SetCardFontOf(*upgrade.label);
    // The label is lifted so that it ends at -1, above the coin and price line that starts at -6.
    RectOf(upgrade.label->object()).At({0.0f, 26.0f}).Size({330.0f, 54.0f});
  }
  Pic(upgrade.object, "Coin", "battle/hud/coin", {-70.0f, -28.0f}, {44.0f, 44.0f});
  pop.Tx_Price = &Txt(upgrade.object, {30.0f, -28.0f}, {180.0f, 44.0f}, "", theme::kBody);
  upgrade.button.on_click = On(pop, &CardInfo_Pop::UpgradeCard);
  engine::Image& upgrade_cover =
      Pic(upgrade.object, "Hide", "ui/button_secondary", {0.0f, 0.0f}, {380.0f, 140.0f}, true);
  upgrade_cover.SetColor(theme::Hex(0x6E6878, 0.8f));
  pop.Hide = &upgrade_cover.object();

  // The hub finds the popup by this slot, so the index must stay unique to it.
  hub.PopUp_List[lobby_popup::kCardInfo] = &root;
}

void LevelUp(Object& canvas, Main_Manager& hub) {
  kit::PopupParts parts = kit::MakePopup(canvas, {900.0f, 1380.0f}, Tr("LevelUp_Title"));
  Object& root = parts.popup.object();
  root.SetName("CardLevelup_Pop");
  SetCardFontOf(parts.title);
  // This popup has no corner button; it is left through the confirm button at its foot.
  parts.close.object.SetActive(false);
  auto& pop = root.AddComponent<CardLevelup_Pop>();
  Object& frame = parts.frame;

  // A tap anywhere on the frame skips to the end once the card has appeared. The catcher is a
  // layer of its own under the rest: a button on the frame would squash the frame itself, from
  // whatever size its scale-in had reached.
  Object& catcher = kit::Stretched(frame, "Skip");
  auto& hit = catcher.AddComponent<engine::Image>();
  // With alpha 0 the catcher is invisible, yet it still takes taps as a raycast target.
  hit.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  hit.SetRaycastTarget(true);
  auto& skip = catcher.AddComponent<engine::Button>();
  // A scale of 1 means that pressing the layer shows no squeeze.
  skip.pressed_scale = 1.0f;
  skip.on_click = On(pop, &CardLevelup_Pop::SetResult);

  // The light comes before the card so that it shines from behind it, and both share the centre at
  // y 250.
  engine::Image& light =
      Pic(frame, "BackLight", "cards/back_light", {0.0f, 250.0f}, {760.0f, 760.0f});
  pop.BackLight = &light.object();
  Object& card = Node(frame, "Card", {0.0f, 250.0f}, {350.0f, 470.0f});
  engine::Image& card_frame =
      Pic(card, "Frame", "cards/card_frame", {0.0f, 0.0f}, {350.0f, 470.0f}, true);
  pop.Card_Frame = &card_frame;
  Pic(card_frame.object(), "Window", "cards/card_window", {0.0f, 14.0f}, {310.0f, 410.0f}, true);
  pop.Card_Image = &Pic(card_frame.object(), "Card_Image", "", {0.0f, 14.0f}, {280.0f, 364.0f});
  // The burst area of 320 by 400 is a little smaller than the card, so the sparks seem to come out
  // of it.
  pop.Ps_AppearEffect =
      &Sparkles(frame, "Ps_AppearEffect", {0.0f, 250.0f}, 40, {320.0f, 400.0f}, 520.0f);

  const Gauge gauge = MakeGauge(frame, {0.0f, -20.0f}, {520.0f, 60.0f}, theme::kBody);
  pop.GageBar = &gauge.fill;
  pop.GageBar->SetColor(card_look::kFullGage);
  pop.Tx_CardCount = &gauge.count;
  pop.Ps_CardUp = &Sparkles(frame, "Ps_CardUp", {0.0f, -20.0f}, 36, {520.0f, 40.0f}, 700.0f);

  // Old value, arrow, new value: the level, then the attack and the guardian's health.
  const auto row = [&](float y, const char* icon, engine::Handle<Object>& icon_part,
                       engine::Handle<engine::Text>& now, engine::Handle<Object>& arrow,
                       engine::Handle<engine::Text>& then, float px) {
    // The level row passes no icon; its handle stays empty, and the other rows store theirs so
    // that the popup can show it in step with the values.
    if (icon) icon_part = &Pic(frame, "Icon", icon, {-260.0f, y}, {80.0f, 80.0f}).object();
    now = &Txt(frame, {-130.0f, y}, {230.0f, 80.0f}, "", px, true, engine::TextAlign::kEnd);
    engine::Image& glyph = Pic(frame, "Arrow", "cards/arrow", {20.0f, y}, {56.0f, 56.0f});
    glyph.object().SetLocalRotation(-90.0f);
    glyph.SetColor(card_look::kFullArrow);
    arrow = &glyph.object();
    then = &Txt(frame, {190.0f, y}, {260.0f, 80.0f}, "", px, true, engine::TextAlign::kStart);
    then->SetColor(card_look::kGainText);
  };
  // Takes the place of an icon field for the level row and is not used afterwards.
  engine::Handle<Object> no_icon;
  row(-150.0f, nullptr, no_icon, pop.Tx_CurrentLv, pop.Arrow, pop.Tx_NextLv, theme::kHeadline);
  row(-270.0f, "battle/hud/sword", pop.Icon_Att, pop.Tx_CurrentAtt, pop.Arrow_Att, pop.Tx_NextAtt,
      theme::kTitle);
  row(-370.0f, "battle/hud/heart", pop.Icon_Hp, pop.Tx_CurrentHp, pop.Arrow_Hp, pop.Tx_NextHp,
      theme::kTitle);
  // Centred on the new level's label, at x 190 and y -150, so it must move with that row.
  pop.Ps_TextEffect =
      &Sparkles(frame, "Ps_TextEffect", {190.0f, -150.0f}, 28, {240.0f, 60.0f}, 480.0f);

  auto close = kit::MakeButton(frame, kit::ButtonStyle::kPrimary, {0.0f, -540.0f}, {420.0f, 130.0f},
                               Tr("Confirm_Button"));
  if (close.label) SetCardFontOf(*close.label);
  close.object.SetName("LevelUp_OK");
  close.button.on_click = On(pop, &CardLevelup_Pop::Pop_Off);
  pop.Close_Btn = &close.object;
  // Called once all the handles above are set, since it prepares the parts they point to.
  pop.SetInit();

  hub.PopUp_List[lobby_popup::kCardLevelUp] = &root;
  hub.Levelup_Pop = &pop;
}

}  // namespace

void BuildCardPopups(Object& canvas, Main_Manager& hub) {
  CardInfo(canvas, hub);
  LevelUp(canvas, hub);
}
