/*
 * Starts the quest series on enabling, unless a quest is selected or already cleared.
 */
#include "battle/flow/Quest_Panel.h"

#include "battle/flow/Quast_Manager.h"

void Quest_Panel::OnEnable() {
  Quast_Manager* quests = Quast_Manager::inst.Get();
  if (quests && quests->Clear_Count == 0 && quests->Select_Quest == -1) quests->Start_Quest();
}
