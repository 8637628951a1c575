/*
 * Fills the purchase popup for one box and carries a purchase from the button press to the
 * deduction on the player's copy. SetBoxPop stores the box number, its table row and the caller's
 * action, draws the contents and hands over to SetPrice. A press then runs through Buy_Box, which
 * checks connection and funds, to RequestBox, whose reply ends in the private BuyItemSuccess.
 * Type, data and actionItem describe what the popup shows now; a request carries its own copies,
 * because the popup closes before the answer and can be refilled meanwhile.
 */
#include "cards/BoxInfo_Pop.h"

#include "battle/flow/Sound_2_Manager.h"
#include "cards/Card_Art.h"
#include "cards/RewardBoxManager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"

namespace {

engine::Sprite Art(std::string_view name) {
  return engine::TextureStore::Art(name);
}

void Show(const engine::Handle<engine::Object>& o, bool on) {
  if (o) o->SetActive(on);
}
// Takes a component's handle and switches the object that carries it, so texts and images hide the
// same way as plain objects. An empty handle is skipped.
template <class T>
void Show(const engine::Handle<T>& c, bool on) {
  if (c) c->object().SetActive(on);
}

// A missing player counts as holding no keys, which sends the callers down the price route.
int HeldKeys(KEY_TYPE key) {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player ? player->GetKey(key) : 0;
}

// The analytics index of a premium box: its try and its success count them differently.
int TryIndex(BOX_TYPE type) {
  return type == BOX_TYPE::Box_Gold ? 0 : type == BOX_TYPE::Box_Dia ? 2 : 1;
}
int SuccessIndex(BOX_TYPE type) {
  return type == BOX_TYPE::Box_Gold ? 0 : type == BOX_TYPE::Box_Dia ? 1 : 2;
}
bool IsPremium(BOX_TYPE type) {
  return type == BOX_TYPE::Box_Gold || type == BOX_TYPE::Box_Dia || type == BOX_TYPE::Box_Soul;
}
// These boxes are paid for by their price even while the player holds a matching key.
bool PriceOnly(BOX_TYPE type) {
  return type == BOX_TYPE::Box_Support || type == BOX_TYPE::Box_Legend;
}
// The key numbered like the box, for the boxes that open with one.
std::optional<KEY_TYPE> OwnKey(BOX_TYPE type) {
  if (!OpensWithKey(type)) return std::nullopt;
  // The cast relies on BOX_TYPE and KEY_TYPE sharing their numbers: a key box numbered 2 takes the
  // key numbered 2. Renumbering one enum alone would spend the wrong key.
  return static_cast<KEY_TYPE>(static_cast<int>(type));
}

}  // namespace

std::string BoxInfo_Pop::ChanceText(float percent) {
  // At most two decimals and no trailing zeros: 30 gives "30%" and 3.333 gives "3.33%".
  return engine::Format("{0:0.##}", percent) + "%";
}

void BoxInfo_Pop::SetBoxPop(int boxType, std::function<void()> action) {
  // The optional parts are hidden first because the steps below only switch parts on; otherwise
  // rows or a price of the previous box would stay visible.
  for (const auto& row : CardSet_List) Show(row, false);
  Show(Free, false);
  Show(Tx_Price, false);
  Show(Ig_PriceIcon, false);
  for (const auto& slot : goodsArr) Show(slot, false);
  Show(Btn_Probability, false);
  Show(Box_Probability, false);
  Show(Hide, false);

  actionItem = std::move(action);
  Type = static_cast<BOX_TYPE>(boxType);
  const auto& table = Box_Table::Get();
  // A number outside the table ends here with the optional parts hidden, before it is used as an
  // index.
  if (boxType < 0 || size_t(boxType) >= table.size()) return;
  data = table[size_t(boxType)];
  if (Box_Iamge) Box_Iamge->SetSprite(Art("boxes/box_" + std::to_string(boxType)));
  const LanguageManager* language = LanguageManager::Instance();
  if (Tx_BoxName && language) {
    Tx_BoxName->SetPlainText(language->translate(data.box_Name));
    language->SetKessrinsFont(*Tx_BoxName);
  }
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_BoxOpen_Appear_All();

  // The four row arrays run in parallel, so one index addresses the same row in each; entries
  // beyond the scene's four rows are not drawn.
  for (size_t i = 0; i < data.boxInfoArr.size() && i < CardSet_List.size(); ++i) {
    const BoxInfo& row = data.boxInfoArr[i];
    // An empty row leaves a gap instead of moving later rows up: with percents 70, 0 and 30, the
    // first and third rows show.
    if (row.percent == 0) continue;
    Show(CardSet_List[i], true);
    if (CardCount_List[i]) CardCount_List[i]->SetPlainText(Box_Table::CountText(row));
    if (CardSet_Icon[i])
      CardSet_Icon[i]->SetSprite(Art("boxes/cover_grade_" + std::to_string(row.grade)));
    if (CardGrade_Text[i] && language)
      CardGrade_Text[i]->SetPlainText(
          language->translate("Card_Grade_" + std::to_string(row.grade)));
  }

  // Both currencies together use slot 0, a single one uses slot 1 with its own icon, and none
  // leaves both slots hidden. Gold 500 with dia 0 shows the coin and "500" in slot 1.
  if (data.gold_Count != 0 && data.dia_Count != 0) {
    Show(goodsArr[0], true);
    if (goldText) goldText->SetPlainText(engine::Format("{0:N0}", data.gold_Count));
    if (diaText) diaText->SetPlainText(engine::Format("{0:N0}", data.dia_Count));
  } else if (data.gold_Count != 0 || data.dia_Count != 0) {
    Show(goodsArr[1], true);
    const bool gold = data.gold_Count != 0;
    if (goodsIcon) goodsIcon->SetSprite(Art(gold ? "battle/hud/coin" : "battle/hud/gem"));
    if (goodsText)
      goodsText->SetPlainText(engine::Format("{0:N0}", gold ? data.gold_Count : data.dia_Count));
  }
  SetPrice();
}

// Tries three cases in order: a box priced in keys, a held key that stands in for the price, then
// the token price. The first match wins, so a price is not drawn over a key.
void BoxInfo_Pop::SetPrice() {
  const auto show_price = [this](const std::string& icon, const std::string& text) {
    Show(Ig_PriceIcon, true);
    Show(Tx_Price, true);
    if (Ig_PriceIcon) Ig_PriceIcon->SetSprite(Art(icon));
    if (Tx_Price) Tx_Price->SetPlainText(text);
  };
  const auto key_art = [](KEY_TYPE key) {
    return "boxes/key_" + std::to_string(static_cast<int>(key));
  };
  if (data.price_TYPE == TOKEN_TYPE::Token_Key) {
    // The number shown is how many keys the player holds, not a cost. Key_Gold stands in when the
    // row names no key.
    const KEY_TYPE key = data.key_TYPE.value_or(KEY_TYPE::Key_Gold);
    const int held = HeldKeys(key);
    show_price(key_art(key), "x" + engine::Format("{0:N0}", held));
    if (held < 1) Show(Hide, true);
    return;
  }
  if (const auto key = OwnKey(Type); key && HeldKeys(*key) >= 1) {
    show_price(key_art(*key), "x" + engine::Format("{0:N0}", HeldKeys(*key)));
    return;
  }
  switch (data.price_TYPE) {
    case TOKEN_TYPE::Token_Gold:
      if (data.price_Count != 0)
        show_price("battle/hud/coin", engine::Format("{0:N0}", data.price_Count));
      else
        Show(Free, true);
      break;
    case TOKEN_TYPE::Token_Dia:
      show_price("battle/hud/gem", engine::Format("{0:N0}", data.price_Count));
      // The try is counted when the dia price is put on show, not at the press, so each filling of
      // the popup that gets here counts one.
      if (IsPremium(Type))
        if (Analytics_Manager* analytics = Analytics_Manager::inst.Get())
          analytics->Pur_dia_try(4, TryIndex(Type), 1);
      break;
    case TOKEN_TYPE::Token_Free:
      Show(Free, true);
      break;
    // Soul pieces get no price display. The key case has already returned above and is listed to
    // keep the switch complete.
    case TOKEN_TYPE::Token_SoulPiece:
    case TOKEN_TYPE::Token_Key:
      break;
  }
  // Both key branches return earlier, so the odds button appears only for a unit box that went
  // through the switch.
  if (IsUnitBox(Type)) Show(Btn_Probability, true);
}

void BoxInfo_Pop::Buy_Box() {
  DBHelper* db = DBHelper::inst.Get();
  // A second press while the connection is being checked would buy a second box.
  if (!db || checking_) return;
  checking_ = true;
  // The answer can come after the popup is gone, so the callbacks hold a handle and look the popup
  // up again.
  const engine::Handle<BoxInfo_Pop> self(this);
  db->CheckInternetState(
      [self] {
        BoxInfo_Pop* pop = self.Get();
        if (!pop) return;
        // Cleared before the checks below, so that each way out, a shortage included, lets the
        // button work again.
        pop->checking_ = false;
        const auto key = OwnKey(pop->Type);
        // Keys are counted at the answer, not at the press. A held key pays with an amount of 1
        // and skips the funds check.
        if (!PriceOnly(pop->Type) && key && HeldKeys(*key) >= 1)
          return pop->RequestBox(TOKEN_TYPE::Token_Key, 1);
        if (!pop->isCheckPrice(pop->data.price_TYPE, pop->data.price_Count)) return;
        pop->RequestBox(pop->data.price_TYPE, pop->data.price_Count);
      },
      [self] {
        if (BoxInfo_Pop* pop = self.Get()) pop->checking_ = false;
        if (Main_Manager* hub = Main_Manager::inst.Get()) {
          hub->InternetPop_On();
          hub->BoxInfoPop_Off();
        }
      },
      true);
}

void BoxInfo_Pop::RequestBox(TOKEN_TYPE token, int amount) {
  // The popup closes and the wait screen opens before the request is sent, so the player is not
  // left at the buy button while the service works.
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->BoxInfoPop_Off();
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
  RewardBoxManager* requests = RewardBoxManager::inst.Get();
  if (!requests) return;
  const engine::Handle<BoxInfo_Pop> self(this);
  // A late answer settles the box that was asked for, whatever the popup shows by then.
  requests->PurchasesBox(
      static_cast<int>(Type), static_cast<int>(token), amount,
      [self, type = Type, bought = data, action = actionItem, token] {
        if (BoxInfo_Pop* pop = self.Get()) pop->BuyItemSuccess(type, bought, action, token);
      },
      nullptr);
}

bool BoxInfo_Pop::isCheckPrice(TOKEN_TYPE token, int count) {
  const Player_Manager* player = Player_Manager::inst.Get();
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!player) return false;
  if (token == TOKEN_TYPE::Token_Gold && !player->CheckGold(count)) {
    if (hub) {
      hub->BoxInfoPop_Off();
      hub->Shortage_Gold_PopOn();
    }
    return false;
  }
  if (token == TOKEN_TYPE::Token_Dia && !player->CheckDia(count)) {
    if (hub) {
      hub->BoxInfoPop_Off();
      hub->Shortage_Dia_PopOn();
    }
    return false;
  }
  // Only gold and dia are weighed here. Other tokens count as payable, which is how a free box
  // gets through to the request.
  return true;
}

void BoxInfo_Pop::BuyItemSuccess() {
  const auto key = OwnKey(Type);
  // Works out the payment from the keys held at the time of this call, by the rule Buy_Box uses.
  // The reply to a request goes to the other overload, with the payment fixed when it was sent.
  const bool by_key = !PriceOnly(Type) && key && HeldKeys(*key) >= 1;
  BuyItemSuccess(Type, data, actionItem, by_key ? TOKEN_TYPE::Token_Key : data.price_TYPE);
}

void BoxInfo_Pop::BuyItemSuccess(BOX_TYPE box, const BoxInfo_Data& bought,
                                 const std::function<void()>& action, TOKEN_TYPE paid) {
  // The service has taken the price in the stored record; the copy follows without a save.
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  // Checks the copy once more, then deducts: a price of 300 dia adds -300. It must stay the first
  // operand of the condition below, since testing for a premium dia box first would leave the
  // other boxes without their deduction.
  const auto take_price = [&] {
    if (!isCheckPrice(bought.price_TYPE, bought.price_Count)) return false;
    if (bought.price_TYPE == TOKEN_TYPE::Token_Gold) player->AddGold_Local(-bought.price_Count);
    if (bought.price_TYPE == TOKEN_TYPE::Token_Dia) player->AddDia_Local(-bought.price_Count);
    return true;
  };
  // The copy takes what the request paid with, whatever keys are held by the time it answers.
  const auto key = OwnKey(box);
  if (paid == TOKEN_TYPE::Token_Key) {
    if (key) player->AddBoxKey(*key, -1);
  } else if (PriceOnly(box)) {
    take_price();
  } else if (take_price() && bought.price_TYPE == TOKEN_TYPE::Token_Dia && IsPremium(box)) {
    if (Analytics_Manager* analytics = Analytics_Manager::inst.Get())
      analytics->Pur_dia_success(4, SuccessIndex(box), 1, bought.price_Count);
  }
  // Runs last, so that the caller's action finds the balances and keys as they are after the
  // payment.
  if (action) action();
}

void BoxInfo_Pop::PopOff() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->BoxInfoPop_Off();
}

void BoxInfo_Pop::Box_Probability_On() {
  Show(Box_Probability, true);
  // Entries filled for an earlier box are cleared before the return below, or a box without unit
  // odds would show old cards.
  for (const Card_Probability& entry : Card_List) Show(entry.root, false);
  if (!IsUnitBox(Type)) return;
  const auto chances = Box_Table::CardChances(data);
  // The shorter list sets the limit: 12 chances with 10 entries show the first 10.
  for (size_t i = 0; i < chances.size() && i < Card_List.size(); ++i) {
    Show(Card_List[i].root, true);
    if (Card_List[i].Ig_Card) Card_List[i].Ig_Card->SetSprite(CardPicture(chances[i].card));
    if (Card_List[i].Tx_Probability)
      Card_List[i].Tx_Probability->SetPlainText(ChanceText(chances[i].Probability));
  }
}

void BoxInfo_Pop::Box_Probability_Off() {
  Show(Box_Probability, false);
}
