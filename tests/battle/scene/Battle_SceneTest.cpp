// Stage 1-1 played through the real scene list, pressing the buttons a player presses: the scene
// assembles from the stage's tables and data, an idle player loses and is taken to the lobby,
// and a player who keeps summoning and merging wins; a battle frame draws in few batches. Also
// the part data files' errors.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>

#include "app/scenes/SceneList.h"
#include "battle/Battle_Scene_Data.h"
#include "battle/Battle_World.h"
#include "battle/board/CreateTower.h"
#include "battle/board/Map_PathCount.h"
#include "battle/board/PowerUp_Bttn.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/board/Tile_Ctr.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Goal.h"
#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Quast_Manager.h"
#include "battle/flow/Random_Buff.h"
#include "battle/flow/Win_Pop.h"
#include "battle/monsters/MonsterBalance.h"
#include "battle/monsters/Monster_Ctr.h"
#include "data/Player_Manager.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/LanguageManager.h"

namespace {

constexpr float kFrame = 0.05f;
constexpr float kBattleLimit = 1500.0f;  // game seconds; the stage's waves take far less

class Battle_SceneTest : public ::testing::Test {
 protected:
  void SetUp() override { Enter(5); }
  // A fresh world with `seed`, in the stage of the test.
  void Enter(uint64_t seed) {
    world.reset();
    world = std::make_unique<engine::World>(clock, seed);
    ui = &AddBattleSystems(*world, errors);
    // The battle camera shows the canvas at 100 canvas pixels to the world unit.
    ui->SetScreenToWorld(
        [this](glm::vec2 window) { return ui->TopCanvas()->WindowToCanvas(window) / 100.0f; });
    world->SetSceneList(GameScenes({}));
    const auto [part, stage] = Entered();
    ASSERT_TRUE(EnterStageDirectly(*world, part, stage, {}));
    Run(0.2f);
    hub = Ingame_Manager::inst.Get();
    ASSERT_NE(hub, nullptr);
  }
  void TearDown() override { world.reset(); }
  // The stage the test plays: 1-1 unless a case names another.
  virtual std::pair<int, int> Entered() const { return {1, 1}; }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      clock.Advance(kFrame);
      world->Tick(kFrame);
    }
  }
  glm::vec2 At(const engine::Object& o) const { return glm::vec2(o.Position()); }
  void Tap(const engine::Object& o) {
    ui->Press(At(o));
    world->Tick(kFrame);
    ui->Release(At(o));
    world->Tick(kFrame);
  }
  // The button under `root` whose label reads the text of `key`.
  engine::Object* ButtonLabelled(engine::Object& root, const char* key) {
    std::vector<engine::Button*> buttons;
    root.GetComponentsInChildren(buttons, true);
    const std::string wanted = LanguageManager::Instance()->translate(key);
    for (engine::Button* button : buttons)
      if (auto* label = button->object().GetComponentInChildren<engine::Text>(true))
        if (label->GetText() == wanted) return &button->object();
    return nullptr;
  }
  void TakeStartBuff() {
    auto* card = hub->Popup_List[Ingame_Manager::kPopStartBuff]->GetComponent<Random_Buff>();
    ASSERT_NE(card, nullptr);
    Tap(*card->Card_Back);
    Run(0.5f);
    Tap(*card->Btn_Start);
  }
  bool Shown(size_t popup) const { return hub->Popup_List[popup]->ActiveSelf(); }
  // A drag from one unit's tile onto another's.
  void Drag(const Tower& from, const Tower& to) {
    const glm::vec2 a = glm::vec2(from.OriginPos) * 100.0f;
    const glm::vec2 b = glm::vec2(to.OriginPos) * 100.0f;
    ui->Press(a);
    world->Tick(kFrame);
    for (int i = 1; i <= 6; ++i) {
      ui->Move(a + (b - a) * (float(i) / 6.0f));
      world->Tick(kFrame);
    }
    ui->Release(b);
    Run(0.5f);
  }
  // The first two units of one type and star below 5, if any.
  std::pair<Tower*, Tower*> MergePair() const {
    const auto& list = hub->Tower_Ctr->Tower_List;
    for (size_t i = 0; i < list.size(); ++i)
      for (size_t j = i + 1; j < list.size(); ++j) {
        Tower* a = list[i].Get();
        Tower* b = list[j].Get();
        if (a && b && a->DevelopIdx == b->DevelopIdx && a->TowerStar == b->TowerStar &&
            a->TowerStar < 5)
          return {a, b};
      }
    return {nullptr, nullptr};
  }

  // Summons whenever the souls allow and merges every pair, until the battle ends; the merges.
  int PlayToTheEnd() {
    int merges = 0;
    for (played = 0.0f; played < kBattleLimit && !hub->EndGame; played += 0.5f) {
      Run(0.5f);
      if (hub->Create_Btn->Btn_Create->interactable)
        Tap(hub->Create_Btn->object());
      else
        PowerUpCheapest();
      if (auto [a, b] = MergePair(); a) {
        Drag(*a, *b);
        ++merges;
      }
    }
    return merges;
  }
  // Presses the power-up button of the deck slot with the lowest level that the souls cover.
  void PowerUpCheapest() {
    PowerUp_Bttn* best = nullptr;
    for (const auto& button : hub->PowerUp_Ctr->PowerUp_List)
      if (button && button->Btn_PowerUp && button->Btn_PowerUp->interactable &&
          (!best || hub->Deck_Power[button->Index] < hub->Deck_Power[best->Index]))
        best = button.Get();
    if (best) Tap(best->Btn_PowerUp->object());
  }
  void IdleToTheEnd() {
    for (float t = 0.0f; t < kBattleLimit && !hub->EndGame; t += 1.0f) Run(1.0f);
  }

  float played = 0.0f;  // game seconds of the last PlayToTheEnd
  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  engine::UiSystem* ui = nullptr;
  Ingame_Manager* hub = nullptr;
  std::vector<std::string> errors;
};

TEST_F(Battle_SceneTest, TheStageAssemblesFromItsTablesAndWaitsForTheStartBuff) {
  EXPECT_EQ(world->ActiveScene(), kPart1BattleScene);
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(hub->Tile_Ctr->TileZone_List.size(), 3u);
  EXPECT_EQ(hub->GetTotalTile(), 19);  // 20 tiles, one broken
  EXPECT_EQ(hub->Path_Ctr->MonsterPath_List.size(), 3u);
  EXPECT_EQ(hub->Monster_Ctr->NormalMonster_List.size(), 15u);
  EXPECT_EQ(MonsterBalance::Current().Normal_BaseAtt, 5);
  EXPECT_EQ(hub->Wave_Max, 10);
  EXPECT_EQ(hub->Ingame_Gold, 200);
  EXPECT_TRUE(Shown(Ingame_Manager::kPopStartBuff));
  EXPECT_FALSE(hub->Create_Btn->object().ActiveSelf());

  TakeStartBuff();
  EXPECT_FALSE(Shown(Ingame_Manager::kPopStartBuff));
  EXPECT_TRUE(hub->Create_Btn->object().ActiveSelf());
  const int souls = hub->Ingame_Gold;
  Tap(hub->Create_Btn->object());
  EXPECT_EQ(hub->Tower_Ctr->Tower_List.size(), 1u);
  EXPECT_EQ(hub->Ingame_Gold, souls - 10);
  Run(5.0f);
  EXPECT_TRUE(hub->bStartWave);
  EXPECT_GT(hub->MonsterLiveCount, 0);
}

TEST_F(Battle_SceneTest, AnIdlePlayerLosesTheKeepAndGoesToTheLobby) {
  TakeStartBuff();
  for (float t = 0.0f; t < kBattleLimit && !hub->EndGame; t += 1.0f) Run(1.0f);
  ASSERT_TRUE(Shown(Ingame_Manager::kPopLose));
  EXPECT_LE(hub->Goal->Goal_Life, 0);
  EXPECT_LE(hub->Wave_Count, 3);
  engine::Object* lobby = ButtonLabelled(*hub->Popup_List[Ingame_Manager::kPopLose], "Battle_Home");
  ASSERT_NE(lobby, nullptr);
  Tap(*lobby);
  Run(10.0f);
  EXPECT_EQ(world->ActiveScene(), kLobbyScene);
  EXPECT_EQ(Ingame_Manager::inst.Get(), nullptr);
}

TEST_F(Battle_SceneTest, APlayerWhoSummonsAndMergesWins) {
  TakeStartBuff();
  const int merges = PlayToTheEnd();
  EXPECT_TRUE(Shown(Ingame_Manager::kPopWin)) << "lost at wave " << hub->Wave_Count;
  EXPECT_GT(merges, 3);
  EXPECT_GT(hub->Goal->Goal_Life, 0);
}

// The victory panel shows what its stars were counted from: the keep's life left of its full
// life, and, short of three stars, the life three would have needed.
TEST_F(Battle_SceneTest, TheVictoryPanelNamesTheKeepLifeItsStarsCameFrom) {
  for (const bool full : {false, true}) {
    Enter(5);
    const LanguageManager& words = *LanguageManager::Instance();
    TakeStartBuff();
    Goal& goal = *hub->Goal;
    goal.Goal_Life = full ? goal.Max_Life : goal.LifeForThreeStars() - 1;
    hub->WinPop_On();
    Run(1.0f);
    const auto* win = hub->Popup_List[Ingame_Manager::kPopWin]->GetComponent<Win_Pop>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->ResultStar, full ? 3 : 2);
    ASSERT_TRUE(win->Tx_KeepLife && win->Tx_KeepNeed);
    EXPECT_EQ(win->Tx_KeepLife->GetText(),
              engine::Format(words.translate("Battle_Win_Keep"), goal.Goal_Life, goal.Max_Life));
    EXPECT_EQ(
        win->Tx_KeepNeed->GetText(),
        full ? std::string()
             : engine::Format(words.translate("Battle_Win_Keep_Need"), goal.LifeForThreeStars()));
  }
}

// A battle frame is drawn in few batches: units, monsters, shots, effects and the HUD share
// atlas pages, so the renderer is asked for a few dozen geometry submissions, not one per
// sprite. Drawn by the software renderer into a window-sized picture, as the window would.
class Battle_DrawTest : public Battle_SceneTest {
 protected:
  void SetUp() override {
    target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(target, nullptr);
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    store = std::make_unique<engine::TextureStore>(renderer, 1.0f);
    engine::TextureStore::Install(store.get());
    Battle_SceneTest::SetUp();
  }
  void TearDown() override {
    Battle_SceneTest::TearDown();
    engine::TextureStore::Install(nullptr);
    store.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
  }
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<engine::TextureStore> store;
};

TEST_F(Battle_DrawTest, AFullBoardInAWaveDrawsInFewBatches) {
  auto& render = world->AddSystem<engine::RenderSystem>(*store, renderer);
  render.SetWindowSize({720.0f, 1280.0f});
  TakeStartBuff();
  int most_calls = 0;
  int most_drawables = 0;
  int most_monsters = 0;
  // Two minutes: the first waves of 1-1 are small, and the fourth sends eleven monsters.
  for (float t = 0.0f; t < 120.0f && !hub->EndGame; t += 0.5f) {
    Run(0.5f);
    if (hub->Create_Btn->Btn_Create->interactable) Tap(hub->Create_Btn->object());
    render.Draw(*world);
    most_calls = std::max(most_calls, render.LastStats().draw_calls);
    most_drawables = std::max(most_drawables, render.LastStats().drawables);
    most_monsters = std::max(most_monsters, hub->MonsterLiveCount);
  }
  EXPECT_GE(hub->Tower_Ctr->Tower_List.size(), 10u);
  EXPECT_GE(most_monsters, 10);
  EXPECT_GT(most_drawables, 300);
  EXPECT_GT(most_calls, 1);
  EXPECT_LT(most_calls, 100) << "at most " << most_drawables << " drawables";
}

// The pause and victory panels draw at their own colour: the battle's screen dimmer lies under
// them, not over them. Read at a plain spot of the frame's cream, left of its rows.
TEST_F(Battle_DrawTest, PauseAndVictoryPanelsDrawOverTheScreenDimmer) {
  auto& render = world->AddSystem<engine::RenderSystem>(*store, renderer);
  render.SetWindowSize({720.0f, 1280.0f});
  TakeStartBuff();
  Run(1.0f);
  const auto cream_at_frame_edge = [&](size_t popup) {
    engine::Object* frame = hub->Popup_List[popup]->GetComponent<engine::Popup>()->Frame();
    const glm::vec2 size = frame->GetComponent<engine::RectTransform>()->size;
    const glm::vec2 spot = glm::vec2(frame->Position()) + glm::vec2(-size.x * 0.5f + 70.0f, 0.0f);
    const glm::vec2 px = engine::Canvas::Of(*frame)->CanvasToWindowPoint(spot);
    render.Draw(*world);
    SDL_RenderPresent(renderer);
    const auto* row = static_cast<const uint8_t*>(target->pixels) +
                      static_cast<int>(px.y) * target->pitch + static_cast<int>(px.x) * 4;
    return std::array<int, 3>{row[0], row[1], row[2]};
  };
  hub->Pause_Game_On();
  Run(0.6f);  // the popup opens in real time, the battle stands still
  ASSERT_TRUE(Shown(Ingame_Manager::kPopPause));
  ASSERT_TRUE(hub->BlurMask->ActiveSelf());
  const auto paused = cream_at_frame_edge(Ingame_Manager::kPopPause);
  EXPECT_GT(paused[0], 0xD0) << paused[0] << "," << paused[1] << "," << paused[2];
  EXPECT_GT(paused[1], 0xC0) << paused[0] << "," << paused[1] << "," << paused[2];
  hub->Pause_Game_Off();
  Run(0.5f);
  hub->WinPop_On();
  Run(0.6f);
  ASSERT_TRUE(Shown(Ingame_Manager::kPopWin));
  const auto won = cream_at_frame_edge(Ingame_Manager::kPopWin);
  EXPECT_GT(won[0], 0xD0) << won[0] << "," << won[1] << "," << won[2];
  EXPECT_GT(won[1], 0xC0) << won[0] << "," << won[1] << "," << won[2];
}

// Every stage after 1-1, in its mode: one who does nothing loses it, and a player who keeps
// summoning, merging and powering up can win it. Stage 12 is won by its fifth quest, which this
// player rarely reaches; the flow's own tests cover that rule.
class Stage_PlayTest : public Battle_SceneTest, public ::testing::WithParamInterface<int> {
 protected:
  std::pair<int, int> Entered() const override { return {1, GetParam()}; }
};
using Stage_WinTest = Stage_PlayTest;

TEST_P(Stage_PlayTest, AnIdlePlayerLoses) {
  TakeStartBuff();
  IdleToTheEnd();
  EXPECT_TRUE(Shown(Ingame_Manager::kPopLose)) << "wave " << hub->Wave_Count;
}

// Summons fall where chance puts them, so a stage counts as winnable when this player wins one
// of three battles. Later stages ask for stronger cards than a new player's: this player keeps
// the starter deck but with every card at level 15, well above what the campaign measures for part
// 1 (docs/BALANCE.md).
TEST_P(Stage_WinTest, APlayerWhoSummonsAndMergesWins) {
  constexpr int kCardLevel = 15;
  std::string losses;
  for (const uint64_t seed : {5u, 1u, 2u}) {
    Enter(seed);
    ASSERT_FALSE(HasFatalFailure()) << "the battle of seed " << seed << " did not start";
    ASSERT_NE(Player_Manager::inst.Get(), nullptr);
    for (core::UserCard& card : Player_Manager::inst.Get()->UserCard) card.Level = kCardLevel;
    TakeStartBuff();
    PlayToTheEnd();
    if (Shown(Ingame_Manager::kPopWin)) return;
    losses += fmt::format(" lost at wave {} after {} s with {} quests cleared;", hub->Wave_Count,
                          played, Quast_Manager::inst->Clear_Count);
  }
  ADD_FAILURE() << "never won:" << losses;
}

INSTANTIATE_TEST_SUITE_P(Part1, Stage_PlayTest, ::testing::Range(2, 16));
INSTANTIATE_TEST_SUITE_P(Part1, Stage_WinTest,
                         ::testing::Values(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15));

TEST(Battle_Scene_DataTest, MalformedPartDataNamesTheFileAndPlace) {
  std::string error;
  EXPECT_FALSE(ParsePartWaves("[]", "w.json", error));
  EXPECT_NE(error.find("w.json"), std::string::npos);
  const std::string good_route = R"({"Use":true,"Normal_Cnt":2,"Normal_Interval":1.0})";
  const std::string off = R"({"Use":false})";
  const auto wave = [&](const std::string& r3) {
    return R"({"StartSoul":[100],"WaveAddSoul":[10],"Stages":[{"Waves":[{"Routes":[)" + good_route +
           "," + off + "," + r3 + "]}]}]}";
  };
  auto data = ParsePartWaves(wave(off), "w.json", error);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->Waves.Stage(1)->Wave(1)->Path_List[0].Total(), 2);
  // A route that takes no part but sends monsters would make a wave that never ends; a boss
  // needs a delay and a template number below 5; counts are whole and not negative.
  for (const std::string bad :
       {R"({"Use":false,"Normal_Cnt":1})", R"({"Use":true,"Boss_Cnt":1,"Boss_Delay":[1]})",
        R"({"Use":true,"Boss_Cnt":1,"Boss_Delay":[1],"Boss_Index":[5]})",
        R"({"Use":true,"Normal_Cnt":1.5})", R"({"Use":true,"Normal_Cnt":-1})"}) {
    error.clear();
    EXPECT_FALSE(ParsePartWaves(wave(bad), "w.json", error)) << bad;
    EXPECT_NE(error.find("stage 1 wave 1 route 3"), std::string::npos) << error;
  }
  MonsterBalance balance;
  EXPECT_FALSE(ParseBalance(R"({"Normal":{"BaseHp":-3}})", "b.json", balance, error));
  EXPECT_NE(error.find("b.json"), std::string::npos);
}

}  // namespace
