/*
 * Fills one offer of the daily shop and routes a press on it to the popup that sells that kind of
 * goods. Set_Item takes the offer, and Set_UI mirrors it into the player's Dayily_Datas before
 * drawing name, picture, price and count. BuyItem hands the chosen popup a callback, and
 * BuyItemComplete, reached through it, marks both copies as bought and asks for the save. Kind and
 * price are always derived through dayily_rules, so the label, the picture and the popup cannot
 * disagree.
 */
#include "economy/daily_shop/Dayily_Item.h"

#include <array>

#include "cards/Box_Table.h"
#include "cards/Card_Art.h"
#include "cards/Card_Text.h"
#include "cards/RewardBoxManager.h"
#include "data/Player_Manager.h"
#include "economy/Shop_Art.h"
#include "economy/daily_shop/Dayily_Rules.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"
#include "lobby/Main_TopUI.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"

namespace {

// Indexed by grade, so the order must stay that of the random kinds 0 to 3.
constexpr std::array<const char*, 4> kRandomNames = {
    "Dayily_Random_Normal", "Dayily_Random_Magic", "Dayily_Random_Unique", "Dayily_Random_Legend"};
// Indexed by KeyKind's result. No offer yields 2, but the soul entry keeps the later names in
// place: a ghost key offer has kind 3.
constexpr std::array<const char*, 8> kKeyNames = {
    "Gold_Box_Key",  "Dia_Box_Key",    "Soul_Box_Key",  "Ghost_Box_Key",
    "Human_Box_Key", "Animal_Box_Key", "Firay_Box_Key", "Machain_Box_Key"};
constexpr int kRandomAnalytics = 30;  // random card offers report as 30 + grade

// Without a language manager the key itself is shown.
std::string Tr(const std::string& key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : key;
}

// CardGrade gives the same 0 to 3 for random and named cards, so the comparison with the first
// named kind has to tell them apart: kinds 2 and 6 are both grade 2, but 2 gets the grade's label
// and 6 the name of the card in Index. An offer of kind END gets an empty name.
std::string OfferName(const core::Dayily_Data& offer) {
  const DAYILY_TYPE kind = dayily_rules::KindOf(offer);
  const int grade = dayily_rules::CardGrade(kind);
  if (grade >= 0 && int(kind) < int(DAYILY_TYPE::DAYILY_NORMAL_APPOINTED))
    return Tr(kRandomNames[size_t(grade)]);
  if (grade >= 0) return CardNameOf(Tower_Type(offer.Index));
  if (const int key = dayily_rules::KeyKind(kind); key >= 0) return Tr(kKeyNames[size_t(key)]);
  if (const int box = dayily_rules::BoxKind(kind); box >= 0) {
    const auto& boxes = Box_Table::Get();
    return size_t(box) < boxes.size() ? Tr(boxes[size_t(box)].box_Name) : std::string();
  }
  return {};
}

}  // namespace

void Dayily_Item::Set_Item(int idx, const core::Dayily_Data& data) {
  Index = idx;
  Data = data;
  Set_UI();
}

void Dayily_Item::Set_UI() {
  // The list is grown to six slots before the write, so a short stored list cannot be indexed past
  // its end. An Index outside 0 to 5 is still drawn but not stored.
  if (Player_Manager* player = Player_Manager::inst.Get()) {
    if (player->Dayily_Datas.size() < size_t(kDayilySlots))
      player->Dayily_Datas.resize(size_t(kDayilySlots));
    if (Index >= 0 && Index < kDayilySlots) player->Dayily_Datas[size_t(Index)] = Data;
  }
  const DAYILY_TYPE kind = dayily_rules::KindOf(Data);
  if (engine::Text* t = Tx_Name.Get()) {
    t->SetPlainText(OfferName(Data));
    if (const LanguageManager* language = LanguageManager::Instance())
      language->SetKessrinsFont(*t);
  }
  // A named card shows its own picture; every other kind keeps its template's.
  if (engine::Image* image = Item_Image.Get();
      image && dayily_rules::CardGrade(kind) >= 0 &&
      int(kind) >= int(DAYILY_TYPE::DAYILY_NORMAL_APPOINTED))
    image->SetSprite(CardPicture(Tower_Type(Data.Index)));
  // The price shown is the price the selling popup will charge.
  const dayily_rules::Price price = dayily_rules::PriceOf(Data);
  // An amount of 0 reads as the free label, and the currency icon is hidden with it.
  if (engine::Text* t = Tx_Price.Get())
    t->SetPlainText(price.amount == 0 ? Tr("Box_Free") : Main_TopUI::FormatN0(price.amount));
  if (engine::Image* icon = Price_Icon.Get()) {
    icon->SetSprite(PriceIcon(price.currency));
    icon->object().SetActive(price.amount != 0);
  }
  if (engine::Text* t = Tx_Count.Get()) t->SetPlainText("x" + Main_TopUI::FormatN0(Data.Count));
  Divide_Item();
}

void Dayily_Item::Divide_Item() {
  if (engine::Object* cover = Hide.Get()) cover->SetActive(Data.Buy);
  if (engine::Button* button = Button.Get()) button->interactable = !Data.Buy;
}

// Does nothing for a bought offer or one of kind END, which passes none of the tests below.
void Dayily_Item::BuyItem() {
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub || Data.Buy) return;
  // The popup may finish after this row is gone, so the callback holds a handle and checks it
  // rather than capturing the raw pointer.
  const engine::Handle<Dayily_Item> self(this);
  auto complete = [self] {
    if (Dayily_Item* item = self.Get()) item->BuyItemComplete();
  };
  const DAYILY_TYPE kind = dayily_rules::KindOf(Data);
  const dayily_rules::Price price = dayily_rules::PriceOf(Data);
  const int grade = dayily_rules::CardGrade(kind);
  if (grade >= 0 && int(kind) < int(DAYILY_TYPE::DAYILY_NORMAL_APPOINTED)) {
    // Grade 2, for example, is reported as 32.
    if (Analytics_Manager* analytics = Analytics_Manager::inst.Get())
      analytics->Pur_gold_try(1, kRandomAnalytics + grade, Data.Count);
    return hub->RandomCardPop_On(grade, Data.Count, price.amount, std::move(complete));
  }
  // Random kinds have returned above, so a grade here means a named card.
  if (grade >= 0)
    return hub->BuyCardPop_On(Tower_Type(Data.Index), Data.Count, price.amount,
                              std::move(complete));
  if (const int key = dayily_rules::KeyKind(kind); key >= 0)
    return hub->GoodsKeyPop_On(key, int(price.currency), Data.Count, float(price.amount),
                               std::move(complete));
  if (const int box = dayily_rules::BoxKind(kind); box >= 0) {
    // While an earlier box request waits for its answer the offer is not sold again.
    if (const RewardBoxManager* requests = RewardBoxManager::inst.Get();
        requests && !requests->requestServer)
      return;
    hub->BoxInfoPop_On(box, std::move(complete));
  }
}

// Data and the player's record are separate copies, so both get the flag. Setting only the record
// would not last, as the next Set_UI writes Data back over it. The flag is in place before the
// save is requested.
void Dayily_Item::BuyItemComplete() {
  Data.Buy = true;
  Player_Manager* player = Player_Manager::inst.Get();
  if (player && Index >= 0 && size_t(Index) < player->Dayily_Datas.size())
    player->Dayily_Datas[size_t(Index)].Buy = true;
  Divide_Item();
  if (DBHelper* db = DBHelper::inst.Get()) db->SaveDayilyBuyItem(Index);
}
