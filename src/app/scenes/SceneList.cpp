#include "app/scenes/SceneList.h"

#include "app/scenes/Lobby_Placeholder.h"
#include "app/scenes/OnlineManagers.h"
#include "battle/flow/Sound_Object.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/LoadingPop_View.h"
#include "online/LoginScene_View.h"

namespace {

// The managers every scene relies on. Built again when the title is shown again, the copies
// find the first ones alive and remove themselves.
void BuildPersistentManagers(engine::World& world, const SceneListData& data) {
  Create_Sound_Object(world);
  BuildLanguageManager(world);
  BuildLoadingOverlay(world, {.store_page = data.store_page});
  BuildOnlineManagers(world);
}

bool ChangingScene() {
  const LoadingPop* pop = LoadingPop::inst.Get();
  const engine::Object* panel = pop ? pop->LoadingPanel.Get() : nullptr;
  return panel && panel->ActiveSelf();
}

}  // namespace

std::vector<engine::SceneBuilder> GameScenes(const SceneListData& data) {
  return {
      [data](engine::World& world) {
        BuildPersistentManagers(world, data);
        BuildLoginScene(world);
      },
      BuildLobbyPlaceholder,
  };
}

void OnBackKey(engine::World& world) {
  if (ChangingScene()) return;
  if (world.ActiveScene() == kLobbyScene)
    if (LoadingPop* pop = LoadingPop::inst.Get()) pop->ChangeScene(kTitleScene);
}
