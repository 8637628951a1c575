/*
 * Sells or grants copies of one random card. The entry calls reset the popup through SetUp, then
 * either wait for the main button or open at once. CardOpen runs twice in a popup's life: the
 * first call draws, charges, saves and starts the reveal, the second closes. The Open and GetCard
 * flags tell the two apart. Cor_CardOpen is pure show and reads the drawn card from DvIndex.
 */
#include "cards/RandomCard_Pop.h"

#include "battle/flow/Sound_2_Manager.h"
#include "cards/Card_Art.h"
#include "cards/Card_Text.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Manager.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "lobby/PopUp_Back.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"
#include "online/InstallTracking.h"

namespace {

void Show(const engine::Handle<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}

// Returns positions in the card table, not unit types. Empty rows are skipped but still count as
// positions, so the indices stay valid for the table.
std::vector<int> CardsOfGrade(int grade) {
  std::vector<int> cards;
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!data) return cards;
  for (size_t i = 0; i < data->TowerInfo_List.size(); ++i)
    if (data->TowerInfo_List[i] && static_cast<int>(data->TowerInfo_List[i]->Grade) == grade)
      cards.push_back(int(i));
  return cards;
}

}  // namespace

int RandomCard_Pop::DrawCard(int grade, int roll) {
  const std::vector<int> cards = CardsOfGrade(grade);
  if (cards.empty()) return -1;
  // The remainder brings the roll into the list: with 7 cards, a roll of 23 takes position 2, the
  // third card. The roll's range is far larger than the list, so the cards come out practically
  // even.
  return cards[size_t(roll) % cards.size()];
}

void RandomCard_Pop::SetUp(int grade, int count, int cost, std::function<void()> action) {
  Grade = grade;
  Count = count;
  price = cost;
  actionItem = std::move(action);
  // A popup that was opened and closed before starts over: the next card is drawn afresh.
  Open = false;
  GetCard = false;
  Emergency = false;
  // A reveal left running from the last card would otherwise paint that card over the new back.
  StopAllRoutines();
  const LanguageManager* language = LanguageManager::Instance();
  if (Tx_Btn) Tx_Btn->SetPlainText(language ? language->translate("Card_Open") : "OPEN");
  Show(Hide_Btn, false);
  if (Card_Image)
    if (engine::TextureStore* store = engine::TextureStore::Instance())
      Card_Image->SetSprite(store->Get("boxes/cover_grade_" + std::to_string(grade)));
  if (Card_Hide) Card_Hide->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  if (Tx_Count) Tx_Count->SetPlainText("x" + std::to_string(count));
  if (Tx_Name) Tx_Name->SetPlainText("");
  // The price and the button's text exclude each other: a price above 0 shows the price, anything
  // else shows the text.
  Show(priceGo, price > 0);
  if (Tx_Price) Tx_Price->SetPlainText(std::to_string(price));
  if (Tx_Btn) Tx_Btn->object().SetActive(price <= 0);
}

void RandomCard_Pop::SetPop(int grade, int count, int cost, std::function<void()> action) {
  SetUp(grade, count, cost, std::move(action));
  Show(buyButton, true);
  Show(quitButton, true);
}

void RandomCard_Pop::SetPop_Emergency_Reward(int grade, int count, int cost) {
  SetUp(grade, count, cost, {});
  // Set after SetUp, which clears it.
  Emergency = true;
  Show(buyButton, true);
  Show(quitButton, true);
}

void RandomCard_Pop::RandomCard_Pop_Normal(int grade, int count, int cost,
                                           std::function<void()> action) {
  SetUp(grade, count, cost, std::move(action));
  // Hidden before CardOpen, which looks at buyButton to decide whether to show Hide_Btn.
  Show(buyButton, false);
  Show(quitButton, false);
  CardOpen();
}

void RandomCard_Pop::CardOpen() {
  // The closing press sets GetCard, so further presses do nothing until SetUp clears it.
  if (GetCard) return;
  PopUp_Back* back = object().GetComponent<PopUp_Back>();
  if (Open) {
    GetCard = true;
    Open = false;
    if (back) back->Pop_Off();
    return;
  }
  Player_Manager* player = Player_Manager::inst.Get();
  Main_Manager* hub = Main_Manager::inst.Get();
  // Drawn first, so that a card table without the grade charges nothing.
  const int card = DrawCard(Grade, int(world().random().Range(0, 1 << 30)));
  if (card < 0) return;
  if (price > 0) {
    // A missing player is treated like too little gold: the shortage popup opens, this one closes,
    // and nothing is drawn or charged.
    if (!player || !player->CheckGold(price)) {
      if (hub) hub->Shortage_Gold_PopOn();
      if (back) back->Pop_Off();
      return;
    }
    // No early way out follows from here on: once charged, the call runs through to the grant.
    player->AddGold(-price);
    if (Analytics_Manager* analytics = Analytics_Manager::inst.Get())
      analytics->Pur_gold_success(1, Grade + 30, Count, price);
    if (InstallTracking* tracking = InstallTracking::inst.Get())
      tracking->TrackEvent("pur_gold_success");
  }
  // Set before the reveal starts, so another call during the flash closes the popup instead of
  // drawing and charging again.
  Open = true;
  if (buyButton && buyButton->ActiveSelf()) Show(Hide_Btn, true);
  // The spinner is raised only with a DBHelper at hand, because without a save nothing here would
  // take it down.
  DBHelper* db = DBHelper::inst.Get();
  // The card's save takes the spinner down again when its write is done.
  if (LoadingPop* loading = LoadingPop::inst.Get(); loading && db) loading->WaitPop_On();
  // DvIndex is the position in the card table, Index the unit type found there. The notices, the
  // save and the reveal all go by DvIndex.
  DvIndex = card;
  if (const Data_Manager* data = Data_Manager::inst.Get())
    Index = static_cast<int>(data->TowerInfo_List[size_t(card)]->Type);
  if (hub) {
    hub->ChecCard_Noti(DvIndex, Count);
    hub->CheckNotice_Deck();
  }
  if (db) db->SaveCardAddCount(DvIndex, Count);
  if (Emergency)
    if (Emergency_Manager* call = Emergency_Manager::inst.Get()) call->GetReward();
  // The claim belongs to one grant, so the flag does not outlive it.
  Emergency = false;
  // The save has already been requested, so the animation decides nothing about the grant.
  StartRoutine(Cor_CardOpen());
  if (actionItem) actionItem();
}

engine::Routine RandomCard_Pop::Cor_CardOpen() {
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_DispatchReward();
  // The back trembles while a white light swells over it.
  if (Card) engine::tween::ShakeRotation(*Card, kFlashSeconds, 8.0f, 30).SetIgnoreTimeScale();
  for (float t = 0.0f; t < kFlashSeconds; t += world().time().unscaled_delta) {
    // The veil's opacity follows the time passed: a quarter of the way through kFlashSeconds it is
    // 0.25. The picture is swapped when it is nearly solid white, which hides the change.
    if (Card_Hide) Card_Hide->SetColor(engine::Color(1.0f, 1.0f, 1.0f, t / kFlashSeconds));
    co_await engine::EndOfFrame();
  }
  if (Ps_Effect) {
    Ps_Effect->object().SetActive(true);
    Ps_Effect->Play();
  }
  Show(Hide_Btn, false);
  if (const auto card = CardIndex(DvIndex); card && Card_Image)
    Card_Image->SetSprite(CardPicture(*card));
  // The picture alone does not say which card it is.
  if (Tx_Name) Tx_Name->SetPlainText(CardNameAt(DvIndex));
  if (Card) {
    // Straightens whatever tilt the shake left before the card shrinks from 1.25 to its normal
    // size.
    Card->SetLocalRotation(0.0f);
    Card->SetLocalScale(glm::vec3(1.25f));
    engine::tween::Scale(*Card, 1.0f, 0.3f).SetIgnoreTimeScale();
  }
  if (Card_Hide) Card_Hide->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->RefreshCardDeck();
  // The price is paid, and the next press only closes the popup.
  Show(priceGo, false);
  // The card a mission opens at once has had no buttons until now: this is its way out.
  Show(buyButton, true);
  if (Tx_Btn) {
    Tx_Btn->object().SetActive(true);
    const LanguageManager* language = LanguageManager::Instance();
    Tx_Btn->SetPlainText(language ? language->translate("Card_Get") : "GET!");
  }
}
