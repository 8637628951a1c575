#pragma once
// The quest card the lesson shows while it explains quests: a copy of the running quest's
// text, count, bar and reward, with a reward icon that a tap explains in a bubble.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

class TutorialQuest final : public engine::Component {
 public:
  engine::Handle<engine::Text> questNameText;
  engine::Handle<engine::Text> questRewardText;
  engine::Handle<engine::Text> questAmountText;
  engine::Handle<engine::Object> questGaugeAmount;  // x scale = the bar's fill
  engine::Handle<engine::Image> rewardIcon;
  engine::Handle<engine::Object> bubble;      // what the reward does
  engine::Handle<engine::Object> rewardMask;  // hides the icon's caption until the bubble shows
  engine::Handle<engine::Text> rewardIconText;

  void SetTutorialQuestTempUI(const std::string& _name, const std::string& _rewardName,
                              const std::string& _count, float _amount);
  void SetTutorialQuestRewardUI(const engine::Sprite& _sp);
  void QuestIconButton();
};
