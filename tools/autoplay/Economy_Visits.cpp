#include "Economy_Visits.h"

#include <string>

#include "cards/BoxOpen_Manager.h"
#include "cards/CardDeck_Ctr.h"
#include "cards/CardLevelup_Pop.h"
#include "cards/Card_Deck.h"
#include "cards/RandomCard_Pop.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Manager.h"
#include "economy/Package_Manager.h"
#include "economy/Shop_Types.h"
#include "economy/achievements/Star_Item.h"
#include "economy/daily_shop/DayilyShop_Ctr.h"
#include "economy/daily_shop/Dayily_Rules.h"
#include "economy/missions/EmergencyOpen.h"
#include "economy/missions/Mission_Table.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "server/Operator.h"
#include "server/Store.h"

namespace economy_visits {
namespace {

// The card outside the deck that the run swaps in and levels up: its copies are enough for
// one level.
constexpr int kSpareCard = 6;
constexpr int kSpareCopies = 12;
// Copies of a common card that the finished daily mission gives.
constexpr int kMissionCards = 4;

bool Shown(const engine::Handle<engine::Object>& object) {
  return object && object->ActiveInHierarchy();
}

bool PopupShown(int index) {
  return Main_Manager::inst && Main_Manager::inst->PopupActive(index);
}

bool EmergencyArriving() {
  if (!Main_Manager::inst) return false;
  for (engine::Object* root : Main_Manager::inst->world().Roots())
    if (const auto* open = root->GetComponentInChildren<EmergencyOpen>(true))
      return open->bg && open->bg->object().ActiveInHierarchy();
  return false;
}

// A player some evenings in: past the lesson and its reward, the first ten stages of
// part 1 won with three stars (the star track's first rewards are due), savings in gold, dia,
// soul pieces and keys, one spare card with copies for a level, and a daily mission done whose
// reward is cards (the day's roll could give gold, dia or cards; the cards' popup is the one
// with most to tap through, so every run meets it). The whole record is stored, as a save of
// the game stores it, and the lobby starts anew on it.
void SeasonedPlayer() {
  Player_Manager* player = Player_Manager::inst.Get();
  Firebase_Manager* db = Firebase_Manager::inst.Get();
  if (!player || !db) return;
  player->Tutorial = true;
  player->TutorialReward = true;
  player->TutorialGetReward = true;
  if (player->Stage_Star.empty()) player->Stage_Star.resize(1);
  std::vector<int>& stars = player->Stage_Star[0].Stars;
  if (stars.size() < 15) stars.resize(15, 0);
  for (size_t stage = 0; stage < 10; ++stage) stars[stage] = 3;
  player->Get_TotalStar();
  player->Gold = 60000;
  player->Dia = 6000;
  player->SoulPiece = 120;
  // A gold key opens the gold box; the dia box, without its key, is paid for.
  player->BoxKey = {2, 0, 1, 1, 1, 1, 1, 1};
  core::UserCard& spare = player->UserCard.at(kSpareCard);
  spare.Level = core::CardStartLevel(kSpareCard);
  spare.Count = kSpareCopies;
  if (!player->Dayily_Missions.empty()) {
    core::Dayily_Mission& mission = player->Dayily_Missions.front();
    mission.Current_Count = mission.Goal_Count;
    mission.Clear = true;
    mission.Reward = false;
    mission.Reward_Index = missions::kFirstCards;
    mission.Reward_Count = kMissionCards;
  }
  db->SaveUserData();
}

// The day's offers: a pair of gold keys for gold, stored as the shop stores its roll.
void DayilyOffers() {
  Player_Manager* player = Player_Manager::inst.Get();
  DayilyShop_Ctr* shop = DayilyShop_Ctr::inst.Get();
  DBHelper* saves = DBHelper::inst.Get();
  if (!player || !shop || !saves || player->Dayily_Datas.size() < 3) return;
  core::Dayily_Data& keys = player->Dayily_Datas[2];
  keys.DayilyType = int(DAYILY_TYPE::DAYILY_KEY_GOLD);
  keys.price_Type = int(PRICE_TYPE::GOLD);
  keys.Index = 0;
  keys.Count = 2;
  keys.Preice = 800;
  keys.Buy = false;
  saves->SaveDayilyShopItem();
  shop->Load_Item();
}

// The supply box that the lobby offers, by chance, after a lost stage.
void OfferSupplyBox() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->OpenPopup(lobby_popup::kSupplyBox);
}

bool BoxScreenDone() {
  const BoxOpen_Manager* screen = BoxOpen_Manager::inst.Get();
  return screen && Shown(screen->Result_Panel) && Shown(screen->Enter_Btn);
}

bool BoxScreenShown() {
  const BoxOpen_Manager* screen = BoxOpen_Manager::inst.Get();
  return screen && Shown(screen->Box_Pop);
}

// The box screen from its first frame to its closing, tapped through as a player does.
std::vector<Tour_Step> OpenTheBox(std::vector<Tour_Step> before) {
  before.push_back(Until("the box screen", BoxScreenShown));
  before.push_back(Wait(1.0));
  before.push_back(TapUntil("Box_Open", BoxScreenDone, 60.0));
  before.push_back(Tap("Box_Open/#Confirm_Button"));
  before.push_back(Until("the box screen closed", [] { return !BoxScreenShown(); }));
  before.push_back(Wait(0.6));
  return before;
}

// The first star reward that waits on the star track.
engine::Object* DueStarReward() {
  const Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub || !hub->StarAchive_Pop) return nullptr;
  std::vector<Star_Item*> items;
  hub->StarAchive_Pop->GetComponentsInChildren(items);
  for (Star_Item* item : items)
    if (item->GetIcon && item->GetIcon->ActiveInHierarchy()) return &item->object();
  return nullptr;
}

void NewLobby() {
  if (LoadingPop* overlay = LoadingPop::inst.Get()) overlay->ChangeScene(1);
}

// The lowest shown button of a popup, where each of these popups has its buy button.
engine::Object* LowestButtonOf(int popup) {
  Main_Manager* hub = Main_Manager::inst.Get();
  engine::Object* root = hub ? hub->Popup(popup) : nullptr;
  if (!root) return nullptr;
  std::vector<engine::Button*> buttons;
  root->GetComponentsInChildren(buttons);
  engine::Object* lowest = nullptr;
  float lowest_y = 0.0f;
  for (engine::Button* button : buttons) {
    const auto* rect = button->object().GetComponent<engine::RectTransform>();
    if (!rect || !button->object().ActiveInHierarchy() || &button->object() == root) continue;
    glm::vec2 corners[4];
    rect->CanvasCorners(corners);
    const float y = (corners[0].y + corners[2].y) * 0.5f;
    if (!lowest || y < lowest_y) {
      lowest = &button->object();
      lowest_y = y;
    }
  }
  return lowest;
}

// What the player holds: currencies, keys, copies, energy.
std::vector<int> Holdings() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return {};
  std::vector<int> held = {player->Gold, player->Dia, player->SoulPiece, player->Energy};
  const core::Box_Key& keys = player->BoxKey;
  held.insert(held.end(), {keys.Key_Gold, keys.Key_Dia, keys.Key_Soul, keys.Key_Gost,
                           keys.Key_Human, keys.Key_Animal, keys.Key_Fairy, keys.Key_Machine});
  for (const core::UserCard& card : player->UserCard) held.push_back(card.Count);
  return held;
}

// The holdings before a purchase or a claim, to see that it brought something.
int gold_before = 0, dia_before = 0;
std::vector<int> held_before;
void CountSavings() {
  if (const Player_Manager* player = Player_Manager::inst.Get()) {
    gold_before = player->Gold;
    dia_before = player->Dia;
  }
  held_before = Holdings();
}
bool SomethingCame() {
  return Holdings() != held_before;
}

// The random-card popup, and whether its card has been turned over: drawn, and the main
// button uncovered for the "GET!" that takes it.
bool CardPopupShown() {
  return PopupShown(lobby_popup::kRandomCard);
}
bool CardTurnedOver() {
  const Main_Manager* hub = Main_Manager::inst.Get();
  const RandomCard_Pop* pop = hub ? hub->RandomCard_Pop.Get() : nullptr;
  return pop && pop->Open && Shown(pop->buyButton) && !Shown(pop->Hide_Btn);
}

// A reward claimed with `tap`: it arrives, and its showing, if any, is tapped through. Which
// reward comes can be a roll of the day (a daily mission gives gold, dia or cards), so each
// way it may be shown is met: the cards are watched turning over and taken with "GET!".
std::vector<Tour_Step> Claim(std::vector<Tour_Step> before, Tour_Step tap) {
  before.push_back(Prepare("the holdings counted", CountSavings));
  before.push_back(std::move(tap));
  before.push_back(Until("the reward", SomethingCame));
  before.push_back(Until("the claim stored", LobbyReady));
  before.push_back(Wait(1.0));
  before.push_back(
      Until("the card turned over", [] { return !CardPopupShown() || CardTurnedOver(); }));
  before.push_back(Dismiss("RandomCard_Pop/#Card_Get"));
  before.push_back(Until("the card popup closed", [] { return !CardPopupShown(); }));
  before.push_back(Dismiss("ProductTypeReward_Pop/#Reward_Next"));
  before.push_back(Wait(0.6));
  before.push_back(Dismiss("ProductTypeReward_Pop/#Reward_Next"));
  before.push_back(Wait(0.6));
  return before;
}
bool GoldRose() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player && player->Gold > gold_before;
}
bool DiaRose() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player && player->Dia > dia_before;
}

bool PackageOpening() {
  const Package_Manager* popup = Package_Manager::inst.Get();
  return popup && Shown(popup->Package_Pop);
}

// The package-opening popup, tapped through to its button and closed.
std::vector<Tour_Step> OpenThePackage() {
  return {Until("the package opening", PackageOpening),
          Wait(1.0),
          TapUntil("Package_Pop",
                   [] {
                     const Package_Manager* popup = Package_Manager::inst.Get();
                     return popup && Shown(popup->Enter_Btn);
                   }),
          Wait(0.6),
          Tap("Package_Pop/Button"),
          Until("the package opening closed", [] { return !PackageOpening(); }),
          Wait(0.6)};
}

engine::Handle<engine::Object> LevelUpClose() {
  const Main_Manager* hub = Main_Manager::inst.Get();
  return hub && hub->Levelup_Pop ? hub->Levelup_Pop->Close_Btn : engine::Handle<engine::Object>();
}

engine::Object* CardCell(int index) {
  const CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get();
  Card_Deck* cell = grid ? grid->Cell(index) : nullptr;
  return cell ? &cell->object() : nullptr;
}

// The deck's first slot, whichever card is in it.
engine::Object* FirstDeckCard() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const std::vector<int>* deck = player ? player->SelectedDeck() : nullptr;
  if (!deck || deck->empty()) return nullptr;
  const CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get();
  if (!grid) return nullptr;
  for (int index = 0; index < 30; ++index)
    if (Card_Deck* cell = grid->Cell(index);
        cell && static_cast<int>(cell->Type()) == deck->front())
      return &cell->object();
  return nullptr;
}

// A gold mail from the operator, sent straight to the server's store.
void SendGoldMail(const std::filesystem::path& folder) {
  const Firebase_Manager* db = Firebase_Manager::inst.Get();
  if (!db) return;
  std::string error;
  auto store = server::Store::Open(folder / "server" / "morvandel.db", &error);
  if (!store) return;
  server::MailDraft mail;
  mail.to = db->UserId();
  mail.type = 0;
  mail.amount = 777;
  mail.text_en = "A gift from the keepers";
  server::SendMail(*store, mail);
}

void WinEmergencyCall() {
  if (Emergency_Manager* call = Emergency_Manager::inst.Get()) call->Complete_EmergencyCall();
}

// A lobby of a player who has won stage 1-3 announces the day's emergency call soon after it
// starts; the announcement leaves by itself.
std::vector<Tour_Step> EmergencyAnnounced() {
  return {Until("the emergency call's arrival", EmergencyArriving, 30.0),
          Until("the emergency call's arrival to end", [] { return !EmergencyArriving(); }),
          Wait(0.6)};
}

}  // namespace

bool LobbyReady() {
  const LoadingPop* overlay = LoadingPop::inst.Get();
  return Main_Manager::inst && overlay && !Shown(overlay->LoadingPanel) &&
         !Shown(overlay->Waitting_Pop);
}

std::vector<Tour_Visit> Steps(const std::filesystem::path& folder) {
  const auto lobby = Until("the lobby", LobbyReady, 60.0);
  return {
      // A new player gives a name; the day's login reward comes over its calendar then.
      {"login-reward",
       {Until("the nickname popup", [] { return PopupShown(lobby_popup::kNickname); }),
        Tap("#Nickname_Placeholder"), Type("Mira"), Tap("Popup/#Confirm_Button"),
        Until("the name taken", [] { return !PopupShown(lobby_popup::kNickname); }),
        Until("the login reward", [] { return PopupShown(lobby_popup::kProductTypeReward); }),
        TapUntil("ProductTypeReward_Pop/#Reward_Next",
                 [] { return !PopupShown(lobby_popup::kProductTypeReward); }),
        Wait(0.6), Dismiss("DailyRewardPop/#DailyReward_Close"), Wait(0.6)},
       {}},
      // Some evenings later (the profile is set and stored whole, a mail from the keepers
      // waits), in a new lobby.
      {"seasoned-player",
       {Prepare("a seasoned player", SeasonedPlayer),
        Prepare("a mail from the keepers", [folder] { SendGoldMail(folder); }),
        Prepare("a new start", NewLobby), Wait(0.5), lobby},
       EmergencyAnnounced()},
      // The spare card into the deck's first slot.
      {"deck-swap",
       {Tap("MainBottom/Tab[1]"), Wait(1.0),
        TapOn("the spare card", [] { return CardCell(kSpareCard); }), Wait(0.4), Tap("#Card_Use"),
        Wait(0.6), TapOn("the deck's first card", FirstDeckCard), Wait(1.0)},
       {}},
      // The spare card, now in the deck, one level up.
      {"level-up",
       {TapOn("the spare card", [] { return CardCell(kSpareCard); }), Wait(0.4),
        Tap("#Card_LevelUp"), Wait(0.8), Tap("CardInfo_Pop/#Card_LevelUp"),
        Until("the level-up", [] { return PopupShown(lobby_popup::kCardLevelUp); }), Wait(1.0),
        Tap("CardLevelup_Pop"), Wait(2.0),
        Until(
            "the level-up's result", [] { return Shown(LevelUpClose()); }, 30.0),
        Wait(0.5), Tap("CardLevelup_Pop/#Confirm_Button"),
        Until("the level-up closed", [] { return !PopupShown(lobby_popup::kCardLevelUp); })},
       {Wait(0.6), Dismiss("CardInfo_Pop/Close"), Wait(0.6)}},
      // The shop's boxes: one by key, one by price, one by soul pieces, one after an advert.
      {"box-by-key",
       OpenTheBox(
           {Tap("MainBottom/Tab[0]"), Wait(1.0), Swipe({0.5f, 0.8f}, {0.5f, 0.3f}), Wait(1.5),
            Tap("Box_Shelf/Button[0]"), Wait(0.6),
            TapOn("the box's buy button", [] { return LowestButtonOf(lobby_popup::kBoxInfo); })}),
       {}},
      {"box-by-price",
       OpenTheBox(
           {Tap("Box_Shelf/Button[1]"), Wait(0.6),
            TapOn("the box's buy button", [] { return LowestButtonOf(lobby_popup::kBoxInfo); })}),
       {}},
      {"box-by-soul-pieces",
       OpenTheBox({Swipe({0.5f, 0.7f}, {0.5f, 0.45f}), Wait(1.5), Tap("Box_Shelf/Button[8]"),
                   Wait(0.6),
                   TapOn("the soul piece box's buy button",
                         [] { return LowestButtonOf(lobby_popup::kSoulPieceBox); })}),
       {}},
      {"box-after-advert",
       OpenTheBox({Prepare("the supply box offered", OfferSupplyBox), Wait(0.6),
                   TapOn("the supply box's video button",
                         [] { return LowestButtonOf(lobby_popup::kSupplyBox); })}),
       {}},
      // Goods: the day's offer of keys, gold for dia, energy for dia.
      {"dayily-offer",
       {Prepare("the day's offers", DayilyOffers), Swipe({0.5f, 0.3f}, {0.5f, 0.9f}), Wait(1.0),
        Swipe({0.5f, 0.3f}, {0.5f, 0.9f}), Wait(1.5), Tap("DayilyShop/Dayily_Item[2]"), Wait(0.6),
        Tap("Popup/Button"), Wait(0.6), Tap("GetKey_Pop/#Reward_Next"), Wait(0.6)},
       {}},
      {"goods-gold",
       {Swipe({0.5f, 0.7f}, {0.5f, 0.45f}), Wait(1.5), Prepare("the savings counted", CountSavings),
        Tap("Shop_List/Goods_Card[0]"), Wait(0.6),
        TapOn("the goods' buy button", [] { return LowestButtonOf(lobby_popup::kGoods); }),
        Until("the gold bought", GoldRose), Wait(1.0),
        Dismiss("ProductTypeReward_Pop/#Reward_Next"), Wait(0.6)},
       {}},
      // The store's dia pack, a package and a pass, through the stand-in store's sheet.
      {"dia-pack",
       {Prepare("the savings counted", CountSavings), Tap("Dia_Panel/Button[0]"), Wait(0.6),
        Tap("Popup/#Store_Standin_Buy"), Until("the dia bought", DiaRose), Wait(1.0),
        Dismiss("ProductTypeReward_Pop/#Reward_Next"), Wait(0.6)},
       {}},
      {"package",
       {Tap("Individaul_Package/Button"), Wait(0.6), Tap("Popup/#Store_Standin_Buy")},
       OpenThePackage()},
      {"pass",
       {Swipe({0.5f, 0.8f}, {0.5f, 0.2f}), Wait(1.5), Swipe({0.5f, 0.8f}, {0.5f, 0.2f}), Wait(1.5),
        Tap("Premium_Ctr/Button[0]"), Wait(0.6), Tap("Popup/#Store_Standin_Buy")},
       OpenThePackage()},
      // Rewards: a daily mission, a star reward, a mail and the emergency call.
      {"daily-mission",
       Claim({Tap("MainBottom/Tab[2]"), Wait(1.0), Tap("#Dayily_Mission_Button"), Wait(0.6)},
             Tap("Popup/#Dayily_Mission_Claim")),
       {Tap("Popup/Close"), Wait(0.6)}},
      {"star-reward",
       Claim({Tap("#Star_Achive_Title"), Wait(0.6)},
             TapOn("the first star reward due", DueStarReward)),
       {Tap("Popup/Close"), Wait(0.6)}},
      {"mail",
       Claim({Tap("Top_UI/Button"), Wait(0.6), Tap("#Menu_Mail"), Wait(1.5)},
             Tap("Popup/#Mail_Claim")),
       {Tap("Popup/Close"), Wait(0.6)}},
      // The call's reward is a random card, turned over in a popup of its own and taken with
      // its "GET!" as the claim's end.
      {"emergency-call",
       Claim({Prepare("the call won", WinEmergencyCall), Tap("#Emergency_Button"), Wait(0.6),
              Tap("Popup/#Emergency_Claim"), Wait(0.8)},
             TapOn("the random card's open button",
                   [] { return LowestButtonOf(lobby_popup::kRandomCard); })),
       {Wait(0.6), Dismiss("Popup/Close"), Wait(0.6)}},
  };
}

}  // namespace economy_visits
