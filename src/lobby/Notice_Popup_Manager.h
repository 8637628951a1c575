#pragma once
// The lobby's queue of one-time announcements: part clear, league opening and the emergency
// call, shown one at a time in that order of priority, from 1.5 s after the lobby starts. A
// popup registers itself with its object and the action that shows it; the queue waits while
// that object is active, then takes the next.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Notice_Popup_Manager final : public engine::Component {
 public:
  static engine::Handle<Notice_Popup_Manager> inst;
  static constexpr float kFirstWait = 1.5f;
  static constexpr float kBetweenChecks = 1.0f;

  struct Registered {
    engine::Handle<engine::Object> popup;  // shown while active
    std::function<void()> show;            // OnAction / OnPopup of the popup
    bool Set() const { return static_cast<bool>(show); }
  };
  Registered partClear_Pop, LeagueOpen_Pop, emergency_Pop;

  // Registering again before the queue took the first replaces it.
  void AddPartClearPop(engine::Object& popup, std::function<void()> show);
  void AddLeagueOpenPop(engine::Object& popup, std::function<void()> show);
  void AddEmergencyPop(engine::Object& popup, std::function<void()> show);
  void OnSettingPopups();

  void OnCreated() override;

 private:
  engine::Routine Cor_Queue();
};
