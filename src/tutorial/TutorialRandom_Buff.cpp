/*
 * Replaces the random pick of Random_Buff with a fixed buff and runs the card on two timed
 * routines. Cor_Guide shows the guide after a delay, the visible guide lets Open_Buff through, and
 * Cor_Opening then hands Buff to the TutorialManager through Buff_Reslut. Buff has to be set by
 * that time, since Buff_None ends the hand-over with no effect.
 */
#include "tutorial/TutorialRandom_Buff.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "online/Analytics_Manager.h"
#include "tutorial/TutorialDataManager.h"
#include "tutorial/TutorialManager.h"

void TutorialRandom_Buff::OnStart() {
  if (guideGo) guideGo->SetActive(false);
  StartRoutine(Cor_Guide());
}

engine::Routine TutorialRandom_Buff::Cor_Guide() {
  co_await engine::Seconds(guideDellayTime);
  if (guideGo) guideGo->SetActive(true);
}

void TutorialRandom_Buff::Open_Buff() {
  // The guide doubles as the lock: a tap before it shows is ignored, and since it is hidden below,
  // a second tap stops here and cannot start another Cor_Opening.
  if (!guideGo || !guideGo->ActiveInHierarchy()) return;
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->Tut_1_Rune();
  guideGo->SetActive(false);
  Random_Buff::Open_Buff();
  if (Btn_Start) Btn_Start->SetActive(false);
  StartRoutine(Cor_Opening());
}

engine::Routine TutorialRandom_Buff::Cor_Opening() {
  co_await engine::Seconds(kOpeningSeconds);
  Buff_Reslut();
}

void TutorialRandom_Buff::Pick_RandomBuff() {
  const TutorialDataManager* data = TutorialDataManager::inst.Get();
  const int value = data ? data->startBuffIndex : TutorialDataManager::kStartBuff;
  Buff = static_cast<Start_Buff>(value);
  // An index outside Sp_Buff leaves the icon as it was; Buff keeps the value either way.
  if (Buff_Icon && value >= 0 && value < static_cast<int>(Sp_Buff.size()))
    Buff_Icon->SetSprite(Sp_Buff[value]);
  Set_BuffExplan_Buff();
}

void TutorialRandom_Buff::Buff_Reslut() {
  if (Buff == Start_Buff::Buff_None) return;
  if (TutorialManager* director = TutorialManager::Instance.Get())
    director->SetStartBuff(static_cast<int>(Buff));
}
