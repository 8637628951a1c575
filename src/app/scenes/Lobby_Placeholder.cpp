/*
 * Lays out a simple lobby under one canvas root: a backdrop, two large buttons and a grid of stage
 * buttons. Stage taps run through PlayStage, which stores the selection in the data managers and
 * then asks LoadingPop for the scene change. The managers are looked up at the moment of the tap
 * and skipped when absent, so the callbacks hold no pointers to them.
 */
#include "app/scenes/Lobby_Placeholder.h"

#include <fmt/format.h>

#include "app/scenes/SceneList.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"

namespace {

// Fifteen stages in five columns make three rows, centred at 470, 340 and 210.
constexpr int kPickerStages = 15;
constexpr int kPickerColumns = 5;
constexpr float kPickerTop = 470.0f;  // the first row's centre, from the canvas centre
// The step exceeds the button size by 20 both ways, which is the gap between neighbours.
constexpr glm::vec2 kPickerStep{190.0f, 130.0f};
constexpr glm::vec2 kPickerButton{170.0f, 110.0f};

// Selects stage `stage` of the first part, with its mode, and goes into its battle.
void PlayStage(int stage) {
  // The selection is written before the scene change is requested, so it is in place whenever the
  // battle gets built.
  if (Data_Manager* data = Data_Manager::inst.Get()) {
    data->Select_Part = 1;
    data->Select_Stage = stage;
    data->Game_Mode = StageMode(stage);
  }
  if (Player_Manager* player = Player_Manager::inst.Get()) player->SelectPart = 1;
  if (LoadingPop* pop = LoadingPop::inst.Get()) pop->ChangeScene(kPart1BattleScene);
}

// Uses the anchor as the pivot too, so the art's own edge sits on the canvas edge: {0.5, 1} hangs
// it from the top, {0.5, 0} stands it on the bottom.
engine::Image& Backdrop(engine::Object& root, const char* name, const char* art, glm::vec2 anchor) {
  engine::Object& o = root.world().CreateObject(name, &root);
  auto& image = o.AddComponent<engine::Image>();
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    image.SetSprite(store->Get(art));
  // Without a usable sprite the rectangle still gets a size, 1080 by 900.
  const glm::vec2 size = image.GetSprite().Valid() ? image.GetSprite().size : glm::vec2(1080, 900);
  o.AddComponent<engine::RectTransform>().Anchor(anchor).Pivot(anchor).Size(size);
  return image;
}

}  // namespace

void BuildLobbyPlaceholder(engine::World& world) {
  engine::Object& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().SetBackground(engine::theme::kDuskDeep);

  engine::Object& root = world.CreateObject("Lobby");
  engine::Canvas::Add(root, 0);
  engine::kit::Stretched(root, "Dusk")
      .AddComponent<engine::Image>()
      .SetColor(engine::theme::Hex(0xF08A6A));
  Backdrop(root, "Sky", "title/sky", {0.5f, 1.0f});
  Backdrop(root, "Meadow", "title/meadow", {0.5f, 0.0f});

  // May be null; the captions are then empty and the fonts stay as the widgets made them.
  const LanguageManager* language = LanguageManager::Instance();
  auto back =
      engine::kit::MakeButton(root, engine::kit::ButtonStyle::kPrimary, {0, -200}, {560, 150},
                              language ? language->translate("Back_Title") : "");
  if (language && back.label) language->SetKessrinsFont(*back.label);
  back.button.on_click = [] {
    if (LoadingPop* pop = LoadingPop::inst.Get()) pop->ChangeScene(kTitleScene);
  };

  auto play = engine::kit::MakeButton(root, engine::kit::ButtonStyle::kPrimary, {0, 0}, {560, 150},
                                      language ? language->translate("Play_Stage_1_1") : "");
  if (language && play.label) language->SetKessrinsFont(*play.label);
  play.button.on_click = [] { PlayStage(1); };

  // Until the stage map exists, every stage of the first part is one tap away.
  engine::kit::LabelOptions caption;
  caption.size = engine::theme::kBody;
  engine::Text& title =
      engine::kit::Label(root, {0, kPickerTop + 120.0f}, {800, 80},
                         language ? language->translate("Play_Stage_Pick") : "", caption);
  if (language) language->SetKessrinsFont(title);
  for (int stage = 1; stage <= kPickerStages; ++stage) {
    const int column = (stage - 1) % kPickerColumns;
    const int row = (stage - 1) / kPickerColumns;
    // Centres the columns on x = 0, at -380, -190, 0, 190 and 380. Stage 8 has column 2 and row 1,
    // so it lands at (0, 340).
    const glm::vec2 at{(column - (kPickerColumns - 1) * 0.5f) * kPickerStep.x,
                       kPickerTop - row * kPickerStep.y};
    auto pick = engine::kit::MakeButton(
        root,
        stage > 10 ? engine::kit::ButtonStyle::kPrimary : engine::kit::ButtonStyle::kSecondary, at,
        kPickerButton, fmt::format("1-{}", stage));
    pick.object.SetName(fmt::format("Stage_1_{}", stage));
    // Captured by value, because the loop variable is gone by the time of a tap.
    pick.button.on_click = [stage] { PlayStage(stage); };
  }
}
