/*
 * Sells copies of one card in a lobby popup. SetPopUp resets the state and lays out the pieces,
 * and BuyCard then waits for a connection check before Purchase takes the gold and adds the
 * copies. Two routines play the result side by side, one sending the pieces off and one rolling
 * the count down, and the first of them schedules Pop_Off. The busy_ flag spans the whole path: a
 * failed check or a lack of gold clears it, while after a sale it stays set until the next
 * SetPopUp.
 */
#include "cards/BuyCard_Pop.h"

#include "battle/flow/Sound_1_Manager.h"
#include "cards/Card_Art.h"
#include "cards/Card_Ids.h"
#include "cards/Card_Text.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/Main_TopUI.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"

// Invoke and CancelInvoke find the method by this string, so it must match the one they are given.
ENGINE_METHOD_TABLE(BuyCard_Pop, Component, {"Pop_Off", &BuyCard_Pop::Pop_Off})

namespace {

constexpr glm::vec2 kPiece{110.0f, 143.0f};
constexpr float kFadePerSecond = 2.5f;

}  // namespace

// Small counts show one piece per copy and larger ones are capped: 7 gives 7, 12 gives 10, 40
// gives 15. A negative count gives 0.
int BuyCard_Pop::PieceCount(int count) {
  if (count < 10) return std::max(count, 0);
  return count < 20 ? 10 : 15;
}

// Up to ten pieces are centred 50 apart, so 5 pieces stand at -100, -50, 0, 50 and 100. Two pieces
// get a wider gap of 100. The 15-piece row is packed 30 apart, from -200 to 220.
float BuyCard_Pop::PieceX(int i, int pieces) {
  if (pieces <= 1) return 0.0f;
  if (pieces == 2) return i == 0 ? -50.0f : 50.0f;
  if (pieces <= 10) return 25.0f - 25.0f * float(pieces) + 50.0f * float(i);
  return -200.0f + 30.0f * float(i);
}

void BuyCard_Pop::SetPopUp(Tower_Type type, int count, int price, std::function<void()> action) {
  // Cor_StartGet keeps an iterator into BuyCard_List across its waits, so routines must stop
  // before the list is cleared.
  StopAllRoutines();
  CleaerList();
  actionItem = std::move(action);
  Price = price;
  TotalCount = count;
  CreateCount = PieceCount(count);
  busy_ = false;
  if (Buy_Bttn) Buy_Bttn->interactable = true;
  if (Buy_Btn_Black) Buy_Btn_Black->SetActive(false);
  const auto card = CardOfType(type);
  // A type without a card leaves -1 here, which makes BuyCard refuse the purchase.
  DvIdx = card ? Number(*card) : -1;
  if (Tx_Count) Tx_Count->SetPlainText("x" + std::to_string(count));
  if (Tx_Name) Tx_Name->SetPlainText(CardNameOf(type));
  if (Tx_Price) {
    const LanguageManager* language = LanguageManager::Instance();
    Tx_Price->SetPlainText(price > 0  ? Main_TopUI::FormatN0(price)
                           : language ? language->translate("Box_Free")
                                      : std::string("FREE"));
  }
  if (price > 0)
    if (Analytics_Manager* analytics = Analytics_Manager::inst.Get())
      analytics->Pur_gold_try(1, DvIdx, count);
  engine::Object* row = BuyCard_Ctr.Get();
  if (!row || !card) return;
  for (int i = 0; i < CreateCount; ++i) {
    engine::Object& piece = world().CreateObject("BuyCard_Piece", row);
    piece.AddComponent<engine::RectTransform>().At({PieceX(i, CreateCount), kRowY}).Size(kPiece);
    auto& image = piece.AddComponent<engine::Image>();
    image.SetSprite(CardPicture(*card));
    image.SetPreserveAspect(true);
    BuyCard_List.emplace_back(&piece);
  }
}

// The check answers later, when the popup may be gone, so both callbacks hold a handle and look it
// up again. A missing DBHelper counts as a failed check.
void BuyCard_Pop::BuyCard() {
  if (busy_ || DvIdx < 0) return;
  busy_ = true;
  const engine::Handle<BuyCard_Pop> self(this);
  const auto failure = [self] {
    if (BuyCard_Pop* pop = self.Get()) pop->busy_ = false;
    if (Main_Manager* hub = Main_Manager::inst.Get()) {
      hub->InternetPop_On();
      hub->BuyCardPop_Off();
    }
  };
  DBHelper* db = DBHelper::inst.Get();
  if (!db) return failure();
  db->CheckInternetState(
      [self] {
        if (BuyCard_Pop* pop = self.Get()) pop->Purchase();
      },
      failure, true);
}

void BuyCard_Pop::Purchase() {
  Player_Manager* player = Player_Manager::inst.Get();
  Main_Manager* hub = Main_Manager::inst.Get();
  // Gold is tested only now, after the connection check, so the balance is the one at the moment
  // of paying.
  if (!player || !player->CheckGold(Price)) {
    busy_ = false;
    if (hub) {
      hub->BuyCardPop_Off();
      hub->Shortage_Gold_PopOn();
    }
    return;
  }
  if (Buy_Bttn) Buy_Bttn->interactable = false;
  if (Buy_Btn_Black) Buy_Btn_Black->SetActive(true);
  player->AddGold(-Price);
  // Whether the card is new is judged before its copies are added.
  if (hub) {
    // Both notice calls must stay ahead of the lines that add the copies.
    hub->ChecCard_Noti(DvIdx, TotalCount);
    hub->CheckNotice_Deck();
  }
  if (DBHelper* db = DBHelper::inst.Get())
    db->SaveCardAddCount(DvIdx, TotalCount);
  else
    player->AddCard(DvIdx, TotalCount);
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get())
    analytics->Pur_gold_success(1, DvIdx, TotalCount, float(Price));
  StartRoutine(Cor_StartGet());
  StartRoutine(Cor_TextRolling());
  if (actionItem) actionItem();
}

// Pieces leave from the right end of the row. The 0.3 second gap is divided among them, so 15
// pieces start about 0.02 seconds apart and a big purchase takes about as long as a small one. An
// empty list skips the loop and goes straight to the delayed close.
engine::Routine BuyCard_Pop::Cor_StartGet() {
  const glm::vec3 end = End ? End->Position() : glm::vec3(0.0f);
  const float gap = BuyCard_List.empty() ? 0.0f : kFlyGap / float(BuyCard_List.size());
  for (auto it = BuyCard_List.rbegin(); it != BuyCard_List.rend(); ++it) {
    if (engine::Object* piece = it->Get()) {
      engine::tween::Move(*piece, end, kFlySeconds)
          .SetEase(engine::tween::Ease::kInBack)
          .SetIgnoreTimeScale();
      if (auto* image = piece->GetComponent<engine::Image>())
        engine::tween::Fade(*image, 0.0f, 1.0f / kFadePerSecond).SetIgnoreTimeScale();
    }
    if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_GetCard_Loop();
    co_await engine::RealSeconds(gap);
  }
  Invoke("Pop_Off", kCloseDelay);
}

// Each frame removes the fraction t / kRollSeconds of what is left, so the count starts slowly and
// drops faster: at 0.35 seconds, half of the remainder goes in one frame. The fraction stays below
// 1 inside the loop, so the final x0 is written separately.
engine::Routine BuyCard_Pop::Cor_TextRolling() {
  co_await engine::RealSeconds(kRollWait);
  float shown = float(TotalCount);
  for (float t = 0.0f; t < kRollSeconds; t += world().time().unscaled_delta) {
    shown += (0.0f - shown) * std::min(t / kRollSeconds, 1.0f);
    if (Tx_Count) Tx_Count->SetPlainText("x" + std::to_string(int(shown)));
    co_await engine::EndOfFrame();
  }
  if (Tx_Count) Tx_Count->SetPlainText("x0");
}

void BuyCard_Pop::CleaerList() {
  for (auto& piece : BuyCard_List)
    if (piece) world().Destroy(*piece);
  BuyCard_List.clear();
}

void BuyCard_Pop::Pop_Off() {
  // Closing early must also drop the pending delayed call, or it would fire later and close the
  // popup again.
  CancelInvoke("Pop_Off");
  StopAllRoutines();
  CleaerList();
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->BuyCardPop_Off();
}
