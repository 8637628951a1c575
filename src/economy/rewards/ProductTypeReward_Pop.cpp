/*
 * Credits a list of rewards and then shows them one at a time, each call of Next moving on by one.
 * InitPopup credits at once and either starts the showing or puts it in waiting_; Finish runs the
 * end action and takes the next from the queue, or closes the popup. showing_ marks a showing in
 * progress, and OnDisable settles the end actions if the popup goes away midway.
 */
#include "economy/rewards/ProductTypeReward_Pop.h"

#include "battle/flow/Sound_1_Manager.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"

namespace {

void Grow(engine::Object& target, glm::vec3 to, float seconds, float delay,
          engine::tween::Ease ease) {
  engine::tween::Kill(target);
  // Set to zero right away, so the part does not stand at full size while the delay runs.
  target.SetLocalScale(glm::vec3(0.0f));
  engine::tween::Scale(target, to, seconds).SetDelay(delay).SetEase(ease).SetIgnoreTimeScale();
}

Sound_1_Manager* Sound() {
  return Sound_1_Manager::inst.Get();
}

}  // namespace

void ProductTypeReward_Pop::InitPopup(std::vector<ProductTypeRewardData> datas,
                                      std::function<void()> end, Reward_Credit credit) {
  for (ProductTypeRewardData& reward : datas) {
    // The drawn card replaces the entry in the list, so the card credited is also the one shown.
    if (credit == Reward_Credit::kSave)
      reward = ResolveRandomCard(reward, int(world().random().Range(0, 1 << 30)));
    CreditReward(reward, credit);
  }
  Queued showing{std::move(datas), std::move(end)};
  if (showing_)
    waiting_.push_back(std::move(showing));
  else
    Start(std::move(showing));
}

void ProductTypeReward_Pop::Start(Queued showing) {
  Reward_Datas = std::move(showing.datas);
  endCallback = std::move(showing.end);
  count = 0;
  showing_ = true;
  // An empty list still goes through Finish, so its end action runs and the queue moves on.
  if (Reward_Datas.empty()) return Finish();
  Show();
}

void ProductTypeReward_Pop::Show() {
  const ProductTypeRewardData& reward = Reward_Datas[size_t(count)];
  const LanguageManager* language = LanguageManager::Instance();
  const std::string got = language ? language->translate("Reward_Get") : "";
  if (engine::Text* t = Tx_Description.Get()) {
    t->SetPlainText(ProductTypeToName(reward.type) + " " + got);
    if (language) language->SetKessrinsFont(*t);
    Grow(t->object(), glm::vec3(1.0f), kTextSeconds, kTextDelay, engine::tween::Ease::kOutBack);
  }
  if (engine::Text* t = Tx_Amount.Get()) {
    t->SetPlainText("x" + engine::Format("{0:N0}", reward.amount));
    Grow(t->object(), glm::vec3(1.0f), kTextSeconds, kTextDelay, engine::tween::Ease::kOutQuad);
  }
  if (engine::Image* icon = Icon.Get()) {
    icon->SetSprite(RewardSprite(reward.type));
    icon->object().SetActive(!RewardArtName(reward.type).empty());
    Grow(icon->object(), IconScale(reward.type), kIconSeconds, 0.0f, engine::tween::Ease::kOutBack);
  }
  if (engine::Object* light = BackLight.Get())
    Grow(*light, glm::vec3(1.0f), kTextSeconds, kTextDelay, engine::tween::Ease::kOutQuad);
  if (Sound_1_Manager* sound = Sound()) sound->S1_Package_Key();
}

void ProductTypeReward_Pop::Next() {
  // Ignores presses that come after the last reward, while the popup is closing.
  if (!showing_) return;
  if (Sound_1_Manager* sound = Sound()) sound->S1_Common_Button_Btn();
  // With two rewards, the first press takes count to 1 and shows the second; the next takes it to
  // 2 and finishes.
  ++count;
  if (count < int(Reward_Datas.size())) {
    if (Sound_1_Manager* sound = Sound()) sound->S1_Common_PopOn();
    return Show();
  }
  Finish();
}

void ProductTypeReward_Pop::Finish() {
  showing_ = false;
  // Taken out first: the end action may ask for another showing.
  std::function<void()> end = std::move(endCallback);
  endCallback = nullptr;
  if (end) end();
  // The end action has started a new showing through InitPopup. The queue is left to that
  // showing's own Finish.
  if (showing_) return;
  if (!waiting_.empty()) {
    Queued next = std::move(waiting_.front());
    waiting_.pop_front();
    return Start(std::move(next));
  }
  if (Main_Manager* hub = Main_Manager::inst.Get())
    hub->ClosePopup_Animated(lobby_popup::kProductTypeReward, false);
  else
    object().SetActive(false);
}

void ProductTypeReward_Pop::OnDisable() {
  if (!showing_) return;
  showing_ = false;
  // The end actions are collected and the queue emptied before the first one runs, because an
  // action may call InitPopup and change both. The rewards themselves were credited in InitPopup,
  // so only their display is cut short.
  std::vector<std::function<void()>> ends;
  if (endCallback) ends.push_back(std::move(endCallback));
  endCallback = nullptr;
  for (Queued& queued : waiting_)
    if (queued.end) ends.push_back(std::move(queued.end));
  waiting_.clear();
  for (auto& end : ends) end();
}
