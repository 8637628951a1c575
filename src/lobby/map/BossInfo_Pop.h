#pragma once
// The boss information popup (lobby popup 20): a boss's picture, name, skill name and skill
// description, opened from the boss collection or from a stage's boss buttons.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/map/BossInfo_Data.h"

class BossInfo_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Text> bossNameText, bossSkillNameText, bossSkillInfoText, bossPartTitle;
  engine::Handle<engine::Image> bossImage;

  // Entry `index` of part `partNum`'s list; nothing when there is no such boss.
  void SetBossInfo(int partNum, int index);
  // A boss record handed over whole; its part is the first part that lists it.
  void SetBossInfo(const BossInfo_Data& info);
  void CloseButton();

 private:
  void Draw(const BossInfo_Data& info, int part);
};
