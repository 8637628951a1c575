#include "app/scenes/Lobby_Placeholder.h"

#include "app/scenes/SceneList.h"
#include "data/Data_Manager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"

namespace {

engine::Image& Backdrop(engine::Object& root, const char* name, const char* art, glm::vec2 anchor) {
  engine::Object& o = root.world().CreateObject(name, &root);
  auto& image = o.AddComponent<engine::Image>();
  if (engine::TextureStore* store = engine::TextureStore::Instance())
    image.SetSprite(store->Get(art));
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
  play.button.on_click = [] {
    if (Data_Manager* data = Data_Manager::inst.Get()) {
      data->Select_Part = 1;
      data->Select_Stage = 1;
      data->Game_Mode = GAMEMODE::Mode_Normal;
    }
    if (LoadingPop* pop = LoadingPop::inst.Get()) pop->ChangeScene(kPart1BattleScene);
  };
}
