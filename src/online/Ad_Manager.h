#pragma once
// Rewarded adverts: keeps a video requested for the game's advert unit, shows it when a reward
// is offered (energy, daily-shop refresh, continue, supply box) and runs the caller's action
// once the reward was earned and the video closed. Lives for the whole run.

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class Ad_Manager final : public engine::Component {
 public:
  static engine::Handle<Ad_Manager> inst;

  std::array<std::string, 2> adUnitIds;  // the unit on Android, then on iOS
  std::string targetKey;                 // the unit in use
  bool reward = false;                   // the pending action has earned its reward
  // The one pending action; it is given the reward's id, which the server takes once.
  std::function<void(const std::string& reward_id)> completeAction;
  // No video was ready for a show: the lobby's global popup shows the "Not_Ad" toast at the top.
  engine::Event<> Ac_NoVideo;

  void OnCreated() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  // Shows a video; `action` runs after a rewarded viewing. With none ready the player is told
  // so, a video is requested and the action is dropped.
  void ShowRewardVideo(std::function<void()> action = {});
  // The same, for a reward that the server pays: the action is given the advert's reward id.
  void ShowRewardVideo(std::function<void(const std::string& reward_id)> action);
  void OnInitialized();

  void OnSdkInitializedEvent(std::string adUnitID);
  void OnRewardedVideoLoadedEvent(std::string adUnitId);
  void OnRewardedVideoFailedEvent(std::string adUnitId, std::string errorMsg);
  void OnRewardedVideoReceivedRewardEvent(std::string adUnitId, std::string label, double amount);
  void OnRewardedVideoClosedEvent(std::string adUnitId);

 private:
  std::string reward_id_;  // of the reward the pending action earned
};
