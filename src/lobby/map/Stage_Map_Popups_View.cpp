/*
 * Builds the five stage map popups under the canvas and files each one's object in the hub's
 * PopUp_List under its lobby_popup slot.
 */
#include "lobby/map/Stage_Map_Popups_View.h"

#include "engine/core/World.h"
#include "lobby/Main_Manager.h"
#include "lobby/map/BossCollection_Pop.h"
#include "lobby/map/BossCollection_View.h"
#include "lobby/map/BossInfo_Pop.h"
#include "lobby/map/MonsterData_Manager.h"
#include "lobby/map/PartClear_Pop.h"
#include "lobby/map/PartClear_Pop_View.h"
#include "lobby/map/StageInfo_Pop.h"
#include "lobby/map/StageInfo_Pop_View.h"
#include "lobby/map/StageSelect_pop.h"
#include "lobby/map/StageSelect_pop_View.h"

void BuildStageMapPopups(engine::Object& canvas, Main_Manager& hub,
                         std::function<int(int part)> battle_scene) {
  // The holder is created in the world without the canvas as parent, and only when inst is empty,
  // so an existing one is kept.
  if (!MonsterData_Manager::inst)
    canvas.world().CreateObject("MonsterData_Manager").AddComponent<MonsterData_Manager>();
  StageInfo_Pop& info = BuildStageInfoPop(canvas);
  // Moving hands the function over to the popup; battle_scene must not be called after this.
  info.BattleScene = std::move(battle_scene);
  hub.PopUp_List[lobby_popup::kStageInfo] = &info.object();
  hub.PopUp_List[lobby_popup::kStageSelect] = &BuildStageSelectPop(canvas).object();
  hub.PopUp_List[lobby_popup::kBossCollection] = &BuildBossCollectionPop(canvas).object();
  hub.PopUp_List[lobby_popup::kBossInfo] = &BuildBossInfoPop(canvas).object();
  // The banner goes last so that it plays over everything.
  hub.PopUp_List[lobby_popup::kPartClear] = &BuildPartClearPop(canvas).object();
}
