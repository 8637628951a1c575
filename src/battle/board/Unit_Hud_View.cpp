/*
 * Builds the widgets as child objects of one canvas and links them up by address, since the
 * components on them are driven from elsewhere. Each of the three builders makes its objects
 * through Node, dresses them with Picture, Cover and Caption, stores the results in the fields of
 * its own component and finally gives that component to the hub. The captions start empty, apart
 * from the stat names and the word for a full power level; figures are filled in later through the
 * stored pointers. The builders share nothing but the canvas and the hub, and none reads what
 * another has stored.
 */
#include "battle/board/Unit_Hud_View.h"

#include <string>

#include "battle/Battle_Hub.h"
#include "battle/board/CreateTower.h"
#include "battle/board/Info_Panel.h"
#include "battle/board/PowerUp_Bttn.h"
#include "battle/board/PowerUp_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

// Canvas pixels from the canvas centre.
constexpr glm::vec2 kSummonAt{0.0f, -600.0f};
constexpr glm::vec2 kSummonSize{250.0f, 250.0f};
constexpr float kBarY = -830.0f;
// The bar's buttons are 180 wide, so a step of 208 leaves a gap of 28 between neighbours.
constexpr float kBarStep = 208.0f;
constexpr glm::vec2 kPowerSize{180.0f, 200.0f};
// Low enough to leave the lesson's skip button above it clear.
constexpr glm::vec2 kPanelAt{0.0f, 400.0f};
constexpr glm::vec2 kPanelSize{940.0f, 524.0f};
constexpr engine::Color kOverlay = theme::Hex(0x0E0A1C, 0.55f);
// The skill's shot count on the cream panel: the skill teal, deep enough to read there.
constexpr engine::Color kSkillCountInk = theme::Hex(0x1B6F64);

// Without a texture store the widgets still get built, with empty sprites.
engine::Sprite Art(const char* name) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  return store ? store->Get(name) : engine::Sprite{};
}

// Both the position and the size belong to the RectTransform, which goes on before any image or
// text the caller adds. `at` counts from the parent, so moving a parent carries its parts along.
engine::Object& Node(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size) {
  engine::Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().At(at).Size(size);
  return o;
}

engine::Image& Picture(engine::Object& parent, const char* name, const char* art, glm::vec2 at,
                       glm::vec2 size) {
  auto& image = Node(parent, name, at, size).AddComponent<engine::Image>();
  image.SetSprite(Art(art));
  // Icons and covers lie over the button faces, so they must not take the press meant for the face
  // beneath. The two kinds of button face are built by hand instead, with the flag on.
  image.SetRaycastTarget(false);
  return image;
}

// A dark cover over a button's face, shown while it cannot be used.
engine::Object& Cover(engine::Object& button, const char* art, glm::vec2 size) {
  // Being a Picture, the cover lets presses through: it only darkens the face, and showing it does
  // not by itself stop the button. It is left active here.
  engine::Image& cover = Picture(button, "Hide", art, {0.0f, 0.0f}, size);
  cover.SetColor(kOverlay);
  return cover.object();
}

// A colour with zero alpha, the default, means that the caller names none; it is not a request for
// invisible text.
engine::Text& Caption(engine::Object& parent, glm::vec2 at, glm::vec2 size, float text_size,
                      engine::Color color = {0, 0, 0, 0}) {
  kit::LabelOptions options;
  options.size = text_size;
  options.color = color;
  // Dark words on the cream panel read plain; an ink edge only smudges them. Light words (and the
  // default light text) keep their edge.
  const float lightness = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
  // The weights favour green, as the eye does. The skill teal 0x1B6F64 comes to about 0.36 on
  // plain 0 to 1 channels, below 0.45, so it counts as dark and gets no edge. The alpha test comes
  // first because the default colour is all zeros and would otherwise pass for black.
  options.outline = color.a == 0.0f || lightness > 0.45f;
  return kit::Label(parent, at, size, "", options);
}

void BuildSummonButton(engine::Object& canvas, Battle_Hub& hub) {
  engine::Object& o = Node(canvas, "Create_Btn", kSummonAt, kSummonSize);
  auto& face = o.AddComponent<engine::Image>();
  face.SetSprite(Art("battle/units/summon_button"));
  face.SetRaycastTarget(true);  // the face takes the press
  auto& button = o.AddComponent<engine::Button>();
  button.SetTargetGraphic(&face);
  auto& summon = o.AddComponent<CreateTower>();
  summon.Btn_Create = &button;
  Picture(o, "Soul_Icon", "battle/units/soul_icon", {-48.0f, -78.0f}, {42.0f, 48.0f});
  summon.Tx_Price = &Caption(o, {22.0f, -78.0f}, {110.0f, 56.0f}, theme::kButton);
  // Starting at the box's edge keeps the price beside the soul icon however many digits it has;
  // centred text would shift with its length.
  summon.Tx_Price->Style().horizontal = engine::TextAlign::kStart;
  summon.Hide = &Cover(o, "battle/units/summon_button", kSummonSize);
  hub.Create_Btn = &summon;
}

void BuildPowerUpBar(engine::Object& canvas, Battle_Hub& hub) {
  engine::Object& bar = Node(canvas, "PowerUp_Ctr", {0.0f, kBarY}, {5 * kBarStep, kPowerSize.y});
  auto& ctr = bar.AddComponent<PowerUp_Ctr>();
  for (int slot = 0; slot < 5; ++slot) {
    // Slot 2 sits on the bar's centre, slot 0 at -416 and slot 4 at 416.
    engine::Object& o =
        Node(bar, "PowerUp_Bttn", {(static_cast<float>(slot) - 2.0f) * kBarStep, 0.0f}, kPowerSize);
    auto& face = o.AddComponent<engine::Image>();
    face.SetSprite(Art("battle/units/powerup_button"));
    face.SetRaycastTarget(true);
    auto& button = o.AddComponent<engine::Button>();
    button.SetTargetGraphic(&face);
    auto& power = o.AddComponent<PowerUp_Bttn>();
    power.Index = slot;
    power.PowerUp_Ctr = &ctr;
    // The card picture fills the face; the level and price sit below it.
    power.DeckImges = &Picture(o, "Card", "battle/units/powerup_arrow", {0.0f, 18.0f}, {110, 110});
    power.Tx_Name = &Caption(o, {0.0f, 108.0f}, {190.0f, 40.0f}, theme::kMinText);
    power.Tx_TowerPower = &Caption(o, {0.0f, -44.0f}, {160.0f, 40.0f}, theme::kCaption);
    // The icon and the price share this row. The full-level word below takes the same spot, 78
    // under the button's centre, so only one of the two can be read at a time; nothing here
    // chooses between them.
    engine::Object& price_row = Node(o, "Price", {0.0f, -78.0f}, {160.0f, 40.0f});
    power.Soul_Icon =
        &Picture(price_row, "Soul_Icon", "battle/units/soul_icon", {-50, 0}, {30, 34}).object();
    power.Tx_Price = &Caption(price_row, {14.0f, 0.0f}, {110.0f, 40.0f}, theme::kCaption);
    power.MaxText =
        &Caption(o, {0.0f, -78.0f}, {160.0f, 40.0f}, theme::kCaption, theme::kGold).object();
    // MaxText keeps the object, not the text, so the component is fetched back. Caption has just
    // put it there, so the result is not null.
    power.MaxText->GetComponent<engine::Text>()->SetPlainText("MAX");
    power.PowerMax =
        &Picture(o, "PowerMax", "battle/units/powerup_arrow", {58, 58}, {48, 48}).object();
    // The count figure becomes a child of this frame, so hiding the frame hides the figure too.
    power.CountFrame = &Picture(o, "CountFrame", "battle/units/count_frame", {-66, 78}, {52, 52});
    // Light, outlined figures: the frame takes the card's grade colour, dark grey to yellow.
    power.Tx_Count = &Caption(power.CountFrame->object(), {0, 2}, {44, 40}, theme::kMinText);
    power.Hide = {&Cover(o, "battle/units/powerup_button", kPowerSize)};
    // Buttons are added in slot order, so on a list that starts empty a button's place equals its
    // Index.
    ctr.PowerUp_List.push_back(&power);
  }
  hub.PowerUp_Ctr = &ctr;
}

void BuildInfoPanel(engine::Object& canvas, Battle_Hub& hub) {
  engine::Object& root = Node(canvas, "Info_Panel", kPanelAt, kPanelSize);
  auto& panel = root.AddComponent<Info_Panel>();
  engine::Image& frame = kit::Panel(root, {0.0f, 0.0f}, kPanelSize);
  panel.Frame = &frame.object();
  // The parts hang from the frame and not from the root that carries Info_Panel, so they move and
  // hide with the frame.
  engine::Object& f = frame.object();
  // Children are placed from the frame's centre, while the layout below is thought out from its
  // left and top edges. Here left is -470 and top is 262, so the portrait at left + 160 lands on x
  // = -310.
  const float left = -kPanelSize.x * 0.5f;
  const float top = kPanelSize.y * 0.5f;
  panel.Garde = &Picture(f, "Garde", "ui/panel", {left + 160.0f, top - 170.0f}, {240, 240});
  panel.Garde->SetType(engine::Image::Type::kSliced);
  panel.Select_Image =
      &Picture(f, "Select_Image", "kessrin/ghost", {left + 160.0f, top - 165.0f}, {200, 200});
  panel.Select_Image->SetPreserveAspect(true);
  // The step equals a star's width, so the five stand edge to edge, centred under the portrait.
  // All are built; how many show is not decided here.
  for (int i = 0; i < 5; ++i)
    panel.Stars[i] =
        &Picture(f, "Star", "battle/hud/star",
                 {left + 160.0f + (static_cast<float>(i) - 2.0f) * 44.0f, top - 310.0f}, {44, 44})
             .object();
  const engine::Color ink = theme::kTextDark;
  panel.Tx_Name = &Caption(f, {90.0f, top - 70.0f}, {560, 70}, theme::kTitle, ink);
  // A row a stat: its name, the value now and, for power and attack, the value a level up.
  constexpr float kNameX = -20.0f, kNowX = 190.0f, kNextX = 360.0f, kRowStep = 48.0f;
  // Row 0 lies at 122 and row 4 at -70, each row 48 below the last.
  const auto row_y = [&](int row) { return top - 140.0f - kRowStep * static_cast<float>(row); };
  // The key is translated once, while the panel is built, so a later change of language does not
  // reach these labels. With no language manager the key itself is shown.
  const auto stat_name = [&](int row, const char* key) {
    const LanguageManager* language = LanguageManager::Instance();
    engine::Text& name = Caption(f, {kNameX, row_y(row)}, {220, 44}, theme::kCaption, ink);
    name.SetPlainText(language ? language->translate(key) : std::string(key));
  };
  // The return type must be spelled out: a plain lambda would drop the reference, and the lines
  // below need the address of the real Text.
  const auto value = [&](int row, float x, engine::Color color) -> engine::Text& {
    return Caption(f, {x, row_y(row)}, {160, 44}, theme::kBody, color);
  };
  panel.Tx_CurrentPower = &value(0, kNowX, ink);
  panel.Tx_NextPower = &value(0, kNextX, theme::kPrimary);
  stat_name(1, "Card_Info_Attack");
  panel.Tx_CurrentAtt = &value(1, kNowX, ink);
  panel.Tx_NextAtt = &value(1, kNextX, theme::kPrimary);
  stat_name(2, "Card_Info_Speed");
  panel.Tx_SPD = &value(2, kNowX, ink);
  stat_name(3, "Card_Info_Range");
  panel.Tx_Range = &value(3, kNowX, ink);
  stat_name(4, "Card_Info_SkillCount");
  panel.Tx_SkillActive = &value(4, kNowX, kSkillCountInk);
  // The text box is 136 high around top - 428, so it runs from top - 360 to top - 496. That clears
  // the last stat row, which ends at top - 354, and leaves 28 above the panel's lower edge.
  kit::LabelOptions body;
  body.size = theme::kBody - 2.0f;
  body.color = ink;
  body.outline = false;
  body.bold = false;
  body.wrap = true;
  // The skill sentence sits right under the last stat and fills the panel's foot.
  panel.Tx_SkillExplain = &kit::Label(f, {0.0f, top - 428.0f}, {860, 136}, "", body);
  root.SetActive(false);
  hub.Info_Panel = &panel;
}

}  // namespace

// Meant to run once for a hub: a second call would add another set of widgets and point the hub at
// those.
void BuildUnitHud(engine::Object& canvas, Battle_Hub& hub) {
  BuildSummonButton(canvas, hub);
  BuildPowerUpBar(canvas, hub);
  BuildInfoPanel(canvas, hub);
}
