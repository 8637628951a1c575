#pragma once
// The league page's view switcher: the lock view until the player has 15 stars, the season's
// main view, and the map view of the league part whose entry is open.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "league/League_Records.h"

class League_Timelab;
class League_Timelab_Map;
class League_Lock;

class League_Tab final : public engine::Component {
 public:
  League_Layer LeagueLayer = League_Layer::League_Lock;
  std::array<engine::Handle<engine::Object>, 3> Layers;  // by League_Layer
  engine::Handle<League_Timelab> Main;
  engine::Handle<League_Timelab_Map> Map;
  engine::Handle<League_Lock> Lock;

  void OnStart() override;
  // The view of the league save and the stars.
  void InitCheckLayer();
  void SetLayer(League_Layer layer);
};
