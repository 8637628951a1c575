/*
 * Shows one of the league page's views at a time and refreshes the one it switches to. The first
 * choice comes from the player's save, or is the lock view when there is no player.
 */
#include "league/League_Tab.h"

#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "league/League_Entry.h"
#include "league/League_Lobby_Widgets.h"
#include "league/League_Manager.h"
#include "league/League_Timelab.h"
#include "league/League_Timelab_Map.h"

void League_Tab::OnStart() {
  InitCheckLayer();
}

void League_Tab::InitCheckLayer() {
  const Player_Manager* player = Player_Manager::inst.Get();
  SetLayer(player ? LeagueLayerOf(*player) : League_Layer::League_Lock);
}

void League_Tab::SetLayer(League_Layer layer) {
  LeagueLayer = layer;
  for (size_t i = 0; i < Layers.size(); ++i)
    if (Layers[i]) Layers[i]->SetActive(static_cast<size_t>(layer) == i);
  const League_Manager* league = League_Manager::inst.Get();
  // The part is read from the manager here, so LeagueTimelab_SelectIdx must be set before the
  // switch to the map.
  if (layer == League_Layer::League_TimelabMap && Map && league)
    Map->SetLayer(league->LeagueTimelab_SelectIdx);
  if (layer == League_Layer::League_Timelab && Main) Main->Set_RankCard();
  if (layer == League_Layer::League_Lock && Lock) Lock->OnStartAction();
}
