#pragma once
// Small widgets around the league page: the lock view's little show, the league's name, the
// season's countdown, and the one-time announcement that the league has opened (lobby
// popup 35), which the lobby's announcement queue shows in its turn.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
class Image;
class Button;
class Tintable;
}  // namespace engine

// The lock view: its ghost springs open the first time the view is shown, and the clock hand
// ticks for as long as it stays.
class League_Lock final : public engine::Component {
 public:
  engine::Handle<engine::Object> Ready_Ghost, Ready_Tick;

  void OnEnable() override;
  // The entrance, once; later calls do nothing.
  void OnStartAction();

 private:
  engine::Routine UpdateTick();
  bool firstCheck = false;
};

// The league's name, redrawn on the frame after each reload of the league data.
class League_Name final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Name;
  bool Check = false;  // a reload is waiting to be drawn

  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void SetName();
  // Marks a redraw: any number of reloads in one frame redraw once.
  void ChangeCheck() { Check = true; }
};

// Days, hours and minutes to the season's time, drawn each frame; it stands at zero once the
// moment has passed and keeps its text while the time cannot be read.
class League_Timer final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_Timer;

  void OnFrame() override;
  // The countdown's text for `seconds` left (below zero counts as zero).
  static std::string RemainingText(long long seconds);
};

// The announcement that the league has opened: a trophy bursts in with its wings, the texts
// follow, and the closing button comes last.
class League_Open_UI final : public engine::Component {
 public:
  engine::Handle<engine::Image> Black, White, Icon_Wing_R, Icon_Wing_L, Btn_Image;
  engine::Handle<engine::Text> Tx_Title, Tx_Description_1, Tx_Description_2, Btn_Text;
  engine::Handle<engine::Object> Icon_Tropy, particle;
  engine::Handle<engine::Button> Btn_End;

  // Hands the popup to the lobby's announcement queue.
  void StartLeagueOpenUI();
  void OnAction();
  void OnButtonEnd();
  static void ColorAlpha(engine::Tintable& tintable);

 private:
  engine::Routine StartAction();
  engine::Routine UpdateMain();
  engine::Routine UpdateWing();
};

// The warning before leaving a map view with rewards unclaimed (lobby popup 33).
class LeagueBack_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Text> Tx_PopEx;

  void SetPop(int type);
  // Leaves anyway: the entry closes and its unclaimed rewards are given up.
  void LeageMain_Layer();
};
