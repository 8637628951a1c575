/*
 * Runs the lobby from its first frame: a connection check leads either to StartUp, which loads
 * stored flags, refreshes dots and mail and applies the part theme, or to the no-connection popup.
 * Popups in the list are opened and closed by index through OpenPopup, ClosePopup_Animated and
 * HidePopup, with the named pairs adding what a popup needs filled in. Notification and part flags
 * live twice, as a member and as a preference; the setters write both, and the loaders copy the
 * preference back into the member. Managers and scene objects are reached through handles that are
 * tested before use, so a step whose object is absent is skipped.
 */
#include "lobby/Main_Manager.h"

#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Bezier_Controller.h"
#include "battle/flow/Sound_1_Manager.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Emergency_Manager.h"
#include "economy/Shortage_Pop.h"
#include "economy/missions/DayilyMission_Manager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_TopUI.h"
#include "lobby/Warring_Pop.h"
#include "lobby/account/User_Name.h"
#include "lobby/mail/MailPop.h"
#include "lobby/mail/Mail_Manager.h"
#include "lobby/notices/NoticePop.h"
#include "lobby/notices/Notice_Manager.h"
#include "lobby/pages/Main_Layer.h"
#include "lobby/pages/Title.h"
#include "online/Analytics_Manager.h"
#include "online/DBHelper.h"
#include "online/OnlineSettings.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "tutorial/TutorialReward_Pop.h"

engine::Handle<Main_Manager> Main_Manager::inst;

namespace {

// Bounds the part flags and is also the theme that ChangeTitleTheme falls back to, so it has to
// match the five-element arrays in the header.
constexpr int kParts = 5;
constexpr int kSoulPieceIcon = 4;
constexpr int kSoulPieceStart = 5;
constexpr int kSoulPieceEnd = 4;
constexpr float kSoulPieceDelay = 0.5f;
constexpr float kSupplyBoxDelay = 1.5f;
// A percentage, compared with a roll from 0 to 100 in SupplyBoxPop_On.
constexpr float kSupplyBoxChance = 50.0f;

platform::Preferences& Prefs() {
  return platform::Preferences::Instance();
}

void PopOnSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_PopOn();
}
void PopOffSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_PopOff();
}

// Lowers an object by a distance in world units. A UI object is placed in canvas pixels, so the
// distance is converted first; an object without a RectTransform moves in the world directly. The
// move is relative, so calling it twice lowers the object twice.
void MoveDown(engine::Object* object, float world_units) {
  if (!object) return;
  if (auto* rect = object->GetComponent<engine::RectTransform>()) {
    rect->anchored_position.y -= world_units * engine::Camera::kCanvasPixelsPerUnit;
    return;
  }
  glm::vec3 p = object->Position();
  p.y -= world_units;
  object->SetPosition(p);
}

// Gives null when the hub, the bar object or its component is missing, so a dot refresh can be
// asked for at any time, even from a late mail answer.
Main_TopUI* TopBar() {
  Main_Manager* hub = Main_Manager::inst.Get();
  engine::Object* top = hub ? hub->Top_UI.Get() : nullptr;
  return top ? top->GetComponent<Main_TopUI>() : nullptr;
}

void RefreshRedDots() {
  if (Main_TopUI* bar = TopBar()) bar->RefreshRedDot();
}

}  // namespace

// Flags are stored under these keys, so another format would leave the values already saved on a
// device unread.
std::string Main_Manager::PartKey(int part, const char* flag) {
  return "part" + std::to_string(part) + "_" + flag;
}

void Main_Manager::OnCreated() {
  // The first hub keeps the slot; a second one created while it lives does not take over.
  if (!inst) inst = this;
  platform::Device::Instance().SetMultiTouch(false);
  platform::Device::Instance().SetScreenSleep(false);
  MainScroll = true;
  // Filled slots all start hidden, so an active popup later means that it was opened.
  for (auto& popup : PopUp_List)
    if (popup) popup->SetActive(false);
  Tables.Load_BenCard();
}

void Main_Manager::OnStart() {
  CheckConnectionAndStart();
}

void Main_Manager::CheckConnectionAndStart() {
  DBHelper* db = DBHelper::inst.Get();
  // The answer may come after the lobby has gone, so the callbacks hold a handle and test it
  // rather than capturing the bare pointer.
  const engine::Handle<Main_Manager> self(this);
  if (db) {
    db->CheckInternetState(
        [self] {
          if (Main_Manager* hub = self.Get()) hub->StartUp();
        },
        [self] {
          if (Main_Manager* hub = self.Get()) hub->InternetPop_On();
        },
        true);
  }
  // Reset whatever the connection check answers, not only on success.
  if (Data_Manager* data = Data_Manager::inst.Get()) data->Select_Stage = 0;
  if (!db) StartUp();  // a lobby without the online layer (galleries, tests of the pages)
}

// A player without a name is asked for one, unless the starter reward of a finished lesson is
// still due: closing that reward asks next. (Asking only when the lesson was skipped lost the
// prompt for good to a player who quit between the lesson and the reward.)
void Main_Manager::OfferNickname() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player || player->ChangeUserName) return;
  // The reward is due when the lesson is finished and a reward exists that has not been collected.
  // With all of that true no name is asked here; TutorialReward_Pop_Off does it instead.
  const bool reward_due = player->Tutorial && player->TutorialReward && !player->TutorialGetReward;
  if (!reward_due) Create_Sigin_Pop_On();
}

// Reached through a successful connection check, or directly when there is no DBHelper. The
// no-connection popup's retry goes through the check again, so nothing here runs before a check
// has passed while the online layer exists.
void Main_Manager::StartUp() {
  LoadPartFlags();
  if (Title) Title->SetStageIcon();
  LoadStageRank();
  if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Play_Main_BGM();
  if (Notice_Manager* notices = Notice_Manager::inst.Get()) notices->LoadCheckNoticeList();
  // Shows what is known now; the dots are refreshed again once the mail list has arrived. If the
  // mail request fails, its empty callback leaves them as they are.
  RefreshRedDots();
  StartUp_DailyThings();
  if (Mail_Manager* mail = Mail_Manager::inst.Get()) {
    const engine::Handle<Main_Manager> self(this);
    mail->InitMailList(
        [self] {
          if (self) RefreshRedDots();
        },
        [] {});
  }
  Tables.SetBox_Chance();
  CheckDayily();
  // The lobby runs at normal speed whatever scale was set on the world before.
  world().SetTimeScale(1.0f);
  CheckSoulPiece();
  CheckNotice_Deck();
  CheckNotice_Daily();
  CheckNotice_Emergency();
  // The starter reward asks for the name itself when it closes.
  if (TutorialReward_Pop::RewardDue())
    TutorialReward_Pop_On();
  else
    OfferNickname();
  CheckLeagueOpen();
  if (const Player_Manager* player = Player_Manager::inst.Get())
    ChangeTitleTheme(player->SelectPart);
  if (Emergency_Manager* emergency = Emergency_Manager::inst.Get()) emergency->InitEmergency();
  if (Analytics_Manager* analytics = Analytics_Manager::inst.Get()) analytics->Ses_Start();
  Prefs().SetBool("TutorialPlay", true);
  Prefs().Save();
}

void Main_Manager::OnLateFrame() {
  // Once the canvas has been fitted to the window: on tall screens (the cameras grow on their
  // own) the top bar keeps clear of the screen's top edge.
  if (tall_checked_) return;
  // Set before measuring, so the check happens once even if there is no canvas. The shifts below
  // are relative and would add up if they ran each frame.
  tall_checked_ = true;
  const engine::Canvas* canvas = Top_UI ? engine::Canvas::Of(*Top_UI) : nullptr;
  // Height over width: a 1080 by 1920 canvas gives 1.777 and stays as it is, while 1080 by 2400
  // gives 2.22 and is shifted.
  if (canvas && canvas->Size().y / canvas->Size().x > kTallRatio) {
    MoveDown(Top_UI.Get(), kTallShift);
    MoveDown(PartExit_Btn.Get(), kTallShift);
    // The pages hang their headings under the bar, so their top edge follows it down.
    if (::Main_Layer* layer = Main_Layer.Get())
      if (engine::RectTransform* strip = layer->Strip.Get()) {
        const float shift = kTallShift * engine::Camera::kCanvasPixelsPerUnit;
        // For a strip pivoted at its centre, taking the shift off the height and moving it down by
        // half keeps the bottom edge in place. With a shift of 60 the height loses 60 and the
        // centre drops 30, so only the top edge moves, by 60.
        strip->size.y -= shift;
        strip->anchored_position.y -= shift * 0.5f;
      }
  }
}

void Main_Manager::OnFrame() {
  const auto* input = world().GetSystem<engine::Input>();
  if (input && input->KeyWentDown(engine::Key::kBack)) Quit_Pop_On();
}

// ---- Popups ------------------------------------------------------------------------------

engine::Object* Main_Manager::Popup(int index) const {
  // Valid indices run from 0 to 39. Anything else gives null, as an empty slot does, so callers
  // need a single test for both.
  if (index < 0 || index >= lobby_popup::kCount) return nullptr;
  return PopUp_List[static_cast<size_t>(index)].Get();
}

bool Main_Manager::PopupActive(int index) const {
  const engine::Object* popup = Popup(index);
  return popup && popup->ActiveSelf();
}

void Main_Manager::OpenPopup(int index, bool sound) {
  if (sound) PopOnSound();
  engine::Object* popup = Popup(index);
  if (!popup) return;
  // A popup with an engine::Popup component opens through it; one without is simply activated.
  if (auto* animated = popup->GetComponent<engine::Popup>())
    animated->Open();
  else
    popup->SetActive(true);
}

// The sound comes first and plays even if nothing is open. A popup that is already hidden is then
// left alone, so its closing animation is not started again.
void Main_Manager::ClosePopup_Animated(int index, bool sound) {
  if (sound) PopOffSound();
  engine::Object* popup = Popup(index);
  if (!popup || !popup->ActiveSelf()) return;
  if (auto* animated = popup->GetComponent<engine::Popup>())
    animated->Close();
  else
    popup->SetActive(false);
}

// Skips the closing animation even when the popup has one.
void Main_Manager::HidePopup(int index, bool sound) {
  if (sound) PopOffSound();
  if (engine::Object* popup = Popup(index)) popup->SetActive(false);
}

void Main_Manager::InternetPop_On() {
  // Ends the waiting display, since the check it may have been covering has failed.
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  OpenPopup(lobby_popup::kInternet);
}
void Main_Manager::InternetPop_Off() {
  ClosePopup_Animated(lobby_popup::kInternet);
}

void Main_Manager::Quit_Pop_On() {
  // Back can be pressed while other popups are open, so this one moves behind its siblings in
  // order and is drawn over them.
  if (engine::Object* popup = Popup(lobby_popup::kQuit)) popup->SetAsLastSibling();
  OpenPopup(lobby_popup::kQuit);
}
void Main_Manager::Quit_Pop_Off() {
  HidePopup(lobby_popup::kQuit);
}

void Main_Manager::Shortage_Gold_PopOn() {
  Shortage_PopOn(Shortage_Pop::kGold);
}
void Main_Manager::Shortage_Dia_PopOn() {
  Shortage_PopOn(Shortage_Pop::kDia);
}
// One popup serves gold, dia, keys and energy, so SetPop has to run at each opening to replace the
// previous content.
void Main_Manager::Shortage_PopOn(int index) {
  OpenPopup(lobby_popup::kShortage);
  if (engine::Object* popup = Popup(lobby_popup::kShortage))
    if (auto* shortage = popup->GetComponent<Shortage_Pop>()) shortage->SetPop(index);
}
void Main_Manager::ShortagePop_Off() {
  ClosePopup_Animated(lobby_popup::kShortage);
}

void Main_Manager::Create_Sigin_Pop_On() {
  OpenPopup(lobby_popup::kNickname, false);
}

void Main_Manager::SiginPay_Pop_On() {
  PopOnSound();
  if (engine::Object* popup = SiginPay_Pop.Get()) popup->SetActive(true);
}

void Main_Manager::TutorialReward_Pop_On() {
  OpenPopup(lobby_popup::kTutorialReward);
  if (engine::Object* popup = Popup(lobby_popup::kTutorialReward))
    if (auto* reward = popup->GetComponent<TutorialReward_Pop>()) reward->SetTutorialPopup();
}
// Asks for the name that OfferNickname held back while the reward was due. Card_Noti_On must come
// before CheckNotice_Deck, which reads the preference back to decide whether the Deck dot shows.
// The close sound is played by hand, so HidePopup is told to stay silent.
void Main_Manager::TutorialReward_Pop_Off() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (player && !player->ChangeUserName) Create_Sigin_Pop_On();
  PopOffSound();
  Card_Noti_On();
  CheckNotice_Deck();
  HidePopup(lobby_popup::kTutorialReward, false);
}

void Main_Manager::Social_Warring_Pop_On() {
  OpenPopup(lobby_popup::kSocialWarring);
}
void Main_Manager::Social_Warring_Pop_Off() {
  HidePopup(lobby_popup::kSocialWarring);
}

void Main_Manager::Credit_Pop_On() {
  OpenPopup(lobby_popup::kCredit);
}
void Main_Manager::Credit_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kCredit);
}

// Offers the box after about half of the failed stages. A roll of 37 with StageFailed set starts
// the delayed popup and a roll of 81 does not; both clear the flag, so one failure gets one roll.
void Main_Manager::SupplyBoxPop_On() {
  const float roll = world().random().Range(0.0f, 100.0f);
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  // Has to test StageFailed before the next line clears it.
  if (roll <= kSupplyBoxChance && player->StageFailed) StartRoutine(Cor_SupplyBox());
  player->StageFailed = false;
}

engine::Routine Main_Manager::Cor_SupplyBox() {
  co_await engine::Seconds(kSupplyBoxDelay);
  if (Player_Manager* player = Player_Manager::inst.Get()) player->StageFailed = false;
  OpenPopup(lobby_popup::kSupplyBox, false);
}

// Opens at most once per stored preferences, and only while Select_Stage is 2. The "RateUs"
// preference is written as soon as the popup opens, whatever the player then answers.
void Main_Manager::RateUs_Pop_On() {
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!data || data->Select_Stage != 2 || Prefs().GetBool("RateUs")) return;
  OpenPopup(lobby_popup::kRateUs, false);
  Prefs().SetBool("RateUs", true);
}
void Main_Manager::RateUs_Pop_Off() {
  ClosePopup_Animated(lobby_popup::kRateUs);
}

void Main_Manager::Mail_Pop_On() {
  OpenPopup(lobby_popup::kMail);
  if (engine::Object* popup = Popup(lobby_popup::kMail))
    if (auto* mail = popup->GetComponentInChildren<MailPop>(true)) mail->InitMailPop();
  RefreshRedDots();
}

void Main_Manager::Notice_Pop_On() {
  OpenPopup(lobby_popup::kNotice);
  if (engine::Object* popup = Popup(lobby_popup::kNotice))
    if (auto* notices = popup->GetComponentInChildren<NoticePop>(true)) notices->InitNotice();
  RefreshRedDots();
}

void Main_Manager::Warring_Pop_On(const std::string& content) {
  PopOnSound();
  // This popup is outside the list, so it is shown and hidden by its own methods and the index
  // operations do not reach it.
  if (!warring_Pop) return;
  warring_Pop->Show();
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_Off();
  warring_Pop->SetWarringContents(content);
}

void Main_Manager::Warring_Pop_Off() {
  PopOffSound();
  if (warring_Pop) warring_Pop->Hide();
}

// ---- Other operations ----------------------------------------------------------------------

void Main_Manager::RefreshUserName() {
  for (auto& label : User_Name_UI)
    if (label) label->SetUsername();
}

void Main_Manager::ChangeDeck_Action() {
  if (Ac_ChangeDeck.HasSubscribers()) Ac_ChangeDeck.Raise();
}

void Main_Manager::Emergency_Btn_On() {
  if (Emergency_Btn) Emergency_Btn->SetActive(true);
}
void Main_Manager::Emergency_Btn_Off() {
  if (Emergency_Btn) Emergency_Btn->SetActive(false);
}

void Main_Manager::MainBottom_On() {
  if (MainBottom) MainBottom->SetActive(true);
}
void Main_Manager::MainBottom_Off() {
  if (MainBottom) MainBottom->SetActive(false);
}

// Only plays the flight of the pieces; nothing is credited to the player here. A negative count
// means there is nothing to show and is left untouched.
void Main_Manager::CheckSoulPiece() {
  Data_Manager* data = Data_Manager::inst.Get();
  if (!data || data->Get_SoulPiece_Cnt < 0) return;
  if (Bezier_Controller* fly = Bezier_Controller::inst.Get())
    fly->Start_PopBezier(kSoulPieceIcon, kSoulPieceStart, kSoulPieceEnd, data->Get_SoulPiece_Cnt,
                         kSoulPieceDelay);
  // Cleared after the count has been handed over, so the next lobby start does not play the same
  // pieces again.
  data->Get_SoulPiece_Cnt = 0;
}

void Main_Manager::Link_Store() {
  const std::string& link = OnlineSettings().store_page;
  if (!link.empty()) platform::Device::Instance().OpenURL(link);
}

void Main_Manager::Quit_App() {
  platform::Device::Instance().Quit(world());
}

// ---- Notification flags --------------------------------------------------------------------

bool Main_Manager::InitCard_Noti() {
  // The preference decides: whatever the member held is overwritten.
  Card_Noti = Prefs().GetBool("Card_Noti");
  return Card_Noti;
}

void Main_Manager::Card_Noti_On() {
  Card_Noti = true;
  Prefs().SetBool("Card_Noti", true);
}

void Main_Manager::Card_Noti_Off() {
  Card_Noti = false;
  Prefs().SetBool("Card_Noti", false);
}

// Clears the stored flag as well as the dot; hiding the dot alone would let the next
// CheckNotice_Deck show it again.
void Main_Manager::Notice_Deck_Off() {
  Card_Noti_Off();
  if (Noti_Deck) Noti_Deck->SetActive(false);
}

void Main_Manager::CheckNotice_Deck() {
  const bool on = InitCard_Noti();
  if (Noti_Deck) Noti_Deck->SetActive(on);
}

// Raises the Deck flag when the card at idx is still at level 0 or can be upgraded with count
// copies. It never lowers the flag, and the dot itself changes only at the next CheckNotice_Deck.
void Main_Manager::ChecCard_Noti(int idx, int count) {
  if (count == 0) return;
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player || idx < 0 || idx >= static_cast<int>(player->UserCard.size())) return;
  if (player->UserCard[static_cast<size_t>(idx)].Level == 0 || player->isUpgradeCard(idx, count))
    Card_Noti_On();
}

// Loads rather than stores: the four members are filled from "Daily_Noti0" to "Daily_Noti3".
void Main_Manager::SetDaily_Mission() {
  for (size_t n = 0; n < Daily_Mission_Noti.size(); ++n)
    Daily_Mission_Noti[n] = Prefs().GetBool("Daily_Noti" + std::to_string(n));
}

// Reads the preference anew at each call and updates the member with it; a number outside 0 to 3
// gives false.
bool Main_Manager::GetDaily_Mission_Noti(int num) {
  if (num < 0 || num >= static_cast<int>(Daily_Mission_Noti.size())) return false;
  Daily_Mission_Noti[static_cast<size_t>(num)] =
      Prefs().GetBool("Daily_Noti" + std::to_string(num));
  return Daily_Mission_Noti[static_cast<size_t>(num)];
}

void Main_Manager::SetDaily_Mission_NotiState(int num, bool state) {
  if (num < 0 || num >= static_cast<int>(Daily_Mission_Noti.size())) return;
  Daily_Mission_Noti[static_cast<size_t>(num)] = state;
  Prefs().SetBool("Daily_Noti" + std::to_string(num), state);
}

// Goes through the setter so that the preferences are cleared too; otherwise the next read would
// bring the old flags back.
void Main_Manager::InitDaily_Mission_Noti() {
  for (size_t n = 0; n < Daily_Mission_Noti.size(); ++n)
    SetDaily_Mission_NotiState(static_cast<int>(n), false);
}

bool Main_Manager::GetEmergency_Noti() {
  Emergency_Noti = Prefs().GetBool("Emergency_Noti");
  return Emergency_Noti;
}

void Main_Manager::SetEmergency_Noti_State(bool state) {
  Emergency_Noti = state;
  Prefs().SetBool("Emergency_Noti", state);
}

// ---- Part flags ----------------------------------------------------------------------------

void Main_Manager::LoadPartFlags() {
  for (int part = 1; part <= kParts; ++part) {
    // Parts count from 1 and the arrays from 0: part 3 fills index 2 from "part3_Open",
    // "part3_Noti" and "part3_Popup".
    const auto i = static_cast<size_t>(part - 1);
    part_Open[i] = Prefs().GetBool(PartKey(part, "Open"));
    part_Noti[i] = Prefs().GetBool(PartKey(part, "Noti"));
    part_Popup[i] = Prefs().GetBool(PartKey(part, "Popup"));
  }
}

void Main_Manager::SetPartOpenData(bool open) {
  const Player_Manager* player = Player_Manager::inst.Get();
  // Without a player the part becomes 0, which the range test below rejects, so nothing is
  // written.
  const int part = player ? player->SelectPart : 0;
  if (part < 1 || part > kParts) return;
  part_Open[static_cast<size_t>(part - 1)] = open;
  Prefs().SetBool(PartKey(part, "Open"), open);
}

void Main_Manager::SetPartPopup(bool open) {
  const Player_Manager* player = Player_Manager::inst.Get();
  const int part = player ? player->SelectPart : 0;
  if (part < 1 || part > kParts) return;
  part_Popup[static_cast<size_t>(part - 1)] = open;
  Prefs().SetBool(PartKey(part, "Popup"), open);
}

// Takes the part from the caller, unlike the two setters above, so a part other than the selected
// one can be marked.
void Main_Manager::SetPartNotiData(int part, bool noti) {
  if (part < 1 || part > kParts) return;
  part_Noti[static_cast<size_t>(part - 1)] = noti;
  Prefs().SetBool(PartKey(part, "Noti"), noti);
}

// ---- Title theme -----------------------------------------------------------------------------

namespace {

void Tint(engine::Object* object, engine::Color color) {
  if (!object) return;
  if (auto* image = object->GetComponent<engine::Image>()) image->SetColor(color);
}

// An empty sprite name keeps the current picture, so a theme may leave a sprite out.
void Picture(engine::Object* object, const std::string& sprite) {
  engine::TextureStore* store = engine::TextureStore::Instance();
  if (!object || !store || sprite.empty()) return;
  if (auto* image = object->GetComponent<engine::Image>()) image->SetSprite(store->Get(sprite));
}

}  // namespace

void Main_Manager::ChangeTitleTheme(int partNum) {
  // Parts 1 to 4 use their own theme and any other number uses the fifth: 2 reads index 1, while 0
  // and 7 both read index 4. The index therefore stays inside PartThemes for every input.
  const int part = partNum >= 1 && partNum <= 4 ? partNum : kParts;
  const Part_Theme& theme = PartThemes[static_cast<size_t>(part - 1)];
  if (Title) Tint(Title->part_bubble.Get(), theme.bubbleColor);
  Tint(Special_Bubble.Get(), theme.bubbleColor);
  Tint(Bg_Under_Shadow.Get(), theme.BgShadow);
  for (auto& button : Bottom_Bttns) Picture(button.Get(), theme.sprites[1]);
  for (auto& button : Bottom_Select_Bttns) Picture(button.Get(), theme.sprites[2]);
  Picture(Star_Achive_Img.Get(), theme.sprites[0]);
  Tint(Bg_Back.Get(), theme.BgColor[0]);
  Tint(Bg_Back_Smoke.Get(), theme.BgColor[1]);
  Tint(Bg_Gost.Get(), theme.BgGostColor);
}
