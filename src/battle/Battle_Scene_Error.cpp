// The screen a battle shows instead of itself when its stage's data cannot be built: what is
// wrong, in the player's language, the fault's file and row for the report, and the way home.
#include "battle/Battle_Scene_Parts.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;

constexpr int kLobbyScene = 1;
constexpr glm::vec2 kPanelSize{900.0f, 760.0f};

// Gives every text row of the panel the same dark, unoutlined look, with the language's font when
// a LanguageManager exists. The label is returned so that a caller can still change it, as the
// fault's row does.
engine::Text& Line(engine::Object& parent, glm::vec2 at, glm::vec2 size, std::string text,
                   float font, bool wrap) {
  kit::LabelOptions options;
  options.size = font;
  options.color = theme::kTextDark;
  options.outline = false;
  options.wrap = wrap;
  engine::Text& label = kit::Label(parent, at, size, std::move(text), options);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(label);
  return label;
}

// Without a LanguageManager the key itself is shown, so the screen still has words on it.
std::string Said(const char* key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : key;
}

}  // namespace

// Makes its own camera and canvas in `world` and relies on no battle object. The dimming image and
// the panel are created before the rows and the button that belong on them.
void BuildStageError(engine::World& world, const std::string& error) {
  engine::log::error("the battle cannot start: {}", error);
  engine::Object& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().SetBackground(engine::theme::kDuskDeep);

  engine::Object& canvas = world.CreateObject("Canvas");
  engine::Canvas::Add(canvas, 0);
  engine::Object& root = kit::Stretched(canvas, "Stage_Error");
  root.AddComponent<engine::Image>().SetColor(theme::kDim);
  kit::Panel(root, {0.0f, 0.0f}, kPanelSize);
  Line(root, {0.0f, 270.0f}, {780.0f, 90.0f}, Said("Stage_Data_Error_Title"), theme::kTitle, false);
  Line(root, {0.0f, 120.0f}, {780.0f, 180.0f}, Said("Stage_Data_Error"), theme::kBody, true);
  // The fault itself, as the log has it, for a report to the developers.
  Line(root, {0.0f, -70.0f}, {780.0f, 150.0f}, error, theme::kCaption, true).SetPlainText(error);
  kit::ButtonParts home = kit::MakeButton(root, kit::ButtonStyle::kPrimary, {0.0f, -270.0f},
                                          {440.0f, 130.0f}, Said("Battle_Home"));
  // MakeButton creates this label, not Line, so its font has to be set here.
  if (home.label)
    if (const LanguageManager* language = LanguageManager::Instance())
      language->SetKessrinsFont(*home.label);
  home.object.SetName("Btn_Home");
  // Only the world is captured, by reference, because the locals are gone by the time of a click;
  // the world must outlive the button. LoadingPop is looked up at the click, and without one the
  // lobby is loaded directly.
  home.button.on_click = [&world] {
    if (LoadingPop* pop = LoadingPop::inst.Get())
      pop->ChangeScene(kLobbyScene);
    else
      world.LoadScene(kLobbyScene);
  };
}
