// The battle's tile repair popup at its fixed index of the hub's popups, with the screen dimmer.
// The rest of the HUD and popups is BuildBattleHud's.
#include <fmt/format.h>

#include <string>

#include "battle/Battle_Scene_Parts.h"
#include "battle/board/BrokenTile_Pop.h"
#include "battle/flow/Continue_Pop.h"
#include "battle/flow/Countdown.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Ingame_Soul.h"
#include "battle/flow/Lose_Pop.h"
#include "battle/flow/Pause_Pop.h"
#include "battle/flow/Pop_ScaleIn.h"
#include "battle/flow/Random_Buff.h"
#include "battle/flow/Speed_Bttn.h"
#include "battle/flow/StartBuff.h"
#include "battle/flow/WaveCount.h"
#include "battle/flow/WavePanel_Pop.h"
#include "battle/flow/Win_Pop.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

constexpr float kTopY = 880.0f;  // the HUD strip, from the canvas centre
constexpr glm::vec2 kPopupSize{860.0f, 620.0f};
constexpr glm::vec2 kButtonSize{340.0f, 130.0f};
constexpr engine::Color kShortInk = theme::Hex(0xA3262B);          // a dark red that reads on cream
constexpr engine::Color kBoardShade = theme::Hex(0x0E0A1C, 0.3f);  // added to a popup's own dim

std::string Text(const char* key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : key;
}

engine::Text& Caption(engine::Object& parent, glm::vec2 at, glm::vec2 size, std::string text,
                      float font = theme::kBody) {
  kit::LabelOptions options;
  options.size = font;
  engine::Text& label = kit::Label(parent, at, size, std::move(text), options);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(label);
  return label;
}

// A line of plain text on a cream popup.
engine::Text& PanelLine(engine::Object& parent, glm::vec2 at, glm::vec2 size, std::string text,
                        engine::Color ink) {
  kit::LabelOptions options;
  options.size = theme::kCaption;
  options.color = ink;
  options.outline = false;
  options.wrap = true;
  engine::Text& label = kit::Label(parent, at, size, std::move(text), options);
  label.Style().balance = true;
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(label);
  return label;
}

engine::Object& Node(engine::Object& parent, const char* name, glm::vec2 at, glm::vec2 size) {
  engine::Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().At(at).Size(size);
  return o;
}

kit::ButtonParts Button(engine::Object& parent, kit::ButtonStyle style, glm::vec2 at,
                        const char* key, std::function<void()> click) {
  kit::ButtonParts parts = kit::MakeButton(parent, style, at, kButtonSize, Text(key));
  if (parts.label)
    if (const LanguageManager* language = LanguageManager::Instance())
      language->SetKessrinsFont(*parts.label);
  parts.button.on_click = std::move(click);
  return parts;
}

void SetPopup(Ingame_Manager& hub, size_t index, engine::Object& popup) {
  if (hub.Popup_List.size() <= index) hub.Popup_List.resize(index + 1);
  hub.Popup_List[index] = &popup;
}

}  // namespace

void BuildRepairPopup(engine::Object& canvas, Ingame_Manager& hub) {
  engine::Handle<Ingame_Manager> self = &hub;
  // The dimmer goes under every popup of the layer: built after them, it would draw over the
  // very panel it is meant to set off. Each popup brings its own dim as well, so this one only
  // deepens the board behind a battle's modal popups a little.
  engine::Object& dim = kit::Stretched(canvas, "BlurMask");
  dim.SetAsFirstSibling();
  dim.AddComponent<engine::Image>().SetColor(kBoardShade);
  dim.SetActive(false);
  hub.BlurMask = &dim;

  // Over its own dim, which takes the presses meant for the board behind it.
  kit::PopupParts pop = kit::MakePopup(canvas, kPopupSize, Text("Battle_Repair"));
  engine::Object& repair = pop.popup.object();
  repair.SetName("BrokenTile_Pop");
  repair.AddComponent<Pop_ScaleIn>();
  auto& repair_pop = repair.AddComponent<BrokenTile_Pop>();
  pop.close.button.on_click = [self] {
    if (self) self->FixPop_Off();
  };
  // What a repair buys, above its price.
  PanelLine(pop.frame, {0.0f, 125.0f}, {720.0f, 100.0f}, Text("Battle_Repair_Ex"),
            theme::kTextDark);
  engine::Object& price = Node(pop.frame, "Price", {0.0f, 20.0f}, {600.0f, 110.0f});
  Node(price, "Soul_Icon", {-90.0f, 0.0f}, {84.0f, 96.0f})
      .AddComponent<engine::Image>()
      .SetSprite(engine::TextureStore::Art("battle/units/soul_icon"));
  Caption(price, {50.0f, 0.0f}, {200.0f, 100.0f}, fmt::format("{}", BrokenTile_Pop::kRepairPrice),
          theme::kTitle)
      .SetColor(theme::kGold);
  kit::ButtonParts fix =
      Button(pop.frame, kit::ButtonStyle::kPrimary, {0.0f, -170.0f}, "Battle_Repair",
             [pop = engine::Handle<BrokenTile_Pop>(&repair_pop)] {
               if (pop) pop->FixTile();
             });
  fix.object.SetName("Repair_Btn");
  // The cover is the button's own shape, darkened: a button that cannot be pressed yet.
  engine::Object& cover = Node(fix.object, "Hide", {0.0f, 0.0f}, kButtonSize);
  auto& shade = cover.AddComponent<engine::Image>();
  shade.SetSprite(engine::TextureStore::Art("ui/button_primary"));
  shade.SetType(engine::Image::Type::kSliced);
  shade.SetColor(theme::kDim);
  // The cover carries its reason just above the button, so the two show and go together.
  PanelLine(cover, {0.0f, kButtonSize.y * 0.5f + 40.0f}, {720.0f, 50.0f},
            engine::Format(Text("Battle_Repair_Short"), BrokenTile_Pop::kRepairPrice), kShortInk)
      .object()
      .SetName("Short");
  repair_pop.Hide = &cover;
  SetPopup(hub, 7, repair);
  if (hub.Popup_List.size() <= Ingame_Manager::kPopLeagueEnd)
    hub.Popup_List.resize(Ingame_Manager::kPopLeagueEnd + 1);
}
