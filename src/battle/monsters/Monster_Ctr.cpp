#include "battle/monsters/Monster_Ctr.h"

#include <algorithm>

#include "battle/monsters/Monster.h"

void Monster_Ctr::StartWave() {}

void Monster_Ctr::SetPathInfo() {}

void Monster_Ctr::WinMonster() {
  for (auto& handle : Live_Monster_List)
    if (Monster* monster = handle.Get()) monster->WinMonster();
}

void Monster_Ctr::All_Dead() {
  const auto live = Live_Monster_List;
  for (const auto& handle : live)
    if (Monster* monster = handle.Get()) monster->DeadMonster();
}

void Monster_Ctr::Init() {
  Live_Monster_List.clear();
}

void Monster_Ctr::Set_Gravity(bool /*on*/) {}

void Monster_Ctr::AddLiveMonster(Monster& monster) {
  Live_Monster_List.emplace_back(&monster);
}

void Monster_Ctr::RemoveLiveMonster(Monster& monster) {
  std::erase_if(Live_Monster_List, [&](const auto& h) { return h.Get() == &monster; });
}

Monster* Monster_Ctr::GetLowHPMonster() const {
  Monster* low = nullptr;
  for (const auto& handle : Live_Monster_List)
    if (Monster* m = handle.Get(); m && (!low || m->GetCheckHp() < low->GetCheckHp())) low = m;
  return low;
}
