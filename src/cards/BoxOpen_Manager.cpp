/*
 * Runs the opening screen as a small state machine driven by taps, and hands the box's contents to
 * the player's copy along the way. SetBoxInfo stores the contents and resets the card counter,
 * BoxActive_On puts the box on screen, and PiceOpen then decides whether a tap opens a card, skips
 * a reveal or ends the box. OpenCount points at the card in play, isOpen is set from its tap until
 * AddCount, and isTouch, which Box_Ani also writes, gates the taps. Set_Result credits the cards,
 * Pop_Off the currencies, and only then are the held saves released.
 */
#include "cards/BoxOpen_Manager.h"

#include <utility>

#include "battle/flow/Bezier_Object.h"
#include "battle/flow/Sound_1_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "cards/Box_Ani.h"
#include "cards/Box_Result_Ctr.h"
#include "cards/Card_Text.h"
#include "cards/Get_Card.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "lobby/Main_Manager.h"
#include "online/Firebase_Manager.h"

engine::Handle<BoxOpen_Manager> BoxOpen_Manager::inst;

namespace {

Sound_2_Manager* Sound2() {
  return Sound_2_Manager::inst.Get();
}

void Show(const engine::Handle<engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void Play(const engine::Handle<engine::ParticleSystem>& effect) {
  if (!effect) return;
  effect->object().SetActive(true);
  effect->Play();
}

void StopAndClear(const engine::Handle<engine::ParticleSystem>& effect) {
  if (effect) effect->Stop(engine::ParticleSystem::StopMode::kClear);
}

// The effect arrays have four entries, so a grade outside 0 to 3 is pulled to the nearest end
// before it becomes an index: 5 gives 3.
int ClampGrade(int grade) {
  return grade < 0 ? 0 : grade > 3 ? 3 : grade;
}

}  // namespace

void BoxOpen_Manager::OnCreated() {
  if (!inst) inst = this;  // the builder names the lobby's screen already
}

void BoxOpen_Manager::OnStart() {
  EnterBtn_Off();
}

void BoxOpen_Manager::SetBoxInfo(int dia, int gold, std::vector<Reward_Cards> cards) {
  // A box still on screen keeps what it gave when the next one takes its place.
  CreditCards();
  CreditMoney();
  // Raised only after CreditCards has settled the old list and lowered the flag. Raised earlier,
  // it would credit the old cards again and leave the new ones out.
  cards_due_ = true;
  OpenCount = 0;
  Dia = dia;
  Gold = gold;
  Card_List = std::move(cards);
}

void BoxOpen_Manager::BoxActive_On(int boxType) {
  // The flag keeps holds and releases paired: showing another box before the screen closes does
  // not take a second hold.
  if (Firebase_Manager* db = Firebase_Manager::inst.Get(); db && !holding_saves_) {
    db->HoldGrantSaves();
    holding_saves_ = true;
  }
  // With every box switched off first, the chosen one is enabled afresh below, and Box_Ani starts
  // its drop from OnEnable.
  for (const auto& box : BoxImage_List)
    if (box) box->object().SetActive(false);
  // An unknown box number falls back to picture 0, which keeps Index valid for BoxImage_List
  // everywhere else.
  Index = boxType >= 0 && boxType < kBoxKinds ? boxType : 0;
  isTouch = true;
  isOpen = isSkip = false;
  State = Box_State::Box_Appear;
  if (Box_Pop) Box_Pop->SetActive(true);
  EnterBtn_Off();
  Show(Result_Panel, false);
  if (GetCard) GetCard->object().SetActive(false);
  if (Shot) Shot->SetActive(false);
  if (const auto& box = BoxImage_List[size_t(Index)]) box->object().SetActive(true);
  Show(Tap_Hint, true);
  if (Sound_2_Manager* sound = Sound2()) sound->S2_BoxOpen_All();
}

void BoxOpen_Manager::BoxActive_Off() {
  // Both waits are stopped, or a card or the continue button could still turn up after the screen
  // has closed.
  StopRoutine(Cor_CardOpen);
  StopRoutine(enter_routine_);
  if (Box_Pop) Box_Pop->SetActive(false);
}

void BoxOpen_Manager::PiceOpen() {
  if (!isTouch) return;
  if (Sound_2_Manager* sound = Sound2()) sound->S2_BoxOpen_CardAppear();
  // The card is still being revealed, so this tap hurries it along instead of opening the next
  // one.
  if (isOpen) {
    isSkip = true;
    SkipCardOpen();
    return;
  }
  // The tap after the last card ends the box: with three cards, three opening taps are followed by
  // one that closes it. An empty list goes to the result sheet on the first tap.
  if (OpenCount >= int(Card_List.size())) {
    SetBoxState(Box_State::Box_Close);
    if (GetCard) GetCard->object().SetActive(false);
    isTouch = false;
    Show(Tap_Hint, false);
    Set_Result();
    return;
  }
  isOpen = true;
  if (GetCard) GetCard->object().SetActive(false);
  // Open and Countinue alternate, so the state changes with each card: the first and third cards
  // play Box_Open, the second and fourth Box_Countinue.
  SetBoxState(State == Box_State::Box_Open ? Box_State::Box_Countinue : Box_State::Box_Open);
  // Sets Grade and CardName, which the muzzle effect, the shot and the reveal all read, so it has
  // to run before them.
  Check_Grade(Card_List[size_t(OpenCount)].Index);
  Play(Ps_Muzzle[size_t(Grade)]);
  Fly_Shot();
  Card_Open();
}

void BoxOpen_Manager::Check_Grade(int card) {
  const Data_Manager* data = Data_Manager::inst.Get();
  // Without the data manager the card is treated as grade 0.
  Grade = data ? ClampGrade(static_cast<int>(data->GetTowerGrade_DVIdx(card))) : 0;
  CardName = CardNameAt(card);
}

void BoxOpen_Manager::Fly_Shot() {
  // The grade's light leaves the box on a cubic curve and lands where the card appears.
  if (!Shot || !StartPos || !EndPos) return;
  auto* glide = Shot->GetComponent<Bezier_Object>();
  if (!glide) return;
  // Put back at the box before it is shown, or it would appear where the previous shot landed.
  Shot->SetPosition(StartPos->Position());
  Shot->SetActive(true);
  Play(Ps_Shot[size_t(Grade)]);
  glide->StartBezier(StartPos.Get(), EndPos.Get(), kShotPath, kShotArrive, false);
}

void BoxOpen_Manager::Card_Open() {
  const Reward_Cards& card = Card_List[size_t(OpenCount)];
  StopRoutine(Cor_CardOpen);
  Cor_CardOpen = StartRoutine(Cor_Reveal(Grade, card.Index, card.Count, CardName));
}

// The name is taken by value because the routine uses it after the wait, when a reference to the
// member could already show another card's name.
engine::Routine BoxOpen_Manager::Cor_Reveal(int grade, int card, int count, std::string name) {
  // The wait runs on real time, and the card opens on this timer even if Fly_Shot had no shot to
  // send.
  co_await engine::RealSeconds(kShotSeconds);
  StopAndClear(Ps_Shot[size_t(grade)]);
  Show(Shot, false);
  Play(Ps_Hit[size_t(grade)]);
  if (GetCard) {
    GetCard->object().SetActive(true);
    GetCard->CardOpen(grade, card, count, name);
  }
  isTouch = true;
}

void BoxOpen_Manager::SkipCardOpen() {
  // A legend card always plays its whole reveal.
  if (Grade > 2 || OpenCount >= int(Card_List.size())) return;
  // The pending reveal is stopped before its steps are done here at once; otherwise it would wake
  // up and open the same card a second time.
  StopRoutine(Cor_CardOpen);
  StopAndClear(Ps_Shot[size_t(Grade)]);
  Show(Shot, false);
  Play(Ps_Hit[size_t(Grade)]);
  const Reward_Cards& card = Card_List[size_t(OpenCount)];
  if (GetCard) {
    GetCard->object().SetActive(true);
    GetCard->FastResult(Grade, card.Index, card.Count, CardName);
  }
  isTouch = true;
}

void BoxOpen_Manager::AddCount() {
  // Moves on to the next card and makes the next tap an opening tap again; until this call, taps
  // count as skips.
  ++OpenCount;
  isOpen = false;
  isSkip = false;
}

void BoxOpen_Manager::SetBoxState(Box_State state) {
  State = state;
  Box_Ani* box = BoxImage_List[size_t(Index)].Get();
  if (!box) return;
  box->Play(state, state == Box_State::Box_Countinue);
}

void BoxOpen_Manager::Set_Result() {
  Show(Result_Panel, true);
  std::vector<int> idx, count;
  // The sheet takes two parallel lists, so entry i of both describes the same card.
  for (const Reward_Cards& card : Card_List) {
    idx.push_back(card.Index);
    count.push_back(card.Count);
  }
  CreditCards();
  if (Box_Result_Ctr* result = Result_Ctr.Get()) {
    result->SetGold(Gold);
    result->SetDia(Dia);
    result->Set_CardInfo(std::move(idx), std::move(count));
  }
  EnterBtn_On();
}

void BoxOpen_Manager::EnterBtn_On() {
  // A wait already running is dropped, so the delay counts from the latest call.
  StopRoutine(enter_routine_);
  enter_routine_ = StartRoutine(Cor_EnterBtn());
}

engine::Routine BoxOpen_Manager::Cor_EnterBtn() {
  co_await engine::RealSeconds(kEnterDelay);
  if (Sound_2_Manager* sound = Sound2()) sound->S2_Common_ButtonOn();
  Show(Enter_Btn, true);
  if (Enter_Btn) {
    // The button starts at 0.6 of its size and springs to full size in a quarter of a second,
    // slightly overshooting on the way.
    Enter_Btn->SetLocalScale(glm::vec3(0.6f));
    engine::tween::Scale(*Enter_Btn, 1.0f, 0.25f)
        .SetEase(engine::tween::Ease::kOutBack)
        .SetIgnoreTimeScale();
  }
}

void BoxOpen_Manager::EnterBtn_Off() {
  Show(Enter_Btn, false);
}

void BoxOpen_Manager::Pop_Off() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Btn();
  BoxActive_Off();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->RefreshCardDeck();
  // The currencies go in before the saves are let go, so that the released saves already include
  // them.
  CreditMoney();
  ReleaseSaves();
}

void BoxOpen_Manager::OnDestroyed() {
  // A lobby torn down under the screen (another scene, a reload) still leaves the profile
  // copy as the service stored it, before the saves held for the box go out.
  CreditCards(false);
  CreditMoney();
  ReleaseSaves();
}

void BoxOpen_Manager::CreditCards(bool mark_deck) {
  // Reading and lowering the flag in one step credits each box's cards once, whether the result
  // sheet, the next box or the teardown gets here first. The whole list counts, including cards
  // not yet opened.
  if (!std::exchange(cards_due_, false)) return;
  Main_Manager* hub = mark_deck ? Main_Manager::inst.Get() : nullptr;
  for (const Reward_Cards& card : Card_List) {
    // The deck mark weighs the copies held before these arrive: a card first owned now is new.
    if (hub) hub->ChecCard_Noti(card.Index, card.Count);
    // The service has stored the copies; the profile copy follows without a save.
    if (Player_Manager* player = Player_Manager::inst.Get())
      player->AddCard(card.Index, card.Count);
    if (hub) hub->CheckNotice_Deck();
  }
  if (hub) hub->RefreshCardDeck();
}

void BoxOpen_Manager::CreditMoney() {
  // The service has stored the currencies; only the statistics are saved here.
  if (Player_Manager* player = Player_Manager::inst.Get()) {
    if (Gold != 0) player->AddGold_Local(Gold);
    if (Dia != 0) player->AddDia_Local(Dia);
  }
  // Zeroed so that a later call, such as the teardown after a normal close, adds nothing more.
  Gold = Dia = 0;
}

void BoxOpen_Manager::ReleaseSaves() {
  if (!holding_saves_) return;
  // Lowered along with the release, so the teardown does not release again after Pop_Off has done
  // so.
  holding_saves_ = false;
  if (Firebase_Manager* db = Firebase_Manager::inst.Get()) db->ReleaseGrantSaves();
}
