// The screen of the tutorial scene: the top strip, the popups, the lesson overlay (with the
// dark layer and the drag hand in the field) and the intro comic.
#include "battle/board/Info_Panel.h"
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Hud_Parts.h"
#include "battle/flow/Ingame_Soul.h"
#include "battle/flow/Lose_Pop.h"
#include "battle/flow/Reward_Pop.h"
#include "battle/flow/StartBuff.h"
#include "battle/flow/WaveCount.h"
#include "battle/flow/WavePanel_Pop.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "tutorial/TutorialCutScene.h"
#include "tutorial/TutorialCutScenePopup.h"
#include "tutorial/TutorialDataManager.h"
#include "tutorial/TutorialDim.h"
#include "tutorial/TutorialHighlight.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialQuast_Manager.h"
#include "tutorial/TutorialQuest.h"
#include "tutorial/TutorialRandom_Buff.h"
#include "tutorial/TutorialUIPopup.h"
#include "tutorial/TutorialWin_Pop.h"
#include "tutorial/TutorialWorldBack.h"
#include "tutorial/Tutorial_Scene_Parts.h"

namespace theme = engine::theme;
namespace kit = engine::kit;
using engine::Object;

namespace {

constexpr int kPopupCanvasOrder = 10;
constexpr int kOverlayCanvasOrder = 20;
constexpr int kComicCanvasOrder = 30;
// Seconds the intro comic holds each beat before the next picture comes in.
constexpr float kComicBeatSeconds = 3.5f;

// Canvas pixels from the centre, matching the battle HUD's layout.
constexpr glm::vec2 kBarAt{0.0f, 880.0f};
constexpr glm::vec2 kBarSize{1050.0f, 136.0f};
constexpr glm::vec2 kSoulsAt{-90.0f, 0.0f};
constexpr glm::vec2 kBadgeAt{130.0f, 0.0f};
constexpr glm::vec2 kSummonAt{0.0f, -600.0f};
constexpr glm::vec2 kSummonSize{250.0f, 250.0f};
constexpr float kBarY = -830.0f;
constexpr float kBarStep = 208.0f;
constexpr glm::vec2 kPowerSize{180.0f, 200.0f};
// The dim ends above the quest card and the summon button, so the bottom strip stays in reach
// and its covers decide what may be pressed; its last kDimFade canvas pixels fade out.
constexpr float kDimBottom = -368.0f;
constexpr float kDimFade = 90.0f;
constexpr glm::vec2 kTextAt{0.0f, 585.0f};
constexpr glm::vec2 kTextSize{980.0f, 230.0f};
constexpr glm::vec2 kArrowSize{110.0f, 130.0f};
// The steps' "next", right of the keep and above the row of quest rewards.
constexpr glm::vec2 kNextAt{330.0f, -330.0f};
constexpr engine::Color kDim = theme::Hex(0x0E0A1C, 0.5f);
// "Tap to go on" under an explanation: a warm ink that still reads on the cream box.
constexpr engine::Color kTapCueInk = theme::Hex(0x8A4B12);
// The lesson's copy of the quest card over the dim, between the explanation and the board's
// middle.
constexpr glm::vec2 kQuestCopyAt{0.0f, 190.0f};
constexpr glm::vec2 kQuestCopySize{720.0f, 420.0f};
// The dark layer over the board, in world units: larger than any window shows.
constexpr glm::vec3 kDarkScale{14.0f, 26.0f, 1.0f};

Object& Canvas(engine::World& world, const char* name, int order) {
  Object& canvas = world.CreateObject(name);
  engine::Canvas::Add(canvas, order);
  return canvas;
}

kit::LabelOptions PanelText(float size) {
  kit::LabelOptions options;
  options.size = size;
  options.color = theme::kTextDark;
  options.outline = false;
  options.wrap = true;
  return options;
}

// A bouncing arrow at `at`, pointing at `rotation` degrees (0: down).
Object& Arrow(Object& parent, const char* name, glm::vec2 at, float rotation) {
  engine::Image& art = hud::Picture(parent, name, "tutorial/arrow", at, kArrowSize);
  Object& arrow = art.object();
  arrow.SetLocalRotation(rotation);
  engine::tween::PunchScale(arrow, glm::vec3(0.12f, 0.12f, 0.0f), 0.8f)
      .SetLoops(-1, engine::tween::LoopType::kRestart);
  return arrow;
}

engine::Button& TextButton(Object& parent, glm::vec2 at, glm::vec2 size, const char* key,
                           kit::ButtonStyle style = kit::ButtonStyle::kPrimary) {
  return kit::MakeButton(parent, style, at, size, hud::Word(key)).button;
}

// A shade over a control the step keeps out of reach, in the control's own shape: a rounded
// square, or a disc over the round summon button.
Object& Cover(Object& parent, glm::vec2 at, glm::vec2 size, bool round = false) {
  engine::Image& cover = round ? hud::Picture(parent, "Cover", "tutorial/cover_round", at, size)
                               : hud::Picture(parent, "Cover", "tutorial/cover", at, size, true);
  cover.SetRaycastTarget(true);  // what lies under a cover takes no press
  return cover.object();
}

}  // namespace

void BuildTutorialQuestPanel(Object& canvas, TutorialManager& director) {
  Quest_Panel_Parts parts = BuildQuestCard(
      canvas, [](Object& o) -> Quast_Manager& { return o.AddComponent<TutorialQuast_Manager>(); });
  auto& quests = static_cast<TutorialQuast_Manager&>(parts.quests);
  quests.Sp_Reward = hud::RewardIcons();
  director.Quest_UI = &parts.root;
}

void BuildTutorialTopBar(Object& canvas, TutorialManager& director) {
  Object& bar = hud::Node(canvas, "Top_UI", kBarAt, kBarSize);
  hud::Picture(bar, "Back", "battle/hud/hud_bar", {}, kBarSize, true);
  Object& wave = hud::Node(bar, "WaveCount", {-360.0f, 0.0f}, {300.0f, 80.0f});
  wave.AddComponent<WaveCount>().Tx_WaveCount =
      &hud::Caption(wave, {}, {300.0f, 80.0f}, theme::kBody);
  Object& souls = hud::Node(bar, "Ingame_Soul", kSoulsAt, {220.0f, 90.0f});
  hud::Picture(souls, "Back", "battle/hud/hud_bar", {}, {220.0f, 86.0f}, true)
      .SetColor(theme::kDuskDeep);
  hud::Picture(souls, "Icon", "battle/units/soul_icon", {-78.0f, 2.0f}, {50.0f, 58.0f});
  souls.AddComponent<Ingame_Soul>().Tx_Soul =
      &hud::Caption(souls, {22.0f, 0.0f}, {150.0f, 70.0f}, theme::kButton);
  // In the top strip the badge's bubble opens below it, on the screen.
  director.Btn_StartBuff = &BuildStartBuffBadge(bar, kBadgeAt, {-140.0f, -200.0f}).object();
  director.Top_UI = &bar;

  Object& countdown = hud::Node(canvas, "Countdown", {0.0f, 120.0f}, {400.0f, 300.0f});
  kit::LabelOptions big;
  big.size = 220.0f;
  big.color = theme::kGold;
  director.Tx_Countdown = &kit::Label(countdown, {}, {400.0f, 300.0f}, "3", big);
  countdown.SetActive(false);
  director.Countdown = &countdown;
}

void BuildTutorialPopups(engine::World& world, TutorialManager& director) {
  Object& canvas = Canvas(world, "Popups", kPopupCanvasOrder);
  director.Popup_List.resize(TutorialManager::kPopReward + 1);
  director.Popup_List[TutorialManager::kPopWave] = &BuildWavePanel(canvas, false).object();
  director.Popup_List[TutorialManager::kPopWaveClear] = &BuildWavePanel(canvas, true).object();

  // The start buff: the lesson's card, with a finger that shows once it may be turned.
  Random_Buff& picker = BuildStartBuffPop(canvas, [](Object& root) -> Random_Buff& {
    return root.AddComponent<TutorialRandom_Buff>();
  });
  auto& lesson_picker = static_cast<TutorialRandom_Buff&>(picker);
  if (Object* back = picker.Card_Back.Get()) {
    engine::Image& finger =
        hud::Picture(*back, "Guide", "tutorial/finger", {90.0f, -120.0f}, {150.0f, 190.0f});
    engine::RectTransform* rect = finger.object().GetComponent<engine::RectTransform>();
    engine::tween::To(
        finger.object(), [rect] { return rect->anchored_position.y; },
        [rect](float y) { rect->anchored_position.y = y; }, -90.0f, 0.6f)
        .SetLoops(-1, engine::tween::LoopType::kYoyo);
    finger.object().SetActive(false);  // until the picker's delay has passed
    lesson_picker.guideGo = &finger.object();
  }
  director.Popup_List[TutorialManager::kPopStartBuff] = &picker.object();

  // The win: three stars and the way to the lobby.
  kit::PopupParts win = kit::MakePopup(canvas, {900.0f, 900.0f}, hud::Word("Tutorial_Clear"));
  win.close.object.SetActive(false);
  auto& win_pop = win.popup.object().AddComponent<TutorialWin_Pop>();
  for (int i = 0; i < 3; ++i) {
    const glm::vec2 at{(static_cast<float>(i) - 1.0f) * 200.0f, i == 1 ? 150.0f : 110.0f};
    hud::Picture(win.frame, "Slot", "battle/hud/star_slot", at, {170.0f, 170.0f});
    win_pop.Starts.emplace_back(
        &hud::Picture(win.frame, "Star", "battle/hud/star", at, {170.0f, 170.0f}).object());
  }
  kit::Label(win.frame, {0.0f, -110.0f}, {780.0f, 170.0f}, hud::Word("Tutorial_Clear_Msg"),
             PanelText(theme::kBody));
  TextButton(win.frame, {0.0f, -320.0f}, {460.0f, 140.0f}, "Tutorial_Exit").on_click = [] {
    if (TutorialManager* d = TutorialManager::Instance.Get()) d->ExitTutorial();
  };
  director.Popup_List[TutorialManager::kPopWin] = &win.popup.object();

  // The loss: how far the lesson got, and the way to the lobby.
  kit::PopupParts lose = kit::MakePopup(canvas, {860.0f, 760.0f}, hud::Word("Tutorial_Lose"));
  lose.close.object.SetActive(false);
  auto& lose_pop = lose.popup.object().AddComponent<Lose_Pop>();
  lose_pop.Tx_Wave =
      &kit::Label(lose.frame, {0.0f, 120.0f}, {700.0f, 90.0f}, "", PanelText(theme::kHeadline));
  lose_pop.Tx_Gold =
      &kit::Label(lose.frame, {0.0f, 0.0f}, {700.0f, 80.0f}, "", PanelText(theme::kBody));
  TextButton(lose.frame, {0.0f, -240.0f}, {460.0f, 140.0f}, "Tutorial_Home").on_click = [] {
    if (TutorialManager* d = TutorialManager::Instance.Get()) d->Scene_Home();
  };
  director.Popup_List[TutorialManager::kPopLose] = &lose.popup.object();
  director.Popup_List[TutorialManager::kPopReward] = &BuildRewardPop(canvas).object();
  for (auto& popup : director.Popup_List)
    if (popup) popup->SetActive(false);
}

void BuildTutorialOverlay(engine::World& world, Object& field, TutorialManager& director) {
  Object& canvas = Canvas(world, "Tutorial_UI", kOverlayCanvasOrder);
  Object& root = kit::Stretched(canvas, "TutorialUIPopup");
  auto& overlay = root.AddComponent<TutorialUIPopup>();
  director.t_ui = &overlay;
  const auto act = [](void (TutorialUIPopup::*op)()) {
    return [op] {
      if (TutorialManager* d = TutorialManager::Instance.Get())
        if (TutorialUIPopup* o = d->t_ui.Get()) (o->*op)();
    };
  };

  // The dark layer and the drag hand live in the field, over the units.
  Object& dark = world.CreateObject("Ingame_Black", &field);
  dark.SetLocalScale(kDarkScale);
  auto& dark_art = dark.AddComponent<engine::SpriteRenderer>();
  dark_art.SetSprite("tutorial/dark");
  dark_art.SetSortingLayer(TutorialHighlight::kLayer);
  dark_art.SetOrder(TutorialHighlight::kDarkOrder);
  overlay.ingameBlack = &dark.AddComponent<TutorialWorldBack>();
  Object& hand = world.CreateObject("Guide_Move", &field);
  auto& hand_art = hand.AddComponent<engine::SpriteRenderer>();
  hand_art.SetSprite("tutorial/hand");
  hand_art.SetSortingLayer(TutorialHighlight::kLayer);
  hand_art.SetOrder(TutorialHighlight::kGlowOrder + 2);
  overlay.guideMove = &hand;
  // The drag's path: a row of dots and the head, laid out by SetGuideActive.
  constexpr int kPathDots = 10;
  Object& path = world.CreateObject("Guide_Path", &field);
  for (int i = 0; i <= kPathDots; ++i) {
    Object& part = world.CreateObject(i < kPathDots ? "Dot" : "Head", &path);
    auto& part_art = part.AddComponent<engine::SpriteRenderer>();
    part_art.SetSprite(i < kPathDots ? "tutorial/path_dot" : "tutorial/path_head");
    part_art.SetSortingLayer(TutorialHighlight::kLayer);
    part_art.SetOrder(TutorialHighlight::kGlowOrder + 3);  // over the hand that follows it
  }
  path.SetActive(false);
  overlay.guideArrow = &path;

  // Covers, under the dim: the top strip, the five power-up buttons, the summon button.
  overlay.topUIHideArr.emplace_back(&Cover(root, kBarAt, kBarSize));
  for (int i = 0; i < TutorialUIPopup::kPowerUpCovers; ++i)
    overlay.bottomHideArr.emplace_back(
        &Cover(root, {(static_cast<float>(i) - 2.0f) * kBarStep, kBarY}, kPowerSize));
  overlay.bottomHideArr.emplace_back(&Cover(root, kSummonAt, kSummonSize, true));

  // The dim: from the top of any window down to the bottom strip, where it fades out above the
  // quest card. Its own image is clear and takes the taps; its pieces draw the shade.
  constexpr float kTall = 4000.0f;
  engine::Image& dim = hud::Node(root, "Bg", {0.0f, kDimBottom + kTall * 0.5f}, {kTall, kTall})
                           .AddComponent<engine::Image>();
  dim.SetColor(theme::Hex(0x000000, 0.0f));
  dim.SetRaycastTarget(true);
  auto& dim_button = dim.object().AddComponent<engine::Button>();
  dim_button.pressed_scale = 1.0f;  // the shade stays put under the finger
  dim_button.on_click = act(&TutorialUIPopup::BgNextStep);
  auto& shade = dim.object().AddComponent<TutorialDim>();
  shade.fade = kDimFade;
  for (auto& piece : shade.pieces) {
    Object& o = hud::Node(dim.object(), "Shade", {}, {});
    o.AddComponent<engine::Image>().SetColor(kDim);
    piece = o.GetComponent<engine::RectTransform>();
  }
  for (auto& edge : shade.edges) {
    engine::Image& art = hud::Picture(dim.object(), "Shade_Edge", "tutorial/dim_edge",
                                      {0.0f, (kDimFade - kTall) * 0.5f}, {kTall, kDimFade}, true);
    art.SetColor(kDim);
    edge = art.object().GetComponent<engine::RectTransform>();
  }
  // The window follows the panel's frame, which swells open from small.
  if (director.Info_Panel) shade.spotlight = director.Info_Panel->Frame;
  overlay.bg = &dim.object();

  // The explanation.
  engine::Image& box = kit::Panel(root, kTextAt, kTextSize);
  box.SetRaycastTarget(false);  // a tap on the explanation is a tap on the dim under it
  overlay.textBox = &box.object();
  overlay.tutorial_Text = &kit::Label(
      box.object(), {0.0f, 0.0f}, kTextSize - glm::vec2(70.0f, 50.0f), "", PanelText(theme::kBody));
  overlay.tutorial_Text->Style().balance = true;  // no explanation ends on one lone word
  kit::LabelOptions cue = PanelText(theme::kCaption);
  cue.color = kTapCueInk;
  cue.wrap = false;
  overlay.tapCue = &kit::Label(box.object(), {0.0f, -kTextSize.y * 0.5f + 18.0f},
                               {kTextSize.x - 120.0f, 56.0f}, hud::Word("Tutorial_Tap"), cue)
                        .object();
  overlay.tapCue->SetName("Tap_Cue");

  // The step pointers.
  overlay.tutorialUI.resize(5);
  overlay.tutorialUI[0] = &Arrow(root, "Point_Buff", kBarAt + kBadgeAt + glm::vec2(0, -150), 180);
  Object& summon_pointer = hud::Node(root, "Point_Summon", {}, {10.0f, 10.0f});
  // From the right: the quest card stands on the button's left.
  Arrow(summon_pointer, "Arrow", kSummonAt + glm::vec2(210.0f, 0.0f), -90.0f);
  TextButton(summon_pointer, kNextAt, {260.0f, 120.0f}, "Tutorial_Next").on_click =
      act(&TutorialUIPopup::NextStepButton);
  overlay.tutorialUI[1] = &summon_pointer;
  overlay.tutorialUI[2] = &Arrow(root, "Point_Souls", kBarAt + kSoulsAt + glm::vec2(0, -150), 180);
  // Above the start buff's card in the power-up bar, the one card the power-up steps free.
  overlay.tutorialUI[3] = &Arrow(
      root, "Point_PowerUp",
      {(static_cast<float>(TutorialDataManager::kStartBuffSlot) - 2.0f) * kBarStep, kBarY + 200.0f},
      0.0f);
  // Down the middle road, the way the first monsters walk to the keep.
  overlay.tutorialUI[4] = &Arrow(root, "Point_Road", {0.0f, 330.0f}, 0.0f);
  Object& all_summons = hud::Node(root, "AllTowerCreate", {}, {10.0f, 10.0f});
  hud::Picture(all_summons, "Finger", "tutorial/finger", kSummonAt + glm::vec2(80.0f, -60.0f),
               {150.0f, 190.0f});
  Arrow(all_summons, "Point_Next", kNextAt + glm::vec2(0.0f, 150.0f), 0.0f).SetActive(false);
  engine::Button& next = TextButton(all_summons, kNextAt, {260.0f, 120.0f}, "Tutorial_Next");
  next.on_click = act(&TutorialUIPopup::CreateTowerStepButton);
  overlay.createStepButton = &next;
  overlay.allTowerCreateGuide = &all_summons;
  overlay.tutorialGuardian = &Arrow(root, "Point_Keep", {0.0f, -250.0f}, 0.0f);

  // The copy of the running quest, while the lesson explains quests.
  engine::Image& card = kit::Panel(root, kQuestCopyAt, kQuestCopySize);
  card.SetRaycastTarget(false);  // a tap on it is a tap on the dim, which moves on
  Object& c = card.object();
  auto& quest = c.AddComponent<TutorialQuest>();
  kit::LabelOptions left = PanelText(theme::kBody);
  left.align = engine::TextAlign::kStart;
  const float inner = kQuestCopySize.x - 80.0f;
  quest.questNameText = &kit::Label(c, {0.0f, 120.0f}, {inner, 120.0f}, "", left);
  engine::Object& track =
      hud::Picture(c, "Bar", "ui/bar_track", {-70.0f, 20.0f}, {inner - 180.0f, 40.0f}, true)
          .object();
  engine::Image& fill = hud::Picture(track, "Fill", "ui/bar_fill", {-(inner - 180.0f) * 0.5f, 0.0f},
                                     {inner - 180.0f, 40.0f}, true);
  fill.object().GetComponent<engine::RectTransform>()->Pivot({0.0f, 0.5f});
  quest.questGaugeAmount = &fill.object();
  quest.questAmountText =
      &hud::Caption(c, {inner * 0.5f - 70.0f, 20.0f}, {150.0f, 50.0f}, theme::kCaption, {}, true);
  kit::LabelOptions reward = PanelText(theme::kCaption);
  reward.align = engine::TextAlign::kStart;
  quest.questRewardText = &kit::Label(c, {60.0f, -110.0f}, {inner - 140.0f, 110.0f}, "", reward);
  engine::Image& icon = hud::Picture(c, "Reward", "battle/hud/star",
                                     {-inner * 0.5f + 60.0f, -110.0f}, {110.0f, 110.0f});
  icon.SetRaycastTarget(true);
  quest.rewardIcon = &icon;
  auto& icon_press = icon.object().AddComponent<engine::Button>();
  const engine::Handle<TutorialQuest> quest_handle(&quest);
  icon_press.on_click = [quest_handle] {
    if (TutorialQuest* q = quest_handle.Get()) q->QuestIconButton();
  };
  engine::Image& bubble = hud::Picture(c, "Bubble", "battle/hud/bubble",
                                       {-inner * 0.5f + 200.0f, -260.0f}, {440.0f, 130.0f}, true);
  quest.rewardIconText =
      &kit::Label(bubble.object(), {}, {400.0f, 100.0f}, "", PanelText(theme::kCaption));
  bubble.object().SetActive(false);
  quest.bubble = &bubble.object();
  overlay.questUI = &quest;
  c.SetActive(false);

  // Skipping, and the question it asks.
  // Between the top strip and the explanation's box, clear of both.
  engine::Button& skip = TextButton(root, {400.0f, 768.0f}, {230.0f, 92.0f}, "Tutorial_Skip",
                                    kit::ButtonStyle::kSecondary);
  skip.on_click = act(&TutorialUIPopup::SkipPopupEnableButton);
  skip.object().SetName("Lesson_Skip");
  overlay.skipTutorialBtn = &skip.object();
  kit::PopupParts question =
      kit::MakePopup(canvas, {860.0f, 600.0f}, hud::Word("Tutorial_Skip_Title"));
  question.popup.object().SetName("Lesson_Skip_Question");
  question.close.button.on_click = act(&TutorialUIPopup::SkipPopupDisableButton);
  kit::Label(question.frame, {0.0f, 60.0f}, {740.0f, 200.0f}, hud::Word("Tutorial_Skip_Msg"),
             PanelText(theme::kBody));
  TextButton(question.frame, {-190.0f, -170.0f}, {340.0f, 130.0f}, "Tutorial_Skip_Yes").on_click =
      [] {
        if (TutorialManager* d = TutorialManager::Instance.Get()) d->SkipTutorial();
      };
  engine::Button& stay = TextButton(question.frame, {190.0f, -170.0f}, {340.0f, 130.0f},
                                    "Tutorial_Skip_No", kit::ButtonStyle::kSecondary);
  stay.object().SetName("Lesson_Keep_Learning");
  stay.on_click = act(&TutorialUIPopup::SkipPopupDisableButton);
  overlay.skipQuestion = &question.popup.object();
}

void BuildTutorialComic(engine::World& world, TutorialManager& director) {
  Object& canvas = Canvas(world, "CutScene", kComicCanvasOrder);
  Object& root = kit::Stretched(canvas, "TutorialCutScenePopup");
  engine::Image& back = root.AddComponent<engine::Image>();
  back.SetColor(theme::kDuskDeep);
  back.SetRaycastTarget(true);  // a tap anywhere hurries the comic
  auto& tap = root.AddComponent<engine::Button>();
  auto& comic = root.AddComponent<TutorialCutScenePopup>();
  comic.group = &root.AddComponent<engine::CanvasGroup>();
  const engine::Handle<TutorialCutScenePopup> self(&comic);
  tap.on_click = [self] {
    if (TutorialCutScenePopup* c = self.Get()) c->TabButton();
  };
  director.cutScenePopup = &comic;

  struct Shot {
    glm::vec2 at, size;
  };
  // Page 1: the meadow, the Kessrins at play, their glowing seed, the storm, the march, the
  // cracked seed and a startled Kessrin.
  constexpr Shot kPage1[] = {{{0, 0}, {1080, 1920}},    {{0, 560}, {960, 600}},
                             {{300, 690}, {260, 260}},  {{0, 0}, {960, 520}},
                             {{0, -560}, {960, 560}},   {{250, -330}, {420, 420}},
                             {{-260, -360}, {380, 380}}};
  // Page 2: the hero steps up, the horde's chief roars, the summoning, the fight, the dawn and
  // the saved seed among cheering Kessrins.
  // The sizes keep each picture inside the canvas's width wherever its moves take it: the hero
  // waits at x -118, the chief stops at x 76, the summoning swells and shakes, and the seed
  // swells as it rises to (-80, 128).
  // The fight is a thought over the summoning's sky, clear of the Kessrins under it.
  constexpr Shot kPage2[] = {{{0, 560}, {840, 525}},  {{0, 20}, {820, 456}},
                             {{0, -520}, {900, 506}}, {{250, -365}, {300, 300}},
                             {{0, 0}, {1080, 1920}},  {{0, -40}, {800, 800}}};
  const auto page = [&](int index, const Shot* shots, int count) {
    Object& page_root = kit::Stretched(root, index == 0 ? "Page_1" : "Page_2");
    auto& scene = page_root.AddComponent<TutorialCutScene>();
    scene.popup = &comic;
    // The pictures carry no words, so a beat of three and a half seconds is time enough to
    // take each one in; the whole comic then runs a little over half a minute.
    scene.delayTime = kComicBeatSeconds;
    for (int i = 0; i < count; ++i) {
      const std::string art =
          "tutorial/comic_" + std::to_string(index + 1) + "_" + std::to_string(i);
      engine::Image& picture = hud::Picture(page_root, "Cut", art, shots[i].at, shots[i].size);
      picture.object().SetActive(false);
      scene.cutImageList.emplace_back(&picture);
    }
    comic.cutsceneList[static_cast<size_t>(index)] = &scene;
  };
  page(0, kPage1, static_cast<int>(std::size(kPage1)));
  page(1, kPage2, static_cast<int>(std::size(kPage2)));

  engine::Button& skip = TextButton(root, {400.0f, 860.0f}, {230.0f, 96.0f}, "Tutorial_Skip",
                                    kit::ButtonStyle::kSecondary);
  skip.on_click = [self] {
    if (TutorialCutScenePopup* c = self.Get()) c->SkipButton();
  };
  skip.object().SetName("Tutorial_Skip");
  comic.skipButton = &skip.object();
  comic.skipButtonScript = &skip;
  root.SetActive(false);
}
