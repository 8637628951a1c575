/*
 * Runs one rewarded video at a time for the platform's advert unit. A show stores the caller's
 * action, the reward event marks it as earned and notes the reward's id, and the close event asks
 * for the next video and then runs the action. The reward flag links the last two events, so a
 * video closed without a reward runs nothing. The client's events arrive only between OnEnable and
 * OnDisable.
 */
#include "online/Ad_Manager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "platform/RewardedVideo.h"

engine::Handle<Ad_Manager> Ad_Manager::inst;

void Ad_Manager::OnCreated() {
  // A second manager neither takes the field nor goes away.
  engine::ClaimSceneSingleton(inst, *this);
  world().DontDestroyOnLoad(object());
}

void Ad_Manager::OnStart() {
#if defined(__ANDROID__)
  targetKey = adUnitIds[0];
#elif defined(__APPLE__)
  targetKey = adUnitIds[1];
#endif
  // Comes after the choice of targetKey, which OnInitialized hands to the client.
  OnInitialized();
}

void Ad_Manager::OnEnable() {
  auto& client = platform::RewardedVideo::Instance();
  client.Initialized.Subscribe(this, &Ad_Manager::OnSdkInitializedEvent);
  client.Loaded.Subscribe(this, &Ad_Manager::OnRewardedVideoLoadedEvent);
  client.Failed.Subscribe(this, &Ad_Manager::OnRewardedVideoFailedEvent);
  client.Reward.Subscribe(this, &Ad_Manager::OnRewardedVideoReceivedRewardEvent);
  client.Closed.Subscribe(this, &Ad_Manager::OnRewardedVideoClosedEvent);
}

void Ad_Manager::OnDisable() {
  auto& client = platform::RewardedVideo::Instance();
  client.Initialized.Unsubscribe(this);
  client.Loaded.Unsubscribe(this);
  client.Failed.Unsubscribe(this);
  client.Reward.Unsubscribe(this);
  client.Closed.Unsubscribe(this);
}

// The card runs on real time: game time may be stopped or fast while it shows.
void Ad_Manager::OnFrame() {
  platform::RewardedVideo::Instance().Advance(world().time().unscaled_delta);
}

void Ad_Manager::OnInitialized() {
  platform::RewardedVideo::Instance().Prepare({targetKey});
}

void Ad_Manager::ShowRewardVideo(std::function<void()> action) {
  // An empty action is passed on as empty. Wrapped in the lambda below it would look callable and
  // throw when run.
  if (!action) return ShowRewardVideo(std::function<void(const std::string&)>());
  ShowRewardVideo([action = std::move(action)](const std::string&) { action(); });
}

void Ad_Manager::ShowRewardVideo(std::function<void(const std::string& reward_id)> action) {
  engine::log::info("Reward Video Try");
  auto& client = platform::RewardedVideo::Instance();
  if (client.IsReady(targetKey)) {
    // Stored before the show, because a reward event that finds no action is ignored.
    completeAction = std::move(action);
    client.Show(targetKey);
    return;
  }
  Ac_NoVideo.Raise();
  client.Request(targetKey);
}

void Ad_Manager::OnSdkInitializedEvent(std::string adUnitID) {
  engine::log::info("OnSdkInitializedEvent");
  platform::RewardedVideo::Instance().Request(adUnitID);
}

void Ad_Manager::OnRewardedVideoLoadedEvent(std::string) {}

void Ad_Manager::OnRewardedVideoFailedEvent(std::string, std::string errorMsg) {
  engine::log::error("Reward Video Load Failed : {}", errorMsg);
}

void Ad_Manager::OnRewardedVideoReceivedRewardEvent(std::string, std::string, double) {
  engine::log::info("Reward Video Received Reward Complete");
  if (!completeAction) return;
  reward = true;
  reward_id_ = platform::RewardedVideo::Instance().LastRewardId();
}

void Ad_Manager::OnRewardedVideoClosedEvent(std::string) {
  engine::log::info("Reward Video Close");
  platform::RewardedVideo::Instance().Request(targetKey);
  if (!reward) return;
  reward = false;
  auto action = std::move(completeAction);
  // A moved-from function has no specified state, so the field is cleared explicitly. This happens
  // before the action runs, so an action that starts another show can store its own.
  completeAction = nullptr;
  // The exchange empties the stored id, so it is handed over once.
  if (action) action(std::exchange(reward_id_, {}));
}
