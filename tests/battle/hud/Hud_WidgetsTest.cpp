// The HUD widgets and popup parts that carry behaviour: the start card, the speed button, the
// pause popup's switches and the countdown that hands over to the first wave.
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <set>

#include "../flow/Flow_Fixture.h"
#include "battle/flow/Battle_Field_View.h"
#include "battle/flow/Battle_Hud_View.h"
#include "battle/flow/Countdown.h"
#include "battle/flow/DamageText.h"
#include "battle/flow/DamageText_Manager.h"
#include "battle/flow/QuestReward_Btn.h"
#include "battle/flow/QuestReward_Ctr.h"
#include "battle/flow/Random_Buff.h"
#include "battle/flow/Speed_Bttn.h"
#include "battle/flow/StartBuff.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/text/TextLayout.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "lobby/LanguageManager.h"
#include "lobby/TextManager.h"
#include "platform/Preferences.h"

namespace {

// The top of a normal monster's health bar over the point it is struck at, its feet: the bar
// stands 0.62 world units up and is 0.12 tall.
constexpr float kNormalBarTop = 0.68f;

// A monster that only stands there with its health bar.
class Bar_Monster final : public Monster {};

class Hud_WidgetsTest : public Flow_Fixture {
 protected:
  void SetUp() override {
    Flow_Fixture::SetUp();
    engine::tween::TweenSystem::Of(*world);
    platform::Preferences::Install(&prefs);
  }
  void TearDown() override {
    Flow_Fixture::TearDown();
    platform::Preferences::Install(nullptr);
  }
  template <class T>
  T& Widget(const char* name) {
    T* widget = nullptr;
    world->Instantiate([&](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject(name);
      widget = &o.AddComponent<T>();
      return o;
    });
    world->Tick(0.016);
    return *widget;
  }
  platform::Preferences prefs{testing::TempDir() + "hud_prefs.json"};
};

TEST_F(Hud_WidgetsTest, TheStartCardDrawsOnEveryOpeningAndHandsOverOnlyTheLastDraw) {
  auto& card = Widget<Random_Buff>("Random_Buff");
  card.Buff_Reslut();
  EXPECT_EQ(hub->Buff_Type, Start_Buff::Buff_None) << "nothing is handed over before a draw";
  std::set<Start_Buff> seen;
  for (int i = 0; i < 60; ++i) {
    card.Open_Buff();
    ASSERT_NE(card.Buff, Start_Buff::Buff_None);
    seen.insert(card.Buff);
  }
  EXPECT_GT(seen.size(), 8u) << "draws spread over the 13 buffs";
  const Start_Buff last = card.Buff;
  card.Buff_Reslut();
  EXPECT_EQ(hub->Buff_Type, last);
}

TEST_F(Hud_WidgetsTest, SpeedButtonKeepsShowingFastAfterAContinueUntilPressed) {
  auto& speed = Widget<Speed_Bttn>("Speed_Bttn");
  engine::Object& on = world->CreateObject("On");
  engine::Object& off = world->CreateObject("Off");
  speed.On_Bttn = &on;
  speed.Off_Bttn = &off;
  on.SetActive(false);  // as the button starts
  speed.Toggle();
  EXPECT_EQ(hub->GameSpeed, GAMESPEED::Speed_Fast);
  EXPECT_TRUE(on.ActiveSelf());
  hub->SetGameSpeed(GAMESPEED::Speed_Normal);  // as a continue does
  EXPECT_TRUE(on.ActiveSelf());
  speed.Toggle();
  EXPECT_EQ(hub->GameSpeed, GAMESPEED::Speed_Normal);
  EXPECT_FALSE(on.ActiveSelf());
  EXPECT_TRUE(off.ActiveSelf());
}

TEST_F(Hud_WidgetsTest, PauseSwitchesStoreMutedAndShowTheirState) {
  auto* pause = hub->Popup_List[Ingame_Manager::kPopPause]->GetComponent<Pause_Pop>();
  engine::Object& playing = world->CreateObject("Playing");
  engine::Object& muted = world->CreateObject("Muted");
  pause->musicToggle = {&playing, &muted};
  pause->SetMusicToggleButton(true);
  EXPECT_TRUE(prefs.GetBool("Music"));
  EXPECT_FALSE(playing.ActiveSelf());
  EXPECT_TRUE(muted.ActiveSelf());
  pause->SetSoundToggleButton(true);
  EXPECT_TRUE(pause->SoundMuted());
  pause->SetMusicToggleButton(false);
  EXPECT_FALSE(pause->MusicMuted());
  EXPECT_TRUE(playing.ActiveSelf());
}

TEST_F(Hud_WidgetsTest, StoredMuteIsAppliedWhenThePausePopupStarts) {
  prefs.SetBool("Music", true);
  auto& pause = Widget<Pause_Pop>("Pause");
  EXPECT_TRUE(pause.MusicMuted());
  EXPECT_FALSE(pause.SoundMuted());
}

TEST_F(Hud_WidgetsTest, CountdownEndsByStartingTheFirstWave) {
  auto& countdown = Widget<Countdown>("Countdown");
  (void)countdown;
  Frames(Countdown::kFrom * Countdown::kTickSeconds - 0.2f);
  EXPECT_FALSE(hub->bStartWave);
  Frames(0.3f + Ingame_Manager::kStartWaveDelay + 0.1f);
  EXPECT_TRUE(hub->bStartWave);
}

}  // namespace

namespace {

TEST_F(Hud_WidgetsTest, AnEarnedRewardIconNamesItsRewardForThreeSecondsAndMakesWayForTheBadge) {
  QuestReward_Ctr* row = nullptr;
  world->Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& canvas = w.CreateObject("Canvas");
    engine::Canvas::Add(canvas);
    BuildQuestPanel(canvas, *hub);
    row = canvas.GetComponentInChildren<QuestReward_Ctr>(true);
    return canvas;
  });
  hub->Quest_UI->SetActive(true);
  world->Tick(0.016);
  ASSERT_NE(row, nullptr);
  QuestReward_Btn& first = *row->RewardBtn_List[0];
  EXPECT_FALSE(first.object().ActiveSelf());  // nothing earned: nothing to tap
  quests->Clear_Count = 2;
  quests->Reward_Index = {5, 0, 0, 0, 0};
  world->Tick(0.016);
  ASSERT_TRUE(first.object().ActiveSelf());
  EXPECT_EQ(first.Index, 5);
  if (const LanguageManager* text = LanguageManager::Instance()) {
    EXPECT_EQ(first.Tx_RewardText->GetText(), text->translate("Mission_Reward_6"));
  }
  QuestReward_Btn& second = *row->RewardBtn_List[1];
  first.Bubble_Toggle();
  EXPECT_TRUE(first.Bubble->ActiveSelf());
  second.Bubble_Toggle();  // one bubble at a time
  EXPECT_FALSE(first.Bubble->ActiveSelf());
  EXPECT_TRUE(second.Bubble->ActiveSelf());
  Frames(3.1f);
  EXPECT_FALSE(second.Bubble->ActiveSelf());
  first.Bubble_Toggle();  // its second tap
  first.Bubble_Toggle();  // shows it again
  auto* badge = hub->Btn_StartBuff->GetComponent<StartBuff>();
  badge->Bubble_On();
  EXPECT_FALSE(first.Bubble->ActiveSelf());
  EXPECT_TRUE(badge->Text_Bubble->ActiveSelf());
  badge->Bubble_On();  // and the badge's second tap hides its own
  EXPECT_FALSE(badge->Text_Bubble->ActiveSelf());
}

// A quick run of hits on one spot fans the numbers out so that none covers another, the skill
// numbers' too; with nothing else showing a number stands right above the struck point, and its
// digits start higher still, over the struck monster's health bar.
TEST_F(Hud_WidgetsTest, DamageNumbersStruckTogetherStandApart) {
  DamageText_Manager& numbers = BuildDamageNumbers(*world);
  world->Tick(0.016);
  const glm::vec3 hit{1.0f, 2.0f, 0.0f};
  for (int i = 0; i < 4; ++i) numbers.NormalDamage(hit, 10 + i);
  numbers.SkillDamage(hit, 250);
  std::vector<DamageText*> shown;
  for (const auto* pool : {&numbers.NormalDamage_List, &numbers.SkillDamage_List})
    for (const auto& n : *pool)
      if (n && n->Use) shown.push_back(n.Get());
  ASSERT_EQ(shown.size(), 5u);
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const glm::vec2 gap = glm::abs(shown[i]->ShownAt() - shown[j]->ShownAt());
      const glm::vec2 reach = shown[i]->HalfSize() + shown[j]->HalfSize();
      EXPECT_TRUE(gap.x >= reach.x || gap.y >= reach.y)
          << shown[i]->Tx_Damage->GetText() << " covers " << shown[j]->Tx_Damage->GetText();
    }
  for (DamageText* n : shown) n->Active_Off();
  numbers.NormalDamage(hit, 7);
  const DamageText* alone = numbers.NormalDamage_List.front().Get();
  ASSERT_TRUE(alone->Use);
  EXPECT_FLOAT_EQ(alone->object().LocalPosition().x, hit.x);
  EXPECT_FLOAT_EQ(alone->object().LocalPosition().y, hit.y + DamageText::kRaise);
  EXPECT_FLOAT_EQ(alone->ShownAt().x, hit.x);
  EXPECT_GT(alone->ShownAt().y - alone->HalfSize().y, hit.y + kNormalBarTop);
}

// A number whose first place would lie on another monster's health bar, in a crowd, takes the
// nearest place off it, so the bar still reads.
TEST_F(Hud_WidgetsTest, ADamageNumberKeepsOffTheHealthBarsAround) {
  DamageText_Manager& numbers = BuildDamageNumbers(*world);
  auto& spawner = Widget<Monster_Ctr>("Monster_Ctr");
  hub->Monster_Ctr = &spawner;
  const glm::vec3 hit{1.0f, 2.0f, 0.0f};
  numbers.NormalDamage(hit, 5);  // where a number struck there stands, on its own
  DamageText& probe = *numbers.NormalDamage_List.front();
  const glm::vec2 first = probe.ShownAt();
  probe.Active_Off();
  Bar_Monster* other = nullptr;
  world->Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& o = w.CreateObject("Monster");
    other = &o.AddComponent<Bar_Monster>();
    engine::Object& gauge = w.CreateObject("Hp_Gage", &o);
    gauge.SetPosition({first.x, first.y, 0.0f});
    other->Hp_Gage = &gauge;
    return o;
  });
  world->Tick(0.016);
  spawner.listLiveMonsters = {other};
  numbers.NormalDamage(hit, 12);
  const DamageText& number = *numbers.NormalDamage_List.front();
  ASSERT_TRUE(number.Use);
  const glm::vec2 gap = glm::abs(number.ShownAt() - first);
  const glm::vec2 reach = number.HalfSize() + DamageText_Manager::kBarHalf;
  EXPECT_TRUE(gap.x >= reach.x || gap.y >= reach.y);
}

// A quest line on the quest card never leaves a count or a lone word alone on its last line,
// with any card's name before the quests that name one ("Feng Kessrin at 2 stars: 1" must not
// end on ": 1").
TEST(Quest_LineTest, NoLineOfAQuestEndsOnALoneCountOrWord) {
  const auto sheet = TextManager::Load("Data/LanguageSheet");
  ASSERT_TRUE(sheet);
  std::vector<std::string> names, quests;
  for (const auto& row : sheet->dataArray) {
    const std::string& key = row.Key();
    if (key.rfind("Mission_Ex_", 0) == 0) quests.push_back(row.Eng());
    if (key.rfind("Tower_", 0) == 0 && key.size() > 5 && key.substr(key.size() - 5) == "_Name")
      names.push_back(row.Eng());
  }
  ASSERT_EQ(quests.size(), 30u);
  ASSERT_FALSE(names.empty());
  const std::vector<std::string> no_name{""};
  // As the quest card lays its line out.
  engine::TextStyle style;
  style.face = engine::FontFace::kKorean;
  style.bold = true;
  style.size = engine::theme::kCaption;
  style.balance = true;
  style.horizontal = engine::TextAlign::kStart;
  constexpr glm::vec2 kBox{360.0f, 100.0f};
  for (const std::string& quest : quests)
    for (const std::string& name : quest.find(':') != std::string::npos ? names : no_name) {
      const std::string line = name.empty() ? quest : name + " " + quest;
      const engine::StyledText text = engine::ParseMarkup(line, engine::Color(1.0f), false);
      const engine::TextLayoutResult laid = engine::LayoutText(text, style, kBox);
      if (laid.lines.size() < 2) continue;
      const auto& last = laid.lines.back();
      std::u32string tail;
      for (uint32_t g = last.first_glyph; g < last.first_glyph + last.glyph_count; ++g)
        tail += text.chars[laid.glyphs[g].index];
      const bool one_word = tail.find_first_of(U" \u00a0") == std::u32string::npos;
      const bool only_count = tail.find_first_not_of(U"0123456789: \u00a0") == std::u32string::npos;
      EXPECT_FALSE(one_word || only_count) << line << " ends on a lone line";
    }
}

}  // namespace
