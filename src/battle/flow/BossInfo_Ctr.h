#pragma once
// The boss column at the side of the battle screen: one icon for every stage boss alive, top to
// bottom in the order they came. A new boss is called out across the screen and its icon shows
// the boss's description for a moment; an icon leaves when its boss dies.
#include <vector>

#include <functional>
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

class Boss_Alarm;
class Boss_Icon;

class BossInfo_Ctr final : public engine::Component {
 public:
  // Anchored y of the first icon and the step between icons, in canvas pixels.
  static constexpr float kFirstY = -50.0f;
  static constexpr float kStep = 100.0f;

  std::vector<engine::Sprite> Sp_BossIcon_List;  // by boss index
  // Builds one icon object (with its Boss_Icon) under the column.
  std::function<engine::Object&(engine::Object& column)> Pre_Icon;
  std::vector<engine::Handle<Boss_Icon>> Icon_List;  // top to bottom
  engine::Handle<Boss_Alarm> Alarm;                  // calls each new boss out

  void SetBossIcon(int boss);
  // Removes the topmost icon of `bossidx`; nothing when there is none.
  void RemoveIcon(int bossidx);
  void Bubble_Off();
  // Restart: the bosses of the last run are gone, and so are their icons.
  void Init();
  Boss_Icon* CreateIcon();
  void SetLineUp();
  void DestroyIcon(size_t idx);
  // The sprite of a boss, empty for an index outside the list.
  engine::Sprite IconOf(int boss) const;
};
