#pragma once
// The lobby's hub (scene 1): it runs the lobby's start-up, owns the 40 lobby popups by fixed
// index and opens and closes each through one pair of operations, keeps the red-dot flags and
// the per-part flags of the title page, and holds the references through which the lobby's
// components reach each other. Every lobby component reaches it through `inst`.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/Battle_Types.h"
#include "core/Product_Type.h"
#include "core/records/TimeText.h"
#include "core/records/Tower_Info.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/DrawList.h"
#include "lobby/Layer_State.h"
#include "lobby/map/BossInfo_Data.h"
#include "lobby/map/Lobby_Tables.h"

class BoxInfo_Pop;
class BuyCard_Pop;
class DayilyShop_Ctr;
struct ProductTypeRewardData;
class Dia_Panel;
class RandomCard_Pop;
class SoulPieceBox_Pop;
class CardDeck_Ctr;
class CardLevelup_Pop;
class Deck;
class Main_Layer;
class Main_TopUI;
class Title;
class Warring_Pop;
class User_Name;
class Notice_Popup_Manager;
class Stage_Achive;
class League_Tab;
class League_Timelab;
class League_Timelab_Map;

// Indices of `Main_Manager::PopUp_List`. Every slot exists; a slot whose popup the game does not
// have yet holds no object, and opening it only plays the sound.
namespace lobby_popup {
constexpr int kCardInfo = 0;
constexpr int kStageInfo = 1;
constexpr int kTicket = 2;
constexpr int kEnergy = 3;
constexpr int kBoxOpen = 4;
constexpr int kCardLevelUp = 5;
constexpr int kBuyCard = 6;
constexpr int kInternet = 7;
constexpr int kBoxInfo = 8;
constexpr int kGoods = 9;
constexpr int kShortage = 10;
constexpr int kStageSelect = 11;
constexpr int kGetKey = 12;
constexpr int kRandomCard = 13;
constexpr int kEmergency = 14;
constexpr int kDayilyMission = 15;
constexpr int kQuit = 16;
constexpr int kNickname = 17;
constexpr int kTutorialReward = 18;
constexpr int kBossCollection = 19;
constexpr int kBossInfo = 20;
constexpr int kKeyInfo = 21;
constexpr int kSocialWarring = 22;
constexpr int kCredit = 23;
constexpr int kPartClear = 24;
constexpr int kEmergencyOneMore = 25;
constexpr int kSupplyBox = 26;
constexpr int kRateUs = 27;
constexpr int kSoulPieceBox = 28;
constexpr int kRankAll = 29;
constexpr int kRewardDetail = 30;
constexpr int kRewardDirection = 31;
constexpr int kLeagueEnergy = 32;
constexpr int kLeagueBackWarring = 33;
constexpr int kRankPart = 34;
constexpr int kLeagueOpen = 35;
constexpr int kProductTypeReward = 36;
constexpr int kSeasonReward = 37;
constexpr int kMail = 38;
constexpr int kNotice = 39;
constexpr int kCount = 40;
}  // namespace lobby_popup

class Main_Manager final : public engine::Component {
 public:
  // Empty until a lobby is built, and again once its scene is gone.
  static engine::Handle<Main_Manager> inst;

  // ---- Scene data ----
  engine::Handle<engine::Object> Top_UI;      // carries Main_TopUI; lower on tall screens
  engine::Handle<engine::Object> MainBottom;  // the tab bar
  engine::Handle<engine::Object> Emergency_Btn;
  engine::Handle<engine::Object> PartExit_Btn;  // lower on tall screens, with the top bar
  std::array<engine::Handle<engine::Object>, lobby_popup::kCount> PopUp_List;
  engine::Handle<::Main_Layer> Main_Layer;              // the page strip
  engine::Handle<::Title> Title;                        // the title page
  engine::Handle<::CardDeck_Ctr> CardDeck_Ctr;          // the card grid of the Deck page
  engine::Handle<CardLevelup_Pop> Levelup_Pop;          // the presentation of popup 5
  engine::Handle<Deck> Deck_Panel;                      // the Kessrin score panel
  engine::Handle<::BoxInfo_Pop> BoxInfo_Pop;            // the presentation of popup 8
  engine::Handle<Dia_Panel> ShopDia_Panel;              // the dia packs of the Shop page
  engine::Handle<::SoulPieceBox_Pop> SoulPieceBox_Pop;  // of popup 28
  engine::Handle<::RandomCard_Pop> RandomCard_Pop;      // of popup 13
  engine::Handle<Stage_Achive> Star_Achive;             // the title page's star track
  engine::Handle<::BuyCard_Pop> BuyCard_Pop;            // of popup 6
  engine::Handle<::DayilyShop_Ctr> dayilyShop_Ctr;      // the daily shop of the Shop page
  engine::Handle<Warring_Pop> warring_Pop;              // outside the list
  std::vector<engine::Handle<User_Name>> User_Name_UI;
  // The red dots of the daily missions, the emergency call and the Deck tab.
  engine::Handle<engine::Object> Noti_DailyMission, Noti_Emergency, Noti_Deck;
  // The bubble beside the part selection that the title page shows with its own.
  engine::Handle<engine::Object> Special_Bubble;

  // Title theme per part (index 0 is part 1): sprites 0 star-achievement picture, 1 tab
  // buttons, 2 selected tab button; colours of the bubbles, the shadow under the backdrop, the
  // ghost, and the backdrop and its smoke.
  struct Part_Theme {
    std::array<std::string, 3> sprites;
    engine::Color bubbleColor{1.0f};
    engine::Color BgShadow{1.0f};
    engine::Color BgGostColor{1.0f};
    std::array<engine::Color, 2> BgColor{engine::Color{1.0f}, engine::Color{1.0f}};
  };
  std::array<Part_Theme, 5> PartThemes;
  // What the theme recolours.
  std::vector<engine::Handle<engine::Object>> Bottom_Bttns, Bottom_Select_Bttns;
  engine::Handle<engine::Object> Star_Achive_Img, Bg_Under_Shadow, Bg_Back, Bg_Back_Smoke, Bg_Gost;

  // The banned cards of every story stage and the box-chance tables.
  Lobby_Tables Tables;

  // ---- State ----
  bool MainScroll = true;  // page changes and swipes are allowed
  engine::Event<> Ac_ChangeDeck;
  bool Card_Noti = false;
  std::vector<bool> Daily_Mission_Noti = std::vector<bool>(4, false);
  bool Emergency_Noti = false;
  // Part flags by part − 1, each mirroring the preference of the same name ("part1_Open" ...).
  std::array<bool, 5> part_Open{}, part_Noti{}, part_Popup{};

  // ---- Lifecycle ----
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  // The connectivity check, then the start-up on success or the no-connection popup; run on
  // the lobby's first frame and by that popup's retry.
  void CheckConnectionAndStart();

  // On screens taller than 1.78 times their width the top bar and the part-exit button move
  // down by this many world units (the cameras grow by themselves).
  static constexpr float kTallShift = 0.63f;
  static constexpr float kTallRatio = 1.78f;

  // ---- Popups (the index of each is in lobby_popup) ----
  // Open: the open sound, the popup activated; close: the close sound, then the animated close
  // or an immediate hide. These three are what every pair below is made of.
  void OpenPopup(int index, bool sound = true);
  void ClosePopup_Animated(int index, bool sound = true);
  void HidePopup(int index, bool sound = true);
  bool PopupActive(int index) const;
  engine::Object* Popup(int index) const;

  // 0: card information, filled for a deck card, a card outside the deck, a card not owned,
  // or (short, information only) a card of the stage information's deck row.
  void CardInfo_Pop_On(const core::Tower_Info& info, bool Deck);
  void CardInfo_InactivePop_On(const core::Tower_Info& info);
  void CardInfo_DataPop_On(const core::Tower_Info& info);
  void CardInfo_Pop_Off();
  // The stage map's popups (1, 11, 19, 20, 24) open and close in Main_Manager_StageMap.cpp.
  void StageInfo_Pop_On(bool Open);  // 1
  // Reads the shared stage statistics anew; the stage icons show the fresh clear counts.
  void LoadStageRank();
  void StageInfo_Pop_Off(bool mute);
  void Energy_Pop_On();  // 3
  void Energy_Pop_Off();
  void Box_PopOn();  // 4, the box-opening screen
  void Box_PopOff();
  // 5: the level-up presentation, opened when the service has granted a level-up.
  void CardLevelUp_Pop_Off();
  void InternetPop_On();  // 7
  // 8: what box `type` holds and costs; `action` runs after the service has opened one.
  void BoxInfoPop_On(int type);
  void BoxInfoPop_On(int type, std::function<void()> action);
  void BoxInfoPop_Off();
  void InternetPop_Off();
  void StageSelectPop_On();  // 11
  void StageSelectPop_Off();
  // 13: `count` copies of a random card of `grade`, for `price` gold (0: free); the first waits
  // for its button, the second opens at once.
  void RandomCardPop_On(int grade, int count, int price, std::function<void()> action);
  void RandomCard_Pop_Normal(int grade, int count, int price, std::function<void()> action);
  void Quit_Pop_On();  // 16
  void Quit_Pop_Off();
  // 18, the starter reward: opened (and granted) at the first start after a finished lesson.
  void TutorialReward_Pop_On();
  void TutorialReward_Pop_Off();
  void BossCollection_Pop_On();  // 19
  void BossCollection_Pop_Off();
  void BossInfo_Pop_On(int partNum, int index);  // 20
  void BossInfo_Pop_On(const BossInfo_Data& info);
  void BossInfo_Pop_Off();
  void Social_Warring_Pop_On();  // 22
  void Social_Warring_Pop_Off();
  void Credit_Pop_On();  // 23
  void Credit_Pop_Off();
  void PartClear_Pop_On();  // 24
  void PartClear_Pop_Off();
  void SupplyBoxPop_On();     // 26, the offer after a lost stage
  void RateUs_Pop_On();       // 27
  void SoulPieceBoxPop_On();  // 28
  void RateUs_Pop_Off();
  // Daily missions, the emergency call and the star track: Main_Manager_Missions.cpp.
  void DayilyMission_Pop_On();  // 15
  void DayilyMission_Pop_Off();
  void Emergency_Pop_On();  // 14
  void Emergency_Pop_Off();
  // Redraws popup 14 when it is open.
  void RefreshEmergency_Pop();
  // 25: the paid re-roll's question; `s` runs on yes, `e` on no (either may be empty).
  void EmergencyOneMorePop_On(std::function<void()> s, std::function<void()> e);
  void EmergencyOneMorePop_Off();
  // 13 as the emergency call's reward: the grant claims the call.
  void RandomCard_Pop_Emergency(int grade, int count, int price);
  // Redraws the star track after a claim and when another part is chosen.
  void UpdateStageAchive();
  // The star track's panel, outside the list: opened from the title page.
  engine::Handle<engine::Object> StarAchive_Pop;
  void StarAchive_Pop_On();
  void StarAchive_Pop_Off();
  // The red dots of the daily missions and the emergency call.
  void CheckNotice_Daily();
  void CheckNotice_Emergency();
  // 36: rewards shown one at a time (see ProductTypeReward_Pop.h). `valueChange` true: the
  // service stored them and the profile in memory follows; false: shown only. The Grant form
  // grants and stores each reward here. Main_Manager_Rewards.cpp.
  void ProductTypeReward_Pop_On(std::vector<ProductTypeRewardData> datas, std::function<void()> end,
                                bool valueChange);
  void ProductTypeReward_Pop_On(const ProductTypeRewardData& data, std::function<void()> end,
                                bool valueChange);
  void ProductTypeReward_Grant_On(std::vector<ProductTypeRewardData> datas,
                                  std::function<void()> end);
  // 31: a row of rewards already credited, flying in (display only); closes 29 and 30 first.
  // Closing it redraws the league main view's tier and notice dot.
  void RewardItem_Direction_Pop_On(const std::vector<Product_Type>& items,
                                   const std::vector<int>& count);
  void RewardItem_Direction_Pop_Off();
  // 6: `count` copies of card `type` for `price` gold; `action` runs after the purchase.
  void BuyCardPop_On(Tower_Type type, int count, int price, std::function<void()> action);
  void BuyCardPop_Off();
  // 12: keys of kind `idx` were granted. 21: the list of the player's keys.
  void GetKeyPop_On(int idx, int count);
  void SoulKeyPop_Off();
  void KeyInfo_Pop_On();
  void KeyInfo_Pop_Off();
  // The shortage popup with the key texts.
  void Shortage_Key_PopOn();
  // New daily offers when their stored day is another date than the server's today (true);
  // the Shop page's clock asks each minute, so they change once as the day does.
  bool RenewDayily();
  void Mail_Pop_On();    // 38
  void Notice_Pop_On();  // 39
  // 9: goods bought with gold or dia (`type` a GOODS_TYPE, `price_Type` a PRICE_TYPE); keys of
  // kind `index` with an action to run after the purchase. Main_Manager_Shop.cpp.
  void GoodsPop_On(int type, int price_Type, int count, float price);
  void GoodsKeyPop_On(int index, int price_Type, int count, float price,
                      std::function<void()> action);
  void GoodsPop_Off();
  // Redraws the dia packs after a purchase.
  void Refresh_DiaPack();
  // The day's offers rolled anew and the shop's day stamped with the server's today.
  void UpdateDayilyShop();
  // At lobby start: the stored offers again on the shop's day, else new ones; true on a new day.
  bool CheckDayily();
  // The warning popup outside the list; `content` is already looked up in the text table.
  void Warring_Pop_On(const std::string& content);
  void Warring_Pop_Off();
  // 10: the shortage of gold (0), dia (1), keys (2) or energy (3).
  void Shortage_Gold_PopOn();
  void Shortage_Dia_PopOn();
  void Shortage_PopOn(int index);
  void ShortagePop_Off();
  // 17: the first nickname. The popup closes itself once a name is accepted.
  void Create_Sigin_Pop_On();
  // The paid name change, outside the list: opened from the settings page.
  engine::Handle<engine::Object> SiginPay_Pop;
  void SiginPay_Pop_On();

  // The league's popups (29, 30, 31, 33, 34, 35, 37) open and close in
  // Main_Manager_League.cpp. The league page's views, for the popups that redraw them.
  engine::Handle<League_Tab> LeagueTab;
  engine::Handle<League_Timelab_Map> TimelabMap;
  engine::Handle<League_Timelab> LeagueTimelab_Main;
  void RankAll_Pop_On();                                // 29, the overall ranking
  void RankPart_Pop(int part);                          // 34, the ranking of league part 1 to 3
  void RewardDetail_Pop_On(int tier, bool Obtainable);  // 30, a tier reward's detail
  void RewardDetail_Pop_Off();
  void LeagueBackWarringPop_On(int type);  // 33, before leaving a map view
  void LeagueBackWarringPop_Off();
  void LeagueSeasonReward_Pop_On();  // 37
  void LeagueSeasonReward_Pop_Off();
  // At start: the league's opening is announced once per device, when 15 stars open it.
  void CheckLeagueOpen();

  // ---- Other operations ----
  void RefreshUserName();
  void ChangeDeck_Action();
  void RefreshCardDeck();
  // A card level-up: two connection checks, then the request to the web service; its answers.
  // `count` is the copies the level uses, `price` its gold, `deck` whether the card is in the
  // selected deck (the information popup reopens with that fill).
  void CardLevelUp_Pop_On(Tower_Type type, int lv, int count, int price, bool deck);
  void CardLevelUp_Success(Tower_Type type, int lv, int count, int price, bool deck);
  void CardLevelUp_Failed(const std::string& error);
  void Emergency_Btn_On();
  void Emergency_Btn_Off();
  void MainBottom_On();
  void MainBottom_Off();
  void ChangeTitleTheme(int partNum);
  void CheckSoulPiece();
  void Link_Store();
  void Quit_App();

  // Notification flags: memory and preference are written together.
  bool InitCard_Noti();
  void Card_Noti_On();
  void Card_Noti_Off();
  void Notice_Deck_Off();
  void CheckNotice_Deck();
  void ChecCard_Noti(int idx, int count);
  void SetDaily_Mission();
  bool GetDaily_Mission_Noti(int num);
  void SetDaily_Mission_NotiState(int num, bool state);
  void InitDaily_Mission_Noti();
  bool GetEmergency_Noti();
  void SetEmergency_Noti_State(bool state);

  // Part flags of the selected part (parts 1 to 5; other values write nothing).
  void SetPartOpenData(bool open);
  void SetPartPopup(bool open);
  void SetPartNotiData(int part, bool noti);
  // Reads the fifteen part flags from the preferences.
  void LoadPartFlags();

  // The preference key of a part flag: "part3_Open" for (3, "Open").
  static std::string PartKey(int part, const char* flag);

 private:
  void OfferNickname();
  // The start-up's emergency call and daily mission checks.
  void StartUp_DailyThings();
  void DailyMission_OpenCheck();
  void Emergency_OpenCheck();
  engine::Routine Cor_SupplyBox();
  engine::Routine Cor_LoadStageRank();
  void StartUp();
  bool tall_checked_ = false;
};
