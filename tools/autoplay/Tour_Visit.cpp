#include "Tour_Visit.h"

#include "battle/flow/Ingame_Manager.h"
#include "cards/RandomCard_Pop.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Manager.h"
#include "economy/Package_Manager.h"
#include "economy/daily_shop/DayilyShop_Ctr.h"
#include "economy/missions/EmergencyOpen.h"
#include "economy/rewards/RewardItem_Direction.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "league/League_Manager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "lobby/title/LoginScene.h"
#include "online/DBHelper.h"

Tour_Step Tap(std::string path) {
  Tour_Step step;
  step.kind = Tour_Step::Kind::kTap;
  step.text = std::move(path);
  return step;
}

Tour_Step TapOn(std::string what, std::function<engine::Object*()> target) {
  Tour_Step step;
  step.kind = Tour_Step::Kind::kTapOn;
  step.text = std::move(what);
  step.target = std::move(target);
  return step;
}

Tour_Step Back() {
  return Press(engine::Key::kBack);
}

Tour_Step Press(engine::Key key) {
  Tour_Step step;
  step.kind = Tour_Step::Kind::kKey;
  step.key = key;
  return step;
}

Tour_Step Swipe(glm::vec2 from, glm::vec2 to) {
  Tour_Step step;
  step.kind = Tour_Step::Kind::kSwipe;
  step.from = from;
  step.to = to;
  return step;
}

Tour_Step ScrollTo(std::string path) {
  Tour_Step step;
  step.kind = Tour_Step::Kind::kScrollTo;
  step.text = std::move(path);
  return step;
}

Tour_Step Type(std::string text) {
  Tour_Step step;
  step.kind = Tour_Step::Kind::kType;
  step.text = std::move(text);
  return step;
}

Tour_Step Wait(double seconds) {
  Tour_Step step;
  step.kind = Tour_Step::Kind::kWait;
  step.seconds = seconds;
  return step;
}

Tour_Step Until(std::string what, std::function<bool()> done, double seconds) {
  Tour_Step step;
  step.kind = Tour_Step::Kind::kUntil;
  step.text = std::move(what);
  step.done = std::move(done);
  step.seconds = seconds;
  return step;
}

Tour_Step TapUntil(std::string path, std::function<bool()> done, double seconds) {
  Tour_Step step;
  step.kind = Tour_Step::Kind::kTapUntil;
  step.text = std::move(path);
  step.done = std::move(done);
  step.seconds = seconds;
  return step;
}

Tour_Step Prepare(std::string what, std::function<void()> prepare) {
  Tour_Step step;
  step.kind = Tour_Step::Kind::kPrepare;
  step.text = std::move(what);
  step.prepare = std::move(prepare);
  return step;
}

Tour_Step Dismiss(std::string path) {
  Tour_Step step = Tap(std::move(path));
  step.optional = true;
  return step;
}

Tour_Step Play(bool idle) {
  Tour_Step step;
  step.kind = Tour_Step::Kind::kPlay;
  step.text = idle ? "the idle battle" : "the battle";
  step.idle = idle;
  step.seconds = 3600.0;
  return step;
}

namespace {

bool Shown(const engine::Handle<engine::Object>& object) {
  return object && object->ActiveInHierarchy();
}

// A claimed reward may be a random card, whose popup opens over the panel that paid it and is
// taken by its button once the card is revealed; with no such popup open there is nothing to
// wait for.
bool RandomCardSettled() {
  const Main_Manager* hub = Main_Manager::inst.Get();
  const RandomCard_Pop* pop = hub ? hub->RandomCard_Pop.Get() : nullptr;
  return !pop || !pop->object().ActiveInHierarchy() || Shown(pop->buyButton);
}

// The lobby stands and nothing is loading or waiting for the network.
bool LobbyReady() {
  const LoadingPop* overlay = LoadingPop::inst.Get();
  return Main_Manager::inst && overlay && !Shown(overlay->LoadingPanel) &&
         !Shown(overlay->Waitting_Pop);
}

bool PopupShown(int index) {
  return Main_Manager::inst && Main_Manager::inst->PopupActive(index);
}

// The emergency call's arrival, which plays over the lobby and leaves by itself.
bool EmergencyArriving() {
  if (!Main_Manager::inst) return false;
  for (engine::Object* root : Main_Manager::inst->world().Roots())
    if (const auto* open = root->GetComponentInChildren<EmergencyOpen>(true))
      return open->bg && open->bg->object().ActiveInHierarchy();
  return false;
}

// What a player has after the lesson and a first evening of play: the lesson's reward still to
// take, the first five stages of part 1 won with three stars, cards at level 6 and some gold
// and dia.
void ReadyProfile() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  player->Tutorial = true;
  player->TutorialReward = true;
  player->TutorialGetReward = false;
  if (player->Stage_Star.empty()) player->Stage_Star.resize(1);
  std::vector<int>& stars = player->Stage_Star[0].Stars;
  if (stars.size() < 15) stars.resize(15, 0);
  for (size_t stage = 0; stage < 5; ++stage) stars[stage] = 3;
  player->Gold = 12500;
  player->Dia = 340;
  for (core::UserCard& card : player->UserCard)
    if (card.Level > 0) card.Level = 6;
}

void ClearPartOne() {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  std::vector<int>& stars = player->Stage_Star[0].Stars;
  for (size_t stage = 0; stage < 10; ++stage) stars[stage] = 3;
}

void ReloadLobby() {
  if (LoadingPop* overlay = LoadingPop::inst.Get()) overlay->ChangeScene(1);
}

// The row of rewards has laid out every item and offers its button.
bool RewardsCollectable() {
  if (!Main_Manager::inst) return false;
  for (engine::Object* root : Main_Manager::inst->world().Roots())
    if (const auto* row = root->GetComponentInChildren<RewardItem_Direction>(true))
      return Shown(row->Btn_Get);
  return false;
}

// The day's offers, one of each kind that opens a popup of its own: random cards, copies of a
// named card and keys.
void DayilyOffers() {
  Player_Manager* player = Player_Manager::inst.Get();
  DayilyShop_Ctr* shop = DayilyShop_Ctr::inst.Get();
  if (!player || !shop) return;
  const auto offer = [](DAYILY_TYPE kind, PRICE_TYPE currency, int index, int count, int price) {
    core::Dayily_Data data;
    data.DayilyType = int(kind);
    data.price_Type = int(currency);
    data.Index = index;
    data.Count = count;
    data.Preice = price;
    return data;
  };
  player->Dayily_Datas = {
      offer(DAYILY_TYPE::DAYILY_NORMAL_RANDOM, PRICE_TYPE::GOLD, 0, 12, 960),
      offer(DAYILY_TYPE::DAYILY_NORMAL_APPOINTED, PRICE_TYPE::GOLD, 101, 15, 1500),
      offer(DAYILY_TYPE::DAYILY_KEY_GOLD, PRICE_TYPE::GOLD, 0, 2, 800),
      offer(DAYILY_TYPE::DAYILY_MAGIC_RANDOM, PRICE_TYPE::GOLD, 0, 4, 1200),
      offer(DAYILY_TYPE::DAYILY_KEY_DIA, PRICE_TYPE::DIA, 0, 1, 60),
      offer(DAYILY_TYPE::DAYILY_KEY_FAIRY, PRICE_TYPE::GOLD, 0, 1, 900),
  };
  shop->Load_Item();
}

// Keys that no box has spent yet.
void GiveKeys() {
  if (Player_Manager* player = Player_Manager::inst.Get())
    player->BoxKey = {3, 1, 0, 2, 0, 5, 1, 0};
}

// The emergency call standing now, won: its reward waits.
void WinEmergencyCall() {
  if (Emergency_Manager* call = Emergency_Manager::inst.Get()) call->Complete_EmergencyCall();
}

// A league run of five minutes behind the map just entered, as the lobby finds it on the way
// back from that run.
void LeagueRunTime() {
  Player_Manager* player = Player_Manager::inst.Get();
  League_Manager* league = League_Manager::inst.Get();
  if (!player || !league) return;
  player->LeagueTimelabData.Play = true;
  player->LeagueTimelabData.CurrentTime = 312450;
  league->Current_Time = 312450;
}

// The lobby that asked the account link's question last.
engine::Handle<Main_Manager> asking_lobby;

// The account link's question, as when the game service's account has a record of its own.
void AskWhichRecordToKeep() {
  asking_lobby = Main_Manager::inst;
  if (DBHelper* helper = DBHelper::inst.Get())
    helper->LinkConflict(
        {Account_Summary{"Autoplay", 1040, 50, 4, 2}, Account_Summary{"", 777, 9, 1, 1}});
}

bool LobbyAnew() {
  return LobbyReady() && Main_Manager::inst.Get() != asking_lobby.Get();
}

bool LinkQuestionShown() {
  Main_Manager* hub = Main_Manager::inst.Get();
  engine::Object* warning = hub ? hub->Popup(lobby_popup::kSocialWarring) : nullptr;
  engine::Object* canvas = warning ? warning->Parent() : nullptr;
  if (!canvas) return false;
  for (engine::Object* child : canvas->Children())
    if (child->Name() == "LinkChoice_Pop") return Shown(child);
  return false;
}

bool InBattle() {
  return Ingame_Manager::inst && LoadingPop::inst && !Shown(LoadingPop::inst->LoadingPanel);
}

bool SignInChoice() {
  return LoginScene::inst && Shown(LoginScene::inst->Sigin_Select);
}

}  // namespace

const std::vector<Tour_Visit>& TitleVisits() {
  static const std::vector<Tour_Visit> visits = {
      {"title-sign-in", {Until("the sign-in choice", SignInChoice)}, {}},
      {"title-guest-warning",
       {Tap("GuestButton")},
       {Tap("GuestWarring_Pop/#Confirm_Button"), Until("the lobby", LobbyReady, 40.0)}},
  };
  return visits;
}

const std::vector<Tour_Visit>& LobbyVisits() {
  static const std::vector<Tour_Visit> visits = {
      // A new player is asked for a name first; a name with a space is refused.
      {"nickname",
       {Until("the nickname popup", [] { return PopupShown(lobby_popup::kNickname); })},
       {},
       true},
      {"nickname-refused",
       {Tap("#Nickname_Placeholder"), Type("Mi ra"), Tap("Popup/#Confirm_Button")},
       {Tap("Popup/#Confirm_Button")},
       true},
      {"nickname-rules",
       {Tap("Popup/#Nickname_Help_Mark")},
       {Tap("Popup/Frame/#Confirm_Button")},
       true},
      {"nickname-typed",
       {Tap("Popup/Frame/Panel"), Press(engine::Key::kEnd), Press(engine::Key::kBackspace),
        Press(engine::Key::kBackspace), Press(engine::Key::kBackspace),
        Press(engine::Key::kBackspace), Press(engine::Key::kBackspace), Type("Mira")},
       {Tap("Popup/#Confirm_Button"),
        Until("the name", [] { return !PopupShown(lobby_popup::kNickname); })},
       true},
      // Once named, the player gets the day's login reward at once, over its calendar.
      {"login-reward-given",
       {Until("the login reward", [] { return PopupShown(lobby_popup::kProductTypeReward); })},
       {Tap("ProductTypeReward_Pop/#Reward_Next"),
        Until("the reward taken", [] { return !PopupShown(lobby_popup::kProductTypeReward); })}},
      {"login-reward", {}, {Dismiss("DailyRewardPop/#DailyReward_Close"), Wait(0.5)}},
      // Back from the lesson, with its reward still due, a few stages won and some savings: the
      // starter reward, and over it the league's opening that fifteen stars announce.
      {"starter-reward",
       {Prepare("a player back from the lesson", ReadyProfile), Prepare("a new start", ReloadLobby),
        Until("the starter reward",
              [] { return LobbyReady() && PopupShown(lobby_popup::kTutorialReward); })},
       {},
       true},
      {"league-opening",
       {Until("the league's opening", [] { return PopupShown(lobby_popup::kLeagueOpen); }),
        Wait(3.0)},  // its button wakes once the announcement has played
       {Tap("League_Open_UI/#League_Open_Ok"),
        Until("the opening closed", [] { return !PopupShown(lobby_popup::kLeagueOpen); }),
        Wait(0.5)},
       true},
      // Winning stage 1-3 opened the emergency calls: the first one arrives next.
      {"emergency-call-arrives",
       {Until("the emergency call", EmergencyArriving), Wait(1.0)},
       {Until("the arrival over", [] { return !EmergencyArriving(); }), Tap("#TutorialReward_Ok"),
        Until("the reward closed", [] { return !PopupShown(lobby_popup::kTutorialReward); })}},
      {"lobby-title", {}, {}},
      // The pages, by their tabs and by a swipe.
      {"shop", {Tap("MainBottom/Tab[0]")}, {}},
      // A swipe flings past the day's offers to the box shelf; the gold lies just above it.
      {"shop-boxes", {Swipe({0.5f, 0.8f}, {0.5f, 0.3f}), Wait(1.5)}, {}},
      // No visit to a box's own popup yet: the software renderer that draws the tour's pictures
      // crashes inside the graphics library on its turning glow at some angles.
      {"key-list",
       {Prepare("keys of five kinds", GiveKeys), ScrollTo("Key_List"), Tap("Key_List")},
       {Tap("Close")}},
      {"soul-piece-box",
       {ScrollTo("Box_Shelf/Button[8]"), Tap("Box_Shelf/Button[8]")},
       {Tap("SoulPieceBox_Pop/Close")}},
      {"shop-gold",
       {ScrollTo("Shop_List/Goods_Card[0]"), Tap("Shop_List/Goods_Card[0]")},
       {Tap("Popup/Close")}},
      {"deck", {Tap("MainBottom/Tab[1]")}, {}},
      {"card-chosen", {Tap("CardDeck_Ctr/Card")}, {}},
      {"card-info", {Tap("CardDeck_Ctr/#Card_Info")}, {Tap("CardInfo_Pop/Close")}},
      {"deck-score-help", {Tap("Score_Panel/Button")}, {Tap("KessrinScore_Info")}},
      {"challenge", {Tap("MainBottom/Tab[3]")}, {}},
      {"settings", {Tap("MainBottom/Tab[4]")}, {}},
      {"language", {Tap("#Setting_Language")}, {Tap("Popup/Close")}},
      {"credits", {Tap("#Setting_Credits")}, {Tap("Popup/Close")}},
      {"quit", {Tap("#Setting_Quit")}, {Tap("Popup/#Cancel_Button")}},
      {"social-warning", {Tap("#Login")}, {Tap("Popup/Close")}},
      // Closing the question of which record to keep links nothing.
      {"link-question",
       {Prepare("a game service account with a record", AskWhichRecordToKeep),
        Until("the question", LinkQuestionShown)},
       {Tap("LinkChoice_Pop/Close"),
        Until("the question closed", [] { return !LinkQuestionShown(); })}},
      {"rename", {Tap("Setting_Layer/#Setting_Rename")}, {Tap("Popup/Close")}},
      {"challenge-by-swipe", {Swipe({0.2f, 0.5f}, {0.8f, 0.5f})}, {}},
      {"title-by-swipe", {Swipe({0.2f, 0.5f}, {0.8f, 0.5f})}, {}},
      {"quit-by-back-key", {Back()}, {Tap("Popup/#Cancel_Button")}},
      // The top bar's menu.
      {"menu", {Tap("Top_UI/Button")}, {}},
      {"mail", {Wait(0.3), Tap("#Menu_Mail")}, {Tap("Popup/Close")}},
      {"notices", {Tap("Top_UI/Button"), Wait(0.5), Tap("#Menu_Notice")}, {Tap("Popup/Close")}},
      // The title page's part and stage map.
      {"part-select", {Tap("Part_Select")}, {Tap("Popup/Close")}},
      {"boss-collection", {Tap("Title_Layer/#Stage_Bosses")}, {}, true},
      {"boss-info",
       {Tap("Popup/BossCollection_Item/Frame")},
       {Tap("Popup/Close"), Wait(0.6), Tap("Popup/Close")}},
      {"stage-info", {Tap("Stage_Icons/Stage_Normal[4]")}, {}, true},
      {"stage-info-boss",
       {Tap("Popup/Boss_Row/Boss")},
       {Tap("Popup/Close"), Wait(0.6), Tap("Popup/Close")}},
      {"stage-locked", {Tap("Stage_Icons/Stage_Normal[9]")}, {Tap("Popup/Close")}},
      {"stage-special", {Tap("Stage_Icons/Stage_Special[0]")}, {Tap("Popup/Close")}},
      // A battle from the stage map: its start, its screen, a win and the way home, where the
      // stage has its stars and the next one is open; then a battle lost by doing nothing.
      {"battle-start-buff",
       {Tap("Stage_Icons/Stage_Normal[5]"), Wait(0.6), Tap("#Stage_Play"),
        Until("the battle", InBattle, 30.0)},
       {},
       true},
      {"battle-hud", {Tap("Card_Back"), Wait(0.8), Tap("#StartBuff_Go"), Wait(3.0)}, {}, true},
      {"battle-won", {Play()}, {Tap("#Battle_Home"), Until("the lobby", LobbyReady, 30.0)}},
      {"lobby-after-win", {}, {}},
      // The battle won may have run past the hour of the next emergency call, which then
      // arrives over the lobby and takes the presses until it has gone.
      {"battle-lost",
       {Until("the arrival over", [] { return !EmergencyArriving(); }),
        Tap("Stage_Icons/Stage_Normal[6]"), Wait(0.6), Tap("#Stage_Play"),
        Until("the battle", InBattle, 30.0), Play(true)},
       // Half the time a lost stage is followed by the supply box offer.
       {Tap("#Battle_Home"), Until("the lobby", LobbyReady, 30.0), Wait(2.0),
        Dismiss("SupplyBox_Info_Pop/Close")}},
      // A part won to its tenth stage is announced once, on the next start, and then the
      // title page points to the part choice.
      {"part-clear",
       {Prepare("part 1 won to its tenth stage", ClearPartOne), Prepare("a new start", ReloadLobby),
        Until("the part clear",
              [] { return LobbyReady() && PopupShown(lobby_popup::kPartClear); })},
       {Until("the part clear to end", [] { return !PopupShown(lobby_popup::kPartClear); })}},
      {"part-clear-after", {}, {}},
      // The shop's day offers, each opening what sells it; the keys bought are announced.
      {"dayily-shop",
       {Prepare("the day's offers", DayilyOffers), Tap("MainBottom/Tab[0]"), Wait(1.0)},
       {}},
      {"dayily-random-card", {Tap("DayilyShop/Dayily_Item[0]")}, {Tap("Close")}},
      {"dayily-card", {Tap("DayilyShop/Dayily_Item[1]")}, {Tap("Close")}},
      {"dayily-keys", {Tap("DayilyShop/Dayily_Item[2]")}, {}, true},
      {"key-received", {Tap("Popup/Button"), Wait(0.5)}, {Tap("GetKey_Pop/#Reward_Next")}},
      // The packages, bought through the store's sheet, and their opening.
      {"packages", {Swipe({0.5f, 0.7f}, {0.5f, 0.55f}), Wait(1.5)}, {}},
      {"store-sheet", {Tap("Individaul_Package")}, {}, true},
      {"package-opening",
       // The purchase is the server's answer away, which a busy machine may take a while over.
       {Tap("Popup/#Store_Standin_Buy"),
        Until("the package opening",
              [] {
                const Package_Manager* packages = Package_Manager::inst.Get();
                return packages && Shown(packages->Package_Pop);
              }),
        Wait(2.5)},
       {Tap("Package_Pop"), Wait(1.0), Tap("Package_Pop"), Wait(1.0), Tap("Package_Pop"), Wait(1.0),
        Tap("Package_Pop"), Wait(1.5), Tap("Package_Pop/Button"), Wait(1.0)}},
      {"passes",
       {Swipe({0.5f, 0.8f}, {0.5f, 0.2f}), Wait(1.5), Swipe({0.5f, 0.8f}, {0.5f, 0.2f}), Wait(1.5)},
       {}},
      {"pass-sheet", {Tap("Premium_Ctr/Button[0]")}, {Tap("Popup/#Cancel_Button")}},
      // The title page's daily things.
      {"dayily-missions",
       {Tap("MainBottom/Tab[2]"), Wait(0.5), Tap("#Dayily_Mission_Button")},
       {},
       true},
      {"dayily-mission-claimed",
       {Tap("Popup/Frame/Panel/Button"), Wait(1.5)},
       {Until("the random card revealed, if one was drawn", RandomCardSettled, 8.0),
        Dismiss("RandomCard_Pop/#Card_Get"), Wait(0.5), Tap("Popup/Close")}},
      {"star-rewards", {Tap("#Star_Achive_Title")}, {Tap("Popup/Close")}},
      {"emergency-call", {Tap("#Emergency_Button")}, {}, true},
      {"emergency-one-more",
       {Tap("Popup/#Emergency_OneMore")},
       {Tap("Popup/#Cancel_Button"), Wait(0.5), Tap("Popup/Close")}},
      {"emergency-call-won",
       {Prepare("the call won", WinEmergencyCall), Tap("#Emergency_Button")},
       {Tap("Popup/Close")}},
      // The league: its page, its boards and rewards, a part's map with its time rewards.
      {"league", {Tap("MainBottom/Tab[3]"), Wait(0.5)}, {}},
      {"league-ranks", {Tap("#League_Rank_Button"), Wait(1.0)}, {Tap("Popup/Close")}},
      {"league-season-rewards", {Tap("#League_Reward_Button"), Wait(0.5)}, {}, true},
      {"league-tier-reward",
       {Tap("Popup/Btn_RankReward[1]"), Wait(0.5)},
       {Tap("Popup/Close"), Wait(0.6), Tap("Popup/Close")}},
      {"league-join", {Tap("#League_Timelab_Title_2")}, {}, true},
      {"league-map", {Tap("#League_Enter"), Wait(1.0)}, {}},
      {"league-part-ranks", {Tap("#League_Rank_Button"), Wait(1.0)}, {Tap("Popup/Close")}},
      {"league-run-over",
       {Prepare("a run of five minutes", LeagueRunTime), Prepare("a new start", ReloadLobby),
        Until("the lobby", LobbyReady, 40.0), Wait(1.0), Tap("MainBottom/Tab[3]"), Wait(0.5)},
       {}},
      // Leaving with time rewards unclaimed is questioned.
      {"league-leave-warning", {Tap("#League_Leave")}, {Tap("Popup/#Cancel_Button")}},
      {"league-time-rewards",
       {Tap("#League_Get_All"), Until("the rewards laid out", RewardsCollectable), Wait(0.5)},
       {Tap("RewardItem_Direction/Frame/Button"),
        Until("the rewards taken", [] { return !PopupShown(lobby_popup::kRewardDirection); })}},
      // Keeping this device's record links it to the game service; the lobby comes back.
      {"link-keeps-this-device",
       {Prepare("a game service account with a record", AskWhichRecordToKeep),
        Until("the question", LinkQuestionShown)},
       {Tap("LinkChoice_Pop/Keep_Device"), Until("the lobby anew", LobbyAnew, 40.0), Wait(1.0)}},
  };
  return visits;
}
