// The lesson from the comic to the lobby: each step lets through only what it teaches, the
// script places and picks the scripted units, and a whole lesson played through ends once.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <set>

#include "battle/board/CreateTower.h"
#include "battle/board/Explosion_Magnetic.h"
#include "battle/board/PowerUp_Bttn.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tile_Zone.h"
#include "battle/flow/DamageText.h"
#include "battle/flow/DamageText_Manager.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Lose_Pop.h"
#include "battle/flow/Music_Fixture.h"
#include "battle/flow/Quast_Manager.h"
#include "battle/flow/WaveCount.h"
#include "battle/flow/WavePanel_Pop.h"
#include "battle/monsters/Monster_Ctr.h"
#include "battle/units/Tower_08.h"
#include "core/records/Tower_Info.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/Main_Manager.h"
#include "online/Analytics_Manager.h"
#include "tutorial/TutorialCutScene.h"
#include "tutorial/TutorialCutScenePopup.h"
#include "tutorial/TutorialDataManager.h"
#include "tutorial/TutorialQuest.h"
#include "tutorial/TutorialRandom_Buff.h"
#include "tutorial/TutorialReward_Pop.h"
#include "tutorial/TutorialWin_Pop.h"
#include "tutorial/Tutorial_Fixture.h"

namespace {

class TutorialLessonTest : public Tutorial_Fixture {
 protected:
  // The first normal monster of the running wave to come on screen, after up to 5 s.
  Monster* WaitForWalker() {
    for (int i = 0; i < 100; ++i) {
      Run(kFrame);
      for (auto& m : director->Monster_Ctr->NormalMonster_List)
        if (m && m->Use && m->InScreen && m->Live) return m.Get();
    }
    return nullptr;
  }

  // Whether the explanation says that a tap moves on.
  bool SaysTap() const { return overlay->tapCue && overlay->tapCue->ActiveInHierarchy(); }

  // The drag path's head is nearer the unit to drop on than the unit to pick up.
  void ExpectPathFromTo(const Tower& from, const Tower& onto) const {
    ASSERT_TRUE(overlay->guideArrow && overlay->guideArrow->ActiveInHierarchy());
    const glm::vec3 head = overlay->guideArrow->Children().back()->Position();
    EXPECT_LT(glm::distance(head, onto.object().Position()),
              glm::distance(head, from.object().Position()));
    // The head, from its tip to its back, stays off both faces.
    const glm::vec3 along = glm::normalize(onto.object().Position() - from.object().Position());
    for (const glm::vec3 point : {head, head - along * 0.4f})
      for (const Tower* unit : {&from, &onto})
        EXPECT_GT(glm::distance(glm::vec2(point), glm::vec2(unit->object().Position())), 0.55f)
            << "the path's head lies on a face";
  }
};

// The texts of the skill (critical) numbers floating now.
std::vector<std::string> SkillNumbersShown() {
  std::vector<std::string> texts;
  for (const auto& number : DamageText_Manager::inst->SkillDamage_List)
    if (number && number->Check_Use()) texts.push_back(number->Tx_Damage->GetText());
  return texts;
}

TEST_F(TutorialLessonTest, TheComicEndsOnceAndItsSkipWaitsForTheMiddleOfTheFirstPage) {
  ASSERT_TRUE(Comic().object().ActiveSelf());
  EXPECT_FALSE(Comic().skipButton->ActiveSelf());
  // Two taps hurry the first page to its third step, where the skip control shows.
  Tap(Comic().object());
  Tap(Comic().object());
  EXPECT_TRUE(Comic().skipButton->ActiveSelf());
  EXPECT_EQ(Step(), StepOf(TutorialStep::CutScene));
  Run(0.1f);  // laid out once it shows
  Tap(*Comic().skipButton);
  EXPECT_EQ(Step(), StepOf(TutorialStep::StartBuff));
  Comic().SkipButton();
  Comic().TabButton();
  EXPECT_EQ(Step(), StepOf(TutorialStep::StartBuff));
  Run(TutorialCutScenePopup::kFadeOutSeconds + 0.2f);
  EXPECT_FALSE(Comic().object().ActiveSelf());
  EXPECT_TRUE(Popup(TutorialManager::kPopStartBuff).ActiveSelf());
}

TEST_F(TutorialLessonTest, EveryComicPanelStaysInsideTheCanvasWidthThroughItsMoves) {
  // The canvas is always 1080 wide, whatever the window, so a panel that stays inside it is on
  // screen in every window. Played through without taps: slides, shakes, punches and swells. A
  // panel slides in from beyond the right edge; once in, it stays in, and none ever crosses the
  // left edge.
  constexpr float kHalfWidth = engine::Canvas::kReferenceSize.x * 0.5f + 0.5f;
  std::set<const engine::Object*> arrived;
  for (int frame = 0; frame < 4200 && Step() == StepOf(TutorialStep::CutScene); ++frame) {
    Run(kFrame);
    for (const auto& page : Comic().cutsceneList)
      for (const auto& picture : page->cutImageList) {
        const engine::Object& o = picture->object();
        if (!o.ActiveInHierarchy()) continue;
        const engine::Rect& r = o.GetComponent<engine::RectTransform>()->LocalRect();
        float left = 1e9f, right = -1e9f;
        for (const glm::vec2 corner :
             {r.min, r.Max(), glm::vec2(r.min.x, r.Max().y), glm::vec2(r.Max().x, r.min.y)}) {
          const float x = (o.WorldMatrix() * glm::vec3(corner, 1.0f)).x;
          left = std::min(left, x);
          right = std::max(right, x);
        }
        ASSERT_GE(left, -kHalfWidth) << o.Name() << " at frame " << frame;
        if (right <= kHalfWidth) arrived.insert(&o);
        if (arrived.count(&o)) {
          ASSERT_LE(right, kHalfWidth) << o.Name() << " at frame " << frame;
        }
      }
  }
  EXPECT_EQ(Step(), StepOf(TutorialStep::StartBuff));  // the comic played to its end
  EXPECT_EQ(arrived.size(), 13u);                      // and every panel was weighed
}

TEST_F(TutorialLessonTest, TheLessonsMusicIsRenderedDuringTheComicAndStartsWithTheStartBuff) {
  if (!engine::AudioDevice::Instance().Available()) GTEST_SKIP() << "no sound device";
  // The lesson again, entered with the title's music player about, as a new player enters it.
  BGM_Manager& music = music_fixture::AddMusicPlayer(*world, {5});  // part 1's battle music
  world->LoadScene(kTutorialScene);
  Run(0.2f);
  director = TutorialManager::Instance.Get();
  ASSERT_NE(director, nullptr);
  overlay = director->t_ui.Get();
  PassComic();
  EXPECT_TRUE(music_fixture::RenderedInTime(*music.Clip_List[5]));

  TakeStartBuff();
  EXPECT_EQ(music.Source->Clip(), music.Clip_List[5].get());
  EXPECT_TRUE(music_fixture::HeardAtOnce(music));
}

TEST_F(TutorialLessonTest, TheStartBuffCardTurnsOnlyOnceItsGuideShowsAndAlwaysGivesAThreeStar) {
  PassComic();
  auto& card = *Popup(TutorialManager::kPopStartBuff).GetComponent<TutorialRandom_Buff>();
  card.Open_Buff();  // too early: the guide is not up
  EXPECT_TRUE(card.Card_Back->ActiveSelf());
  // Once turned, the card hands its buff over when its opening has played: no start button.
  Run(card.guideDellayTime + 0.1f);
  Tap(*card.Card_Back);
  EXPECT_FALSE(card.Btn_Start->ActiveSelf());
  Run(TutorialRandom_Buff::kOpeningSeconds - 0.2f);
  EXPECT_EQ(Step(), StepOf(TutorialStep::StartBuff));
  EXPECT_FALSE(card.Btn_Start->ActiveSelf());
  Run(0.4f);
  EXPECT_EQ(Step(), StepOf(TutorialStep::BuffInfo));
  ASSERT_NE(Unit(0), nullptr);
  EXPECT_EQ(Unit(0)->TowerStar, 3);
  EXPECT_EQ(Unit(0)->Deck_Index, TutorialDataManager::kStartBuffSlot);
  EXPECT_EQ(Unit(0)->Zone_Index, 0);
  EXPECT_EQ(Unit(0)->Tile_Index, 1);
  EXPECT_EQ(director->CreateCount, 0);
}

TEST_F(TutorialLessonTest, SummonsFollowTheScriptAndTheSummonStepNeedsEverySoulSpent) {
  ToSummons();
  const int start = director->Ingame_Gold;
  EXPECT_EQ(start, ScriptedSummonPrice(4));
  Summon();
  ASSERT_NE(Unit(1), nullptr);
  EXPECT_EQ(director->Ingame_Gold, start - 10);
  // Steps 5 and 6 are explanations: the summon button waits.
  Tap(*overlay->tutorialUI[1]->Children().back());  // "Next"
  EXPECT_EQ(Step(), StepOf(TutorialStep::SoulInfo));
  Summon();
  EXPECT_EQ(director->CreateCount, 1);
  Run(0.2f);
  TapDim();
  Run(0.2f);
  Tap(*overlay->tutorialUI[1]->Children().back());
  ASSERT_EQ(Step(), StepOf(TutorialStep::AllTowerCreate));
  Summon();
  Summon();
  // 40 souls are left: the step's "next" does not move on, and the hand points at the summon.
  EXPECT_EQ(director->Ingame_Gold, 40);
  overlay->CreateTowerStepButton();
  EXPECT_EQ(Step(), StepOf(TutorialStep::AllTowerCreate));
  const engine::Object* finger = overlay->allTowerCreateGuide->Find("Finger");
  ASSERT_NE(finger, nullptr);
  Run(0.1f);
  EXPECT_TRUE(finger->ActiveInHierarchy());
  Summon();
  EXPECT_EQ(director->Ingame_Gold, 0);
  Run(0.1f);
  EXPECT_FALSE(finger->ActiveInHierarchy());  // nothing left to summon with: "next" is next
  // Three Petes, all of them touchable from the early steps, then a second card.
  const Tower_Type scripted[] = {Tower_Type::Tower_1, Tower_Type::Tower_1, Tower_Type::Tower_1,
                                 Tower_Type::Tower_2};
  for (int position = 1; position <= 4; ++position) {
    ASSERT_NE(Unit(position), nullptr);
    EXPECT_EQ(Unit(position)->Info->Type, scripted[position - 1]) << position;
    EXPECT_EQ(Unit(position)->TowerStar, 1);
  }
  // All on the first zone's free tiles in order, beside the start buff's unit on tile 1.
  EXPECT_EQ(Unit(1)->Tile_Index, 0);
  EXPECT_EQ(Unit(2)->Tile_Index, 2);
  EXPECT_EQ(Unit(3)->Tile_Index, 3);
  overlay->CreateTowerStepButton();
  EXPECT_EQ(Step(), StepOf(TutorialStep::PlayWaveInfo));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TutorialLessonTest, AWholeLessonPlayedThroughWinsOnceAndLeavesForTheLobbyOnce) {
  ToSummons();
  Summon();
  EXPECT_FALSE(SaysTap());  // the summon step waits for its "next"
  Tap(*overlay->tutorialUI[1]->Children().back());
  Run(0.2f);
  EXPECT_TRUE(SaysTap());
  TapDim();
  Run(0.2f);
  Tap(*overlay->tutorialUI[1]->Children().back());
  // While souls are left the hand points at the summon button; once they are spent, an arrow
  // points at the "next" that is now the way on.
  Run(0.1f);
  engine::Object* finger = overlay->allTowerCreateGuide->Find("Finger");
  engine::Object* to_next = overlay->allTowerCreateGuide->Find("Point_Next");
  ASSERT_TRUE(finger && to_next);
  EXPECT_TRUE(finger->ActiveSelf());
  EXPECT_FALSE(to_next->ActiveSelf());
  for (int i = 0; i < 3; ++i) Summon();
  Run(0.1f);
  EXPECT_FALSE(finger->ActiveSelf());
  EXPECT_TRUE(to_next->ActiveSelf());
  Tap(*overlay->createStepButton->object().Parent()->Children().back());
  ASSERT_EQ(Step(), StepOf(TutorialStep::PlayWaveInfo));

  // The countdown stops the game for its explanation; a tap lets it run, and wave 1 starts.
  // That tap is the lesson's play press, which analytics hears of as its step 2.
  auto& analytics = world->CreateObject("Analytics").AddComponent<Analytics_Manager>();
  Run(0.2f);
  EXPECT_EQ(director->GameSpeed, GAMESPEED::Speed_Stop);
  EXPECT_EQ(analytics.tut_Step, 0);
  TapDim();
  EXPECT_EQ(director->GameSpeed, GAMESPEED::Speed_Normal);
  EXPECT_EQ(analytics.tut_Step, 2);
  Run(4.0f);
  ASSERT_TRUE(director->bStartWave);
  FinishWave();
  ASSERT_EQ(Step(), StepOf(TutorialStep::TowerInfoUI));
  EXPECT_FALSE(director->bStartWave);  // the lesson, not a timer, starts wave 2
  Run(1.2f);
  TapDim();

  // Step 10: only the highlighted unit 2 answers a tap.
  ASSERT_EQ(Step(), StepOf(TutorialStep::TowerClickUI));
  TapUnit(*Unit(1));
  EXPECT_EQ(Step(), StepOf(TutorialStep::TowerClickUI));
  TapUnit(*Unit(2));
  ASSERT_EQ(Step(), StepOf(TutorialStep::TowerSwitchInfoUI));
  Run(0.2f);
  EXPECT_TRUE(SaysTap());
  TapDim();

  // Step 12: a drop on unit 1 goes home; so does unit 3 dragged back onto unit 2 (it lifts, but
  // only a drop onto unit 3 swaps); a drop on unit 3 swaps and moves on.
  ASSERT_EQ(Step(), StepOf(TutorialStep::TowerSwitch));
  Tower* second = Unit(2);
  Tower* third = Unit(3);
  const int home = second->Tile_Index;
  const int target = third->Tile_Index;
  Run(0.1f);
  EXPECT_FALSE(SaysTap());
  ExpectPathFromTo(*second, *third);
  Drag(*second, *Unit(1));
  Run(0.5f);
  EXPECT_EQ(second->Tile_Index, home);
  EXPECT_EQ(Step(), StepOf(TutorialStep::TowerSwitch));
  {
    const glm::vec3 rest = third->object().Position();
    const glm::vec2 from = OnCanvas(*third), to = OnCanvas(*second);
    ui->Press(from);
    world->Tick(kFrame);
    for (int i = 1; i <= 4; ++i) {
      ui->Move(from + (to - from) * (static_cast<float>(i) / 8.0f));
      world->Tick(kFrame);
    }
    EXPECT_TRUE(third->bDrag) << "the swap's target does not lift";
    EXPECT_GT(glm::distance(third->object().Position(), rest), 0.3f);
    ui->Move(to);
    world->Tick(kFrame);
    ui->Release(to);
    world->Tick(kFrame);
  }
  Run(0.5f);
  EXPECT_EQ(third->Tile_Index, target);
  EXPECT_EQ(second->Tile_Index, home);
  EXPECT_EQ(Step(), StepOf(TutorialStep::TowerSwitch));
  Drag(*second, *third);
  Run(0.5f);
  ASSERT_EQ(Step(), StepOf(TutorialStep::TowerMargeInfoUI));
  EXPECT_EQ(second->Tile_Index, target);
  EXPECT_EQ(third->Tile_Index, home);
  Run(0.2f);
  TapDim();

  // Step 14: unit 1 stays put; unit 2 onto unit 1 merges into deck slot 3 at star 2.
  ASSERT_EQ(Step(), StepOf(TutorialStep::TowerMarge));
  Run(0.1f);
  ExpectPathFromTo(*Unit(2), *Unit(1));
  Drag(*Unit(1), *Unit(2));
  Run(0.5f);
  EXPECT_EQ(Step(), StepOf(TutorialStep::TowerMarge));
  Drag(*Unit(2), *Unit(1));
  Run(0.5f);
  ASSERT_EQ(Step(), StepOf(TutorialStep::TowerMargeEndInfo));
  const auto& list = director->Tower_Ctr->Tower_List;
  EXPECT_EQ(list.back()->Deck_Index, TutorialDataManager::kMergeSlot);
  EXPECT_EQ(list.back()->TowerStar, 2);
  Run(0.2f);
  EXPECT_FALSE(overlay->guideArrow->ActiveInHierarchy());
  EXPECT_TRUE(SaysTap());  // a press on the dark board moves on
  PressBoard();
  Run(0.2f);
  TapDim();
  Run(0.2f);
  PressBoard();

  ASSERT_EQ(Step(), StepOf(TutorialStep::PlayWave2));
  FinishWave();
  ASSERT_EQ(Step(), StepOf(TutorialStep::BossInfo));
  Run(1.2f);
  TapDim();

  // Step 20 hands out 500 souls; only the start buff's card may be powered, and a button
  // charges what it shows.
  ASSERT_EQ(Step(), StepOf(TutorialStep::TowerPowerUpDeckInfo));
  PowerUp_Bttn& first = *director->PowerUp_Ctr->PowerUp_List[0];
  PowerUp_Bttn& bella = *director->PowerUp_Ctr->PowerUp_List[4];
  first.PowerUp();
  EXPECT_EQ(director->GetDeckPower(0), 1);
  const int before = director->Ingame_Gold;
  const std::string shown = bella.Tx_Price->GetText();
  bella.PowerUp();
  EXPECT_EQ(std::to_string(before - director->Ingame_Gold), shown);
  ASSERT_EQ(Step(), StepOf(TutorialStep::TowerPowerUpBella));
  // Step 21 asks for the same card again: the others stay covered, and a press on one (through
  // the screen, then past the covers) neither powers it nor moves the lesson on.
  Run(0.2f);
  for (int slot = 0; slot < 4; ++slot)
    EXPECT_TRUE(overlay->bottomHideArr[size_t(slot)]->ActiveSelf()) << slot;
  EXPECT_FALSE(overlay->bottomHideArr[TutorialDataManager::kStartBuffSlot]->ActiveSelf());
  for (int twice = 0; twice < 2; ++twice) {
    Tap(first.object());
    first.PowerUp();
  }
  EXPECT_EQ(director->GetDeckPower(0), 1);
  EXPECT_EQ(Step(), StepOf(TutorialStep::TowerPowerUpBella));
  const int before_2 = director->Ingame_Gold;
  const std::string shown_2 = bella.Tx_Price->GetText();
  Tap(bella.object());
  EXPECT_EQ(std::to_string(before_2 - director->Ingame_Gold), shown_2);
  ASSERT_EQ(Step(), StepOf(TutorialStep::StopGameQuestInfo));
  Run(0.2f);
  EXPECT_FALSE(overlay->bottomHideArr[0]->ActiveSelf());  // the lesson's power-ups are done

  // Step 22 holds the game and shows a copy of the running quest; closing the skip question
  // there keeps it held.
  Run(0.2f);
  EXPECT_EQ(director->GameSpeed, GAMESPEED::Speed_Stop);
  const Quast_Manager& quests = *Quast_Manager::inst;
  ASSERT_TRUE(overlay->questUI->object().ActiveSelf());
  EXPECT_EQ(overlay->questUI->questAmountText->GetText(), quests.Tx_QuestCount->GetText());
  EXPECT_EQ(overlay->questUI->questNameText->GetText(), quests.Tx_QuEst->GetText());
  EXPECT_EQ(quests.Tx_QuestCount->GetText().rfind("( ", 0), 0u) << "a quest runs";
  overlay->SkipPopupEnableButton();
  overlay->SkipPopupDisableButton();
  EXPECT_EQ(director->GameSpeed, GAMESPEED::Speed_Stop);
  TapDim();
  EXPECT_EQ(director->GameSpeed, GAMESPEED::Speed_Normal);
  Run(0.2f);
  TapDim();
  Run(0.2f);
  EXPECT_FALSE(overlay->questUI->object().ActiveSelf());
  TapDim();

  // Wave 3 is the last: its end is the win, once.
  ASSERT_EQ(Step(), StepOf(TutorialStep::PlayWave3));
  FinishWave();
  EXPECT_TRUE(director->EndGame);
  EXPECT_EQ(Step(), StepOf(TutorialStep::PlayWave3));
  EXPECT_TRUE(Popup(TutorialManager::kPopWin).ActiveSelf());
  EXPECT_FALSE(Popup(TutorialManager::kPopLose).ActiveSelf());
  // The clear panel shows what the last clear paid; the counter stops at the last wave.
  EXPECT_EQ(director->LastWaveSouls, 3 * 50);
  auto& clear = *Popup(TutorialManager::kPopWaveClear).GetComponent<WavePanel_Pop>();
  EXPECT_EQ(clear.Tx_Bonus->GetText(), "Bonus Soul +150");
  EXPECT_EQ(director->Top_UI->GetComponentInChildren<WaveCount>()->Tx_WaveCount->GetText(),
            "WAVE 3 / 3");
  const int souls = director->Ingame_Gold;
  director->EndWave();  // a late report of the same wave ends nothing
  director->KillMonster();
  EXPECT_EQ(director->Ingame_Gold, souls);
  EXPECT_EQ(director->Wave_Count, 4);
  Run(1.5f);
  EXPECT_EQ(Popup(TutorialManager::kPopWin).GetComponent<TutorialWin_Pop>()->ResultStar,
            director->Goal->GetResultStar());

  // The exit saves the finished lesson and goes to the lobby, which grants the starter cards.
  director->ExitTutorial();
  Run(0.5f);
  EXPECT_FALSE(TutorialManager::Instance);
  const Player_Manager& player = *Player_Manager::inst;
  EXPECT_TRUE(player.Tutorial);
  EXPECT_TRUE(player.TutorialReward);
  EXPECT_TRUE(player.TutorialGetReward);
  ASSERT_TRUE(Main_Manager::inst);
  EXPECT_TRUE(Main_Manager::inst->PopupActive(lobby_popup::kTutorialReward));
  // The six starter cards are granted once; a second call grants nothing more.
  const auto cards = player.UserCard;
  auto* reward = Main_Manager::inst->PopUp_List[lobby_popup::kTutorialReward]
                     ->GetComponent<TutorialReward_Pop>();
  ASSERT_NE(reward, nullptr);
  const std::vector<int> starters = {
      0, 1, 2, 3, 4, Data_Manager::inst->FindTowerDevelopIdx(Tower_Type::Tower_10)};
  EXPECT_EQ(reward->indexTower, starters);
  reward->SetTutorialPopup();
  for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(player.UserCard[i].Count, cards[i].Count);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TutorialLessonTest, ALostLessonShowsTheDirectorsWavesAndEndsOnce) {
  PassComic();
  TakeStartBuff();
  director->Goal->SetGoalLife(-60);
  EXPECT_FALSE(director->EndGame);
  director->Goal->SetGoalLife(-60);
  ASSERT_TRUE(director->EndGame);
  engine::Object& lose = Popup(TutorialManager::kPopLose);
  EXPECT_TRUE(lose.ActiveSelf());
  const std::string text = lose.GetComponent<Lose_Pop>()->Tx_Wave->GetText();
  EXPECT_NE(text.find("WAVE 1 / 3"), std::string::npos) << text;
  const int gold = Player_Manager::inst->Gold;
  director->Goal->SetGoalLife(-60);  // a fallen keep loses once
  EXPECT_EQ(Player_Manager::inst->Gold, gold);
  EXPECT_FALSE(Popup(TutorialManager::kPopWin).ActiveSelf());
}

TEST_F(TutorialLessonTest, TheBoardIsWholeAndEveryDeckCardFightsAtCardLevelZero) {
  Tile_Ctr& board = *director->Tile_Ctr;
  EXPECT_TRUE(board.Broken_Data.empty());
  EXPECT_EQ(board.GetEmptyTile(), board.GetTotalTile());
  for (auto& card : Player_Manager::inst->UserCard) card.Level = 0;
  for (int slot = 0; slot < 5; ++slot) {
    board.SetLiveList();
    const int zone = board.Live_List.front();
    const int tile = board.Zone(zone)->Live_List.front();
    Tower* unit =
        director->Tower_Ctr->CreateSelectTower(board.GetTilePos(zone, tile), zone, tile, slot);
    ASSERT_NE(unit, nullptr) << slot << " " << static_cast<int>(Tower_Ctr::DeckCard(slot));
    EXPECT_EQ(static_cast<int>(unit->Info->Type),
              static_cast<int>(TutorialDataManager::inst->deckList[slot]));
    EXPECT_GT(unit->Att, 0.0f) << slot;
  }
}

TEST_F(TutorialLessonTest, UnitsTakeRangeAndIntervalFromTheirCardTileAndBuffsNotTheirStars) {
  PassComic();
  TakeStartBuff();
  const Tower* unit = Unit(0);
  ASSERT_NE(unit, nullptr);
  ASSERT_EQ(unit->TowerStar, 3);
  const bool range_tile = unit->Tile_Type == Tile_Type::Tile_RangeBuff;
  const bool speed_tile = unit->Tile_Type == Tile_Type::Tile_SpeedBuff;
  EXPECT_FLOAT_EQ(unit->fRange,
                  unit->Info->Range + director->Buff_1_Range + (range_tile ? 1.0f : 0.0f));
  EXPECT_FLOAT_EQ(unit->fSpeed,
                  unit->Info->AttSpeed * (speed_tile ? director->Buff_4_Speed : 1.0f));
}

TEST_F(TutorialLessonTest, TheKeepHasTheScriptsLifeWhateverTheCollectionEarned) {
  // A player who has built a collection and replays the lesson keeps the lesson's own keep.
  Data_Manager::inst->Goal_AddHp = 40;
  world->LoadScene(kTutorialScene);
  Run(0.2f);
  director = TutorialManager::Instance.Get();
  ASSERT_NE(director, nullptr);
  const Goal& goal = *director->Goal;
  EXPECT_EQ(goal.Max_Life, Goal::kBaseLife + TutorialDataManager::inst->goalAddHp);
  EXPECT_EQ(goal.Goal_Life, goal.Max_Life);
}

TEST_F(TutorialLessonTest, TheKeepShowsItsLifeAndFlashesHitsShowNumbersAndABossSkillStunsTheBoard) {
  PassComic();
  TakeStartBuff();
  // A monster at the gate: the keep's plate counts down and the field flashes.
  const Goal& goal = *director->Goal;
  ASSERT_TRUE(goal.Tx_LifeCount);
  EXPECT_EQ(goal.Tx_LifeCount->GetText(), std::to_string(goal.Max_Life));
  director->SetGoalLife(-30);
  EXPECT_EQ(goal.Tx_LifeCount->GetText(), std::to_string(goal.Max_Life - 30));
  ASSERT_TRUE(director->Hit_Flash);
  EXPECT_TRUE(director->Hit_Flash->ActiveSelf());

  // A hit on a walking monster floats its number.
  director->StartWave();
  Monster* walker = WaitForWalker();
  ASSERT_NE(walker, nullptr);
  const DamageText_Manager& numbers = *DamageText_Manager::inst;
  const auto shown = [&numbers] {
    int n = 0;
    for (const auto& number : numbers.NormalDamage_List) n += number && number->Check_Use();
    return n;
  };
  const int before = shown();
  walker->GetDemage(1.0f);
  EXPECT_EQ(shown(), before + 1);

  // A boss's skill, through the hub, stuns every unit on the board.
  ASSERT_EQ(Unit(0)->State, Tower_State::State_Att);
  director->Stun_AllTower(5.0f);
  EXPECT_EQ(Unit(0)->State, Tower_State::State_Stun);
}

TEST_F(TutorialLessonTest,
       TheMagnetShotFloatsItsHitAsAWholeSkillNumberAndItsSwirlTakesTheSkillAttack) {
  PassComic();
  TakeStartBuff();
  director->StartWave();
  Monster* walker = WaitForWalker();
  ASSERT_NE(walker, nullptr);
  director->Tower_Ctr->Stop_Shot();  // the walker stays alive for the magnet
  // Magnet is the lesson deck's third card.
  Tile_Ctr& board = *director->Tile_Ctr;
  board.SetLiveList();
  const int zone = board.Live_List.front();
  const int tile = board.Zone(zone)->Live_List.front();
  auto* magnet = dynamic_cast<Tower_08*>(
      director->Tower_Ctr->CreateSelectTower(board.GetTilePos(zone, tile), zone, tile, 2));
  ASSERT_NE(magnet, nullptr);
  magnet->Stop_Shot();
  magnet->Att = 12.75f;  // a fraction, so the number must drop it

  ASSERT_TRUE(SkillNumbersShown().empty());
  magnet->Target = walker;
  magnet->Start_Skill();
  const float skill_att = magnet->Att_Skill;
  for (int i = 0; i < 60 && SkillNumbersShown().empty(); ++i) Run(kFrame);
  EXPECT_EQ(SkillNumbersShown(), std::vector<std::string>{"12"});
  ASSERT_TRUE(magnet->Skill_Explosion);
  EXPECT_TRUE(magnet->Skill_Explosion->Use);
  EXPECT_FLOAT_EQ(magnet->Skill_Explosion->Att, skill_att);
}

TEST_F(TutorialLessonTest, AStrikeOnTheWholeFieldFloatsItsDamageOverTheMidBossOnly) {
  PassComic();
  TakeStartBuff();
  director->StartWave();
  director->Tower_Ctr->Stop_Shot();
  Monster_Ctr& spawner = *director->Monster_Ctr;
  Monster* boss = spawner.LoadMonster(Monster_Type::Monster_MidBoss, 0, {}, -1, 0, false);
  ASSERT_NE(boss, nullptr);
  // The mid-boss past its first waypoint, and the wave's walkers on screen beside it.
  for (int i = 0; i < 200 && !boss->InScreen; ++i) Run(kFrame);
  ASSERT_TRUE(boss->InScreen);
  bool walker_in_screen = false;
  for (auto& m : spawner.NormalMonster_List) walker_in_screen |= m && m->InScreen;
  ASSERT_TRUE(walker_in_screen);
  ASSERT_TRUE(SkillNumbersShown().empty());
  const float life = boss->Hp;
  spawner.All_Attack(25.9f);
  EXPECT_EQ(SkillNumbersShown(), std::vector<std::string>{"25"});
  EXPECT_LT(boss->Hp, life);
}

TEST_F(TutorialLessonTest, AMagneticPulsePullsMonstersCloserThanOnePointSeven) {
  PassComic();
  TakeStartBuff();
  director->StartWave();
  director->Tower_Ctr->Stop_Shot();
  Monster* walker = WaitForWalker();
  ASSERT_NE(walker, nullptr);
  const glm::vec3 at = walker->object().Position();
  director->Monster_Ctr->MagneticEffect(at + glm::vec3(1.7f, 0, 0), 0);
  EXPECT_NE(walker->State, Monster_State::State_Magnetic) << "exactly 1.7 away";
  director->Monster_Ctr->MagneticEffect(at + glm::vec3(1.69f, 0, 0), 0);
  EXPECT_EQ(walker->State, Monster_State::State_Magnetic) << "1.69 away";
}

}  // namespace
