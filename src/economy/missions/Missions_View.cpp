#include "economy/missions/Missions_View.h"

#include <array>
#include <string>

#include "economy/achievements/Stage_Achive.h"
#include "economy/achievements/Star_Item.h"
#include "economy/missions/DayilyMission_Pop.h"
#include "economy/missions/Dayily_Missions.h"
#include "economy/missions/EmergencyOneMore_Pop.h"
#include "economy/missions/EmergencyOpen.h"
#include "economy/missions/Emergency_Pop.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Theme.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/LanguageManager.h"
#include "lobby/Lobby_ViewParts.h"
#include "lobby/Main_Manager.h"
#include "lobby/PopUp_Back.h"

namespace {

namespace theme = engine::theme;
using engine::Object;
using engine::kit::ButtonStyle;
using namespace lobby_view;

constexpr float kRowHeight = 250.0f;
constexpr float kSlotSize = 104.0f;
// A mission row's reward tile and claim button, by their centres and heights in the row.
constexpr float kTileY = 48.0f;
constexpr float kTileHeight = 122.0f;
constexpr float kClaimY = -62.0f;
constexpr float kClaimHeight = 80.0f;
constexpr float kGaugeWidth = 770.0f;
// A star reward's amount under its circle; the track's milestones stand 110 apart.
constexpr glm::vec2 kCountSize{108.0f, 44.0f};
constexpr float kCountGap = 14.0f;
constexpr float kSirenRock = 9.0f;  // degrees either way

Object& Node(Object& parent, const char* name, glm::vec2 at, glm::vec2 size) {
  Object& o = parent.world().CreateObject(name, &parent);
  o.AddComponent<engine::RectTransform>().At(at).Size(size);
  return o;
}

engine::kit::PopupParts Frame(Object& canvas, glm::vec2 size, const char* title) {
  engine::kit::PopupParts parts = engine::kit::MakePopup(canvas, size, Tr(title));
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(parts.title);
  parts.popup.object().AddComponent<PopUp_Back>();
  return parts;
}

// A label filled later, in the current language's face.
engine::Text& FilledLabel(Object& parent, glm::vec2 at, glm::vec2 size,
                          const engine::kit::LabelOptions& options) {
  engine::Text& text = engine::kit::Label(parent, at, size, "", options);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(text);
  return text;
}

engine::kit::LabelOptions Left(float size, bool wrap = false) {
  engine::kit::LabelOptions options = OnPanel(size, wrap);
  options.align = engine::TextAlign::kStart;
  return options;
}

// A cover over a button: a rounded shade with a word on it. The shade is opaque, so the button's
// own word never shows through; the word takes up to two lines, clear of the rounded rim, or
// the part of the cover that `word_at` and `word_size` give when a picture shares it.
constexpr glm::vec2 kCoverRim{36.0f, 20.0f};
Object& Cover(Object& parent, glm::vec2 at, glm::vec2 size, const char* key,
              glm::vec2 word_at = {0.0f, 0.0f}, glm::vec2 word_size = {0.0f, 0.0f}) {
  engine::Image& shade = engine::kit::Panel(parent, at, size);
  shade.SetColor(engine::Color{0.55f, 0.5f, 0.6f, 1.0f});
  shade.SetRaycastTarget(true);  // swallows the press
  engine::kit::LabelOptions options;
  options.size = theme::kCaption;
  options.wrap = true;
  const glm::vec2 box = word_size.x > 0.0f ? word_size : size - kCoverRim;
  Caption(shade.object(), word_at, box, key, options);
  return shade.object();
}

// ---- Daily missions ------------------------------------------------------------------------

Dayily_Missions& MissionRow(Object& frame, int index, float y) {
  engine::Image& panel = engine::kit::Panel(frame, {0.0f, y}, {860.0f, kRowHeight - 20.0f});
  Object& box = panel.object();
  auto& row = box.AddComponent<Dayily_Missions>();
  row.Index = index;
  row.Tx_Title = &FilledLabel(box, {-150.0f, 70.0f}, {480.0f, 54.0f}, Left(theme::kBody));
  row.Tx_TopicContents =
      &FilledLabel(box, {-150.0f, 18.0f}, {480.0f, 44.0f}, Left(theme::kCaption));
  row.Tx_TopicContents->SetColor(theme::kTextDark);
  engine::kit::BarParts bar = engine::kit::ProgressBar(box, {-150.0f, -50.0f}, {480.0f, 44.0f}, 0);
  row.Gage_Track = &bar.object;
  row.Gage_Bar = &bar.fill;
  engine::kit::LabelOptions gauge;
  gauge.size = theme::kCaption;
  row.Tx_GageCount = &engine::kit::Label(bar.object, {0.0f, 2.0f}, {460.0f, 40.0f}, "", gauge);

  // The reward in its own tile, the claim button under it with a gap between them. The icon
  // sits in the tile's upper part and the count in its lower part, both inside the tray's rim.
  engine::Image& tile =
      Picture(box, "Reward_Tile", "lobby/tray", {250.0f, kTileY}, {150.0f, kTileHeight});
  tile.SetType(engine::Image::Type::kSliced);
  row.Reward_Icon =
      &Picture(tile.object(), "Reward_Icon", "battle/hud/coin", {0.0f, 20.0f}, {62.0f, 62.0f});
  engine::kit::LabelOptions amount;
  amount.size = theme::kCaption;
  row.Tx_RewardCount =
      &engine::kit::Label(tile.object(), {0.0f, -32.0f}, {132.0f, 38.0f}, "", amount);
  auto claim = TextButton(box, ButtonStyle::kPrimary, {250.0f, kClaimY}, {210.0f, kClaimHeight},
                          "Dayily_Mission_Claim");
  const engine::Handle<Dayily_Missions> handle(&row);
  claim.button.on_click = [handle] {
    if (Dayily_Missions* r = handle.Get()) r->GetReward();
  };
  // Its two-line word needs a little more height than the button has.
  row.Reward_Hide =
      &Cover(box, {250.0f, kClaimY}, {214.0f, kClaimHeight + 8.0f}, "Emergency_Not_Yet");
  // Over the whole of the tile and the button, inside the row's rim: the tick above, the word
  // below it.
  const float claimed_top = kTileY + kTileHeight / 2.0f + 2.0f;
  const float claimed_bottom = kClaimY - (kClaimHeight + 8.0f) / 2.0f - 2.0f;
  Object& claimed = Cover(box, {250.0f, (claimed_top + claimed_bottom) / 2.0f},
                          {220.0f, claimed_top - claimed_bottom}, "Dayily_Mission_Claimed",
                          {0.0f, -50.0f}, {190.0f, 76.0f});
  Picture(claimed, "Check", "lobby/check", {0.0f, 44.0f}, {80.0f, 80.0f});
  row.RewardGet_Hide = &claimed;
  if (index == 4) {
    // The VIP lock covers the whole row.
    Object& lock =
        Cover(box, {0.0f, 0.0f}, {860.0f, kRowHeight - 20.0f}, "Dayily_Mission_Vip_Lock");
    Picture(lock, "Lock", "lobby/map/lock", {0.0f, 60.0f}, {80.0f, 80.0f});
    row.Hide = &lock;
  }
  return row;
}

void DailyMissions(Object& canvas, Main_Manager& hub) {
  engine::kit::PopupParts parts = Frame(canvas, {940.0f, 1260.0f}, "Dayily_Mission_Title");
  auto& pop = parts.popup.object().AddComponent<DayilyMission_Pop>();
  parts.close.button.on_click = [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->DayilyMission_Pop_Off();
  };
  Caption(parts.frame, {0.0f, 470.0f}, {800.0f, 50.0f}, "Dayily_Mission_Reset",
          OnPanel(theme::kCaption));
  for (int i = 0; i < 4; ++i)
    pop.Missions.emplace_back(
        &MissionRow(parts.frame, i + 1, 300.0f - static_cast<float>(i) * kRowHeight));
  hub.PopUp_List[lobby_popup::kDayilyMission] = &parts.popup.object();
}

// ---- Emergency call ------------------------------------------------------------------------

void Emergency(Object& canvas, Main_Manager& hub) {
  engine::kit::PopupParts parts = Frame(canvas, {920.0f, 1300.0f}, "Emergency_Title");
  auto& pop = parts.popup.object().AddComponent<Emergency_Pop>();
  const engine::Handle<Emergency_Pop> handle(&pop);
  parts.close.button.on_click = [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->Emergency_Pop_Off();
  };
  Object& f = parts.frame;

  // The time left in this half of the day, on a dark pill.
  engine::Image& clock =
      Picture(f, "Timer", "lobby/currency_pill", {0.0f, 465.0f}, {560.0f, 80.0f});
  clock.SetType(engine::Image::Type::kSliced);
  Caption(clock.object(), {-130.0f, 2.0f}, {260.0f, 50.0f}, "Emergency_Time_Left", [] {
    engine::kit::LabelOptions o;
    o.size = theme::kCaption;
    return o;
  }());
  engine::kit::LabelOptions timer;
  timer.size = theme::kBody;
  pop.Tx_Timer = &engine::kit::Label(clock.object(), {130.0f, 2.0f}, {260.0f, 56.0f}, "", timer);

  // The task: the card, its call and the stage.
  engine::Image& task = engine::kit::Panel(f, {0.0f, 170.0f}, {840.0f, 480.0f});
  Object& t = task.object();
  Picture(t, "Siren", "lobby/siren", {-330.0f, 170.0f}, {90.0f, 90.0f});
  pop.Tx_Topic_Name = &FilledLabel(t, {40.0f, 170.0f}, {640.0f, 70.0f}, Left(theme::kTitle * 0.8f));
  pop.Tx_Topic_Contents =
      &FilledLabel(t, {40.0f, 60.0f}, {640.0f, 130.0f}, Left(theme::kCaption, true));
  engine::Image& frame =
      Picture(t, "Card_Frame", "lobby/map/card_frame", {-290.0f, -90.0f}, {190.0f, 230.0f});
  pop.Topic_Card = &Picture(frame.object(), "Topic_Card", "battle/hud/card_face", {0.0f, 0.0f},
                            {160.0f, 200.0f});
  pop.Tx_Type_Contents = &FilledLabel(t, {90.0f, -40.0f}, {540.0f, 60.0f}, Left(theme::kBody));
  Caption(t, {90.0f, -100.0f}, {540.0f, 44.0f}, "Emergency_Task", Left(theme::kCaption));
  pop.Tx_TargetStage = &FilledLabel(t, {90.0f, -160.0f}, {540.0f, 56.0f}, Left(theme::kBody));
  // The danger red, deepened so that it reads on the cream card.
  pop.Tx_TargetStage->SetColor(theme::Hex(0xB23A33));

  // Progress and the reward.
  engine::kit::BarParts bar = engine::kit::ProgressBar(f, {-120.0f, -150.0f}, {560.0f, 54.0f}, 0);
  pop.Gage_Track = &bar.object;
  pop.Im_Gage = &bar.fill;
  engine::kit::LabelOptions gauge;
  gauge.size = theme::kCaption;
  pop.Tx_Gage = &engine::kit::Label(bar.object, {0.0f, 2.0f}, {520.0f, 44.0f}, "", gauge);
  Caption(f, {300.0f, -125.0f}, {200.0f, 44.0f}, "Emergency_Reward", OnPanel(theme::kCaption));
  pop.Reward_Card =
      &Picture(f, "Reward_Card", "boxes/cover_grade_0", {300.0f, -260.0f}, {150.0f, 190.0f});
  engine::kit::LabelOptions count;
  count.size = theme::kBody;
  pop.Tx_RewardCnt =
      &engine::kit::Label(pop.Reward_Card->object(), {0.0f, -80.0f}, {150.0f, 56.0f}, "", count);

  // Claim, its covers, and the paid re-roll.
  auto claim =
      TextButton(f, ButtonStyle::kPrimary, {-120.0f, -300.0f}, {420.0f, 120.0f}, "Emergency_Claim");
  claim.button.on_click = [handle] {
    if (Emergency_Pop* p = handle.Get()) p->GetReward();
  };
  pop.Hide_Reward = &Cover(f, {-120.0f, -300.0f}, {424.0f, 124.0f}, "Emergency_Not_Yet");
  // The tick at the left, the word in the rest.
  Object& done = Cover(f, {-120.0f, -300.0f}, {424.0f, 124.0f}, "Emergency_Done", {40.0f, 0.0f},
                       {290.0f, 104.0f});
  Picture(done, "Check", "lobby/check", {-160.0f, 0.0f}, {80.0f, 80.0f});
  pop.Clear = &done;
  auto more = TextButton(f, ButtonStyle::kSecondary, {0.0f, -490.0f}, {520.0f, 120.0f},
                         "Emergency_OneMore");
  Picture(more.object, "Gem", "battle/hud/gem", {-215.0f, 0.0f}, {64.0f, 64.0f});
  engine::kit::LabelOptions price;
  price.size = theme::kCaption;
  engine::kit::Label(more.object, {205.0f, 0.0f}, {90.0f, 44.0f}, "150", price);
  more.button.on_click = [handle] {
    if (Emergency_Pop* p = handle.Get()) p->RefreshEmergency();
  };
  hub.PopUp_List[lobby_popup::kEmergency] = &parts.popup.object();
}

void EmergencyOneMore(Object& canvas, Main_Manager& hub) {
  engine::kit::PopupParts parts = Frame(canvas, {820.0f, 600.0f}, "EmergencyOneMore_Title");
  auto& pop = parts.popup.object().AddComponent<EmergencyOneMore_Pop>();
  const engine::Handle<EmergencyOneMore_Pop> handle(&pop);
  parts.close.button.on_click = [handle] {
    if (EmergencyOneMore_Pop* p = handle.Get()) p->OnExit();
  };
  Picture(parts.frame, "Gem", "battle/hud/gem", {0.0f, 140.0f}, {110.0f, 110.0f});
  Caption(parts.frame, {0.0f, 0.0f}, {700.0f, 140.0f}, "EmergencyOneMore_Msg",
          OnPanel(theme::kBody, true));
  auto no = TextButton(parts.frame, ButtonStyle::kSecondary, {-180.0f, -190.0f}, {320.0f, 120.0f},
                       "Cancel_Button");
  no.button.on_click = [handle] {
    if (EmergencyOneMore_Pop* p = handle.Get()) p->OnExit();
  };
  auto yes = TextButton(parts.frame, ButtonStyle::kPrimary, {180.0f, -190.0f}, {320.0f, 120.0f},
                        "Confirm_Button");
  yes.button.on_click = [handle] {
    if (EmergencyOneMore_Pop* p = handle.Get()) p->OnSelect();
  };
  hub.PopUp_List[lobby_popup::kEmergencyOneMore] = &parts.popup.object();
}

// ---- Star track ----------------------------------------------------------------------------

Star_Item& Slot(Object& parent, int index, bool vip, float x, float y) {
  auto slot = engine::kit::MakeButton(parent, ButtonStyle::kIcon, {x, y}, {kSlotSize, kSlotSize});
  auto& item = slot.object.AddComponent<Star_Item>();
  item.Index = index;
  item.VIP = vip;
  item.Item_Bttn = &slot.button;
  item.IconImage = &slot.image;
  item.Icon = &Picture(slot.object, "Icon", "battle/hud/coin", {0.0f, 6.0f}, {70.0f, 70.0f});
  // Dark on the cream panel under the circle, a clear gap below its rim and no wider than the
  // milestone pitch, so neighbouring amounts never touch.
  item.Tx_Count =
      &engine::kit::Label(slot.object, {0.0f, -kSlotSize / 2.0f - kCountGap - kCountSize.y / 2.0f},
                          kCountSize, "", OnPanel(theme::kBody));
  engine::Image& ready =
      Picture(slot.object, "GetIcon", "lobby/red_dot", {40.0f, 40.0f}, {34.0f, 34.0f});
  // The ready marker breathes so that a waiting reward catches the eye.
  engine::tween::Scale(ready.object(), 1.25f, 0.6f)
      .SetEase(engine::tween::Ease::kInOutSine)
      .SetLoops(-1, engine::tween::LoopType::kYoyo);
  item.GetIcon = &ready.object();
  item.Check = &Picture(slot.object, "Check", "lobby/check", {0.0f, 0.0f}, {64.0f, 64.0f}).object();
  item.Check->SetActive(false);
  const engine::Handle<Star_Item> handle(&item);
  slot.button.on_click = [handle] {
    if (Star_Item* s = handle.Get()) s->GetItem();
  };
  return item;
}

// The stars a milestone needs, under the gauge at the milestone's place: a small star and the
// number.
void StarNeed(Object& parent, int milestone, float x, float y) {
  const std::string name = "Star_Need_" + std::to_string(milestone);
  Object& need = Node(parent, name.c_str(), {x, y}, {100.0f, 40.0f});
  Picture(need, "Star", "battle/hud/star", {-26.0f, 0.0f}, {34.0f, 34.0f});
  engine::kit::Label(need, {16.0f, 0.0f}, {56.0f, 40.0f},
                     std::to_string(Stage_Achive::kStarsPerMilestone * (milestone + 1)),
                     OnPanel(theme::kCaption));
}

void StarTrack(Object& canvas, Main_Manager& hub) {
  engine::kit::PopupParts parts = Frame(canvas, {980.0f, 1000.0f}, "Star_Achive_Title");
  parts.close.button.on_click = [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->StarAchive_Pop_Off();
  };
  Object& f = parts.frame;
  auto& track = f.AddComponent<Stage_Achive>();
  Caption(f, {0.0f, 340.0f}, {860.0f, 44.0f}, "Star_Achive_Hint", OnPanel(theme::kCaption));

  // The part's stars.
  engine::Image& pill = Picture(f, "Stars", "lobby/currency_pill", {0.0f, 262.0f}, {240.0f, 76.0f});
  pill.SetType(engine::Image::Type::kSliced);
  Picture(pill.object(), "Star", "battle/hud/star", {-90.0f, 4.0f}, {70.0f, 70.0f});
  engine::kit::LabelOptions total;
  total.size = theme::kBody;
  track.Tx_TotalStar =
      &engine::kit::Label(pill.object(), {30.0f, 2.0f}, {150.0f, 56.0f}, "", total);

  // Two rows of slots sit above and below the gauge, each over its milestone, with their amounts
  // under them; the stars each milestone needs stand under the gauge, clear of the riding star.
  const float gauge_y = 0.0f;
  const float free_y = gauge_y + 156.0f, vip_y = gauge_y - 150.0f, need_y = gauge_y - 62.0f;
  Caption(f, {-405.0f, free_y}, {130.0f, 40.0f}, "Star_Achive_Normal", OnPanel(theme::kCaption));
  Caption(f, {-405.0f, vip_y}, {130.0f, 40.0f}, "Star_Achive_VIP", OnPanel(theme::kCaption));
  engine::kit::BarParts bar =
      engine::kit::ProgressBar(f, {0.0f, gauge_y}, {kGaugeWidth, 46.0f}, 0.0f);
  bar.object.AddComponent<engine::RectMask>();
  track.Star_Gage = &bar.object;
  track.Star_Gage_Fill = &bar.fill;
  Object& light = Node(bar.object, "Star_Light", {-90.0f, 0.0f}, {70.0f, 46.0f});
  light.GetComponent<engine::RectTransform>()->Anchor({0.0f, 0.5f});
  light.AddComponent<engine::Image>().SetSprite(
      engine::TextureStore::Instance() ? engine::TextureStore::Instance()->Get("lobby/star_light")
                                       : engine::Sprite{});
  track.Star_Light = &light;
  track.Interval = kGaugeWidth / float(Stage_Achive::kMaxStars);
  track.offset = -kGaugeWidth / 2.0f;
  track.StarIconPos = {track.offset, gauge_y, 0.0f};
  for (int i = 0; i < Stage_Achive::kMilestones; ++i) {
    const float x =
        track.offset + track.Interval * float(Stage_Achive::kStarsPerMilestone * (i + 1));
    track.Item_Normal_Achive.emplace_back(&Slot(f, i, false, x, free_y));
    track.Item_VIP_Achive.emplace_back(&Slot(f, i, true, x, vip_y));
    StarNeed(f, i, x, need_y);
  }
  // Drawn last, so it rides over the slots' edges.
  track.Star_Icon =
      &Picture(f, "Star_Icon", "battle/hud/star", {track.offset, gauge_y}, {76.0f, 76.0f}).object();

  auto vvip = TextButton(f, ButtonStyle::kPrimary, {0.0f, -372.0f}, {420.0f, 120.0f},
                         "Star_Achive_Get_VVIP");
  vvip.object.SetName("Star_Achive_Get_VVIP");
  const engine::Handle<Stage_Achive> handle(&track);
  vvip.button.on_click = [handle] {
    if (Stage_Achive* s = handle.Get()) s->VIPButton();
  };
  track.LoadTables();
  hub.Star_Achive = &track;
  hub.StarAchive_Pop = &parts.popup.object();
}

// The arrival of a new call: a dim with turning rays and a strip of sirens with the news.
void Arrival(Object& canvas, Main_Manager& hub) {
  Object& root = engine::kit::Stretched(canvas, "EmergencyOpen");
  auto& open = root.AddComponent<EmergencyOpen>();
  open.baseRectTransform = root.GetComponent<engine::RectTransform>();
  Object& dim = engine::kit::Stretched(root, "Bg");
  auto& shade = dim.AddComponent<engine::Image>();
  shade.SetRaycastTarget(true);
  open.bg = &shade;
  engine::Image& rays = Picture(dim, "Rays", "lobby/map/rays", {0.0f, 60.0f}, {1100.0f, 1100.0f});
  rays.SetColor(engine::Color{1.0f, 0.45f, 0.45f, 0.4f});
  open.rotateBG = &rays.object();
  Object& strip = Node(dim, "Icons", {0.0f, 60.0f}, {1080.0f, 300.0f});
  engine::Image& band =
      Picture(strip, "Band", "battle/hud/ribbon", {0.0f, 0.0f}, {1000.0f, 220.0f});
  band.SetType(engine::Image::Type::kSliced);
  band.SetColor(theme::kDanger);
  for (const float x : {-400.0f, 400.0f})
    Picture(strip, "Siren", "lobby/siren", {x, 10.0f}, {150.0f, 150.0f});
  engine::kit::LabelOptions news;
  news.size = theme::kTitle;
  news.wrap = true;
  Caption(strip, {0.0f, 10.0f}, {600.0f, 150.0f}, "EmergencyOpen_Msg", news);
  open.icons = &strip;
  open.emergencyButton = hub.Emergency_Btn;
  // The set-up ran when the component was added, before its parts were given.
  shade.SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
  dim.SetActive(false);
}

// The side buttons' distance from the page's middle.
constexpr float kSideX = 440.0f;

// A round button with a picture and a caption under it.
engine::kit::ButtonParts SideButton(Object& page, glm::vec2 at, const char* art, const char* key,
                                    Object** glyph = nullptr) {
  auto button = engine::kit::MakeButton(page, ButtonStyle::kIcon, at, {120.0f, 120.0f});
  button.object.SetName(key);
  engine::Image& picture = Picture(button.object, "Glyph", art, {0.0f, 4.0f}, {86.0f, 86.0f});
  if (glyph) *glyph = &picture.object();
  // The caption keeps clear of the screen's edge: a long one takes two lines under the button,
  // at the size of the tab bar's captions, at which a single word fits on its line.
  engine::kit::LabelOptions caption;
  caption.size = theme::kCaption * 0.9f;
  caption.wrap = true;
  Caption(button.object, {0.0f, -102.0f}, {164.0f, 82.0f}, key, caption);
  return button;
}

}  // namespace

void BuildMissionPopups(Object& canvas, Main_Manager& hub) {
  DailyMissions(canvas, hub);
  Emergency(canvas, hub);
  EmergencyOneMore(canvas, hub);
  StarTrack(canvas, hub);
  Arrival(canvas, hub);
}

void BuildMissionButtons(Object& page, Main_Manager& hub) {
  auto missions = SideButton(page, {-kSideX, 140.0f}, "lobby/mission", "Dayily_Mission_Button");
  missions.button.on_click = [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->DayilyMission_Pop_On();
  };
  hub.Noti_DailyMission = &RedDot(missions.object, {44.0f, 44.0f});

  auto stars = SideButton(page, {-kSideX, -80.0f}, "battle/hud/star", "Star_Achive_Title");
  stars.button.on_click = [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->StarAchive_Pop_On();
  };

  Object* siren = nullptr;
  auto emergency = SideButton(page, {kSideX, 140.0f}, "lobby/siren", "Emergency_Button", &siren);
  // The siren rocks on its base while a call stands.
  siren->SetLocalRotation(-kSirenRock);
  engine::tween::LocalRotate(*siren, kSirenRock, 0.45f)
      .SetEase(engine::tween::Ease::kInOutSine)
      .SetLoops(-1, engine::tween::LoopType::kYoyo);
  emergency.button.on_click = [] {
    if (Main_Manager* h = Main_Manager::inst.Get()) h->Emergency_Pop_On();
  };
  hub.Noti_Emergency = &RedDot(emergency.object, {44.0f, 44.0f});
  hub.Emergency_Btn = &emergency.object;
  emergency.object.SetActive(false);  // until stage 1-3 holds a star
}
