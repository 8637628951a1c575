// The keep's defences and the hub's relays to them: the guardian's swing and its league strike,
// the developer heal key, the league HUD's live count and the warning of its hard mode, and the
// hold-to-speed button.
#include <gtest/gtest.h>

#include "Flow_Fixture.h"
#include "battle/board/PowerUp_Bttn.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/flow/Guardian.h"
#include "battle/flow/Ingame_Warning.h"
#include "battle/flow/Quick_Bttn.h"
#include "battle/monsters/Monster.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "league/LeagueMainUI.h"

namespace {

// A monster that records the blows it takes.
class Struck_Monster final : public Monster {
 public:
  float percent = 0.0f;
  int deaths = 0;
  void PercentDamage(float p) override { percent += p; }
  void DeadMonster() override {
    deaths += 1;
    State = Monster_State::State_Dead;
  }
};

class Guardian_And_RelaysTest : public Flow_Fixture {
 protected:
  void SetUp() override {
    Flow_Fixture::SetUp();
    engine::Physics::Of(*world);
    engine::tween::TweenSystem::Of(*world);
    world->AddSystem<engine::Input>();
    world->Instantiate([&](engine::World& w) -> engine::Object& {
      engine::Object& root = w.CreateObject("Field");
      guardian = &w.CreateObject("Guardian", &root).AddComponent<Guardian>();
      spawner = &w.CreateObject("Monster_Ctr", &root).AddComponent<Monster_Ctr>();
      return root;
    });
    hub->Guardian = guardian;
    hub->Monster_Ctr = spawner;
    world->Tick(0.016);
  }

  Struck_Monster& MakeMonster(glm::vec3 at, bool on_screen, float hp = 100.0f) {
    Struck_Monster* monster = nullptr;
    world->Instantiate([&](engine::World& w) -> engine::Object& {
      engine::Object& o = w.CreateObject("Monster");
      o.SetLayer(8);
      o.SetPosition(at);
      o.AddComponent<engine::CircleCollider>(0.3f);
      monster = &o.AddComponent<Struck_Monster>();
      return o;
    });
    monster->InScreen = on_screen;
    monster->Use = true;
    monster->Hp = hp;
    monster->State = Monster_State::State_Move;
    world->Tick(0.016);
    return *monster;
  }

  Guardian* guardian = nullptr;
  Monster_Ctr* spawner = nullptr;
};

TEST_F(Guardian_And_RelaysTest, TheGuardianSwingsEveryTwoSecondsAtMonstersOnScreenInReach) {
  Struck_Monster& near = MakeMonster({1.0f, 1.0f, 0.0f}, true);
  Struck_Monster& hidden = MakeMonster({-1.0f, 0.0f, 0.0f}, false);
  Struck_Monster& far = MakeMonster({6.0f, 0.0f, 0.0f}, true);
  hub->StartBuff_Apply(Start_Buff::Buff_13);
  Frames(0.4f);  // the blow lands shortly after the swing
  EXPECT_EQ(near.percent, 10.0f);
  EXPECT_EQ(hidden.percent, 0.0f);
  EXPECT_EQ(far.percent, 0.0f);
  hub->StartBuff_Apply(Start_Buff::Buff_13);  // drawn again: still one cycle
  Frames(2.0f);
  EXPECT_EQ(near.percent, 20.0f);
  // A restart puts the guardian back: no cycle carries over into the next battle.
  hub->ReStart_Game();
  EXPECT_FALSE(guardian->Transformed());
  Frames(5.0f);
  EXPECT_EQ(near.percent, 20.0f);
}

TEST_F(Guardian_And_RelaysTest, TheLeagueStrikeSkipsATargetThatDiedMeanwhile) {
  Struck_Monster& strong = MakeMonster({2.0f, 0.0f, 0.0f}, true, 50.0f);
  Struck_Monster& weak = MakeMonster({3.0f, 0.0f, 0.0f}, true, 20.0f);
  spawner->listLiveMonsters = {&strong, &weak};
  guardian->LeagueAtt();
  // The weakest dies to a unit before the blow lands: it must not die (and pay) twice.
  weak.State = Monster_State::State_Dead;
  spawner->listLiveMonsters = {&strong};
  Frames(0.4f);
  EXPECT_EQ(weak.deaths, 0);
  EXPECT_EQ(strong.deaths, 0);
  // 17.28 s after the first the next strike falls on the weakest still alive.
  Frames(17.3f);
  EXPECT_EQ(strong.deaths, 1);
  // The end of the run stops the strikes.
  hub->League = true;
  hub->EndLeagueMode();
  strong.State = Monster_State::State_Move;
  Frames(20.0f);
  EXPECT_EQ(strong.deaths, 1);
}

TEST_F(Guardian_And_RelaysTest, TheHealKeyWorksOnlyWithTheDeveloperKeysSetting) {
  auto* input = world->GetSystem<engine::Input>();
  goal->SetGoalLife(-40);
  ASSERT_FALSE(goal->Heal_Key);  // the setting is off by default
  input->PushKey(engine::Key::kK);
  world->Tick(0.016);
  EXPECT_EQ(goal->Goal_Life, 60);
  goal->Heal_Key = true;
  input->PushKey(engine::Key::kK);
  world->Tick(0.016);
  EXPECT_EQ(goal->Goal_Life, 100);
}

TEST_F(Guardian_And_RelaysTest, TheLiveCountReachesTheLeagueHudOnlyInALeagueRun) {
  LeagueMainUI* league_hud = nullptr;
  Ingame_Warning* warning = nullptr;
  world->Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& o = w.CreateObject("LeagueUI");
    league_hud = &o.AddComponent<LeagueMainUI>();
    warning = &w.CreateObject("Warning", &o).AddComponent<Ingame_Warning>();
    warning->panel = &warning->object().AddComponent<engine::Image>();
    league_hud->Warning = warning;
    return o;
  });
  hub->LeagueUI = league_hud;
  hub->SetStartBuffTriple();
  EXPECT_EQ(league_hud->Limit, 50);
  hub->SetEnemyCount(7);  // not a league run: nothing
  EXPECT_EQ(league_hud->Count, 0);
  hub->League = true;
  hub->SetEnemyCount(40);
  EXPECT_EQ(league_hud->Count, 40);
  EXPECT_FALSE(league_hud->HardMode);  // 40 is not above 0.8 x 50
  hub->SetEnemyCount(41);
  EXPECT_TRUE(league_hud->HardMode);
  EXPECT_TRUE(warning->Pulsing());
  warning->OnAction();  // a second start keeps one pulse
  Frames(0.5f);
  EXPECT_GT(warning->panel->GetColor().a, 0.5f);
  hub->SetEnemyCount(10);
  EXPECT_FALSE(warning->Pulsing());
  EXPECT_EQ(warning->panel->GetColor().a, 0.0f);
  hub->EndLeagueMode();
  hub->SetEnemyCount(45);  // the run ended: the HUD shows nothing new
  EXPECT_EQ(league_hud->Count, 10);
}

TEST_F(Guardian_And_RelaysTest, HoldingTheQuickButtonRunsAtDoubleSpeedUntilItIsLetGo) {
  Quick_Bttn* quick = nullptr;
  player->VIP = true;
  world->Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& o = w.CreateObject("Quick_Bttn");
    quick = &o.AddComponent<Quick_Bttn>();
    return o;
  });
  world->Tick(0.016);
  ASSERT_TRUE(quick->object().ActiveSelf());
  hub->SetGameSpeed(GAMESPEED::Speed_Fast);  // the speed button had chosen x2
  quick->OnPointerDown({});
  EXPECT_EQ(world->time().time_scale, 2.0f);
  quick->OnPointerUp({});
  EXPECT_EQ(world->time().time_scale, 1.0f);
  EXPECT_EQ(hub->GameSpeed, GAMESPEED::Speed_Normal);
  player->VIP = false;
  world->Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& o = w.CreateObject("Quick_Bttn");
    quick = &o.AddComponent<Quick_Bttn>();
    return o;
  });
  world->Tick(0.016);
  EXPECT_FALSE(quick->object().ActiveSelf());  // no VIP, no button
}

}  // namespace

// Reward level-ups go through the slot's button: its level text, price and max mark follow, as
// they do for a bought level.
TEST_F(Guardian_And_RelaysTest, RewardPowerUpsMoveTheirSlotsButtonToo) {
  std::vector<PowerUp_Bttn*> buttons;
  world->Instantiate([&](engine::World& w) -> engine::Object& {
    engine::Object& bar = w.CreateObject("PowerUp_Ctr");
    auto& ctr = bar.AddComponent<PowerUp_Ctr>();
    const auto label = [&](engine::Object& parent, const char* name) {
      return &w.CreateObject(name, &parent).AddComponent<engine::Text>();
    };
    for (int slot = 0; slot < 5; ++slot) {
      engine::Object& o = w.CreateObject("PowerUp_" + std::to_string(slot), &bar);
      o.AddComponent<engine::Button>();
      auto& button = o.AddComponent<PowerUp_Bttn>();
      button.Index = slot;
      button.PowerUp_Ctr = &ctr;
      button.Tx_TowerPower = label(o, "Power");
      button.Tx_Price = label(o, "Price");
      button.MaxText = &w.CreateObject("MaxText", &o);
      button.PowerMax = &w.CreateObject("PowerMax", &o);
      ctr.PowerUp_List.emplace_back(&button);
      buttons.push_back(&button);
    }
    hub->PowerUp_Ctr = &ctr;
    return bar;
  });
  world->Tick(0.016);
  hub->Deck_Power = {5, 5, 2, 6, 5};
  for (PowerUp_Bttn* button : buttons) button->SetPrice();
  int upgrades = 0;
  hub->Ac_TowerUpgrade.Subscribe(&hub->object(), std::function<void()>([&] { ++upgrades; }));

  hub->RandomPowerUp();  // slot 2 is the only one below 5
  EXPECT_EQ(hub->Deck_Power[2], 3);
  EXPECT_EQ(buttons[2]->Tx_TowerPower->GetText(), "Power.3");
  EXPECT_EQ(buttons[2]->Price, PowerUp_Bttn::LevelPrice(3, 1.0f));
  EXPECT_EQ(buttons[2]->Tx_Price->GetText(), std::to_string(PowerUp_Bttn::LevelPrice(3, 1.0f)));
  EXPECT_EQ(upgrades, 0);

  hub->RandomPowerUp_Max();
  EXPECT_EQ(hub->Deck_Power[2], PowerUp_Bttn::MAX_POWER);
  EXPECT_EQ(buttons[2]->Tx_TowerPower->GetText(), "Power.6");
  EXPECT_TRUE(buttons[2]->MaxText->ActiveSelf());
  EXPECT_FALSE(buttons[2]->Tx_Price->object().ActiveSelf());
  EXPECT_EQ(upgrades, 1);

  hub->RandomPowerUpAll();  // every slot at 5 or 6: nothing moves
  hub->RandomPowerUp_Max();
  EXPECT_EQ(hub->Deck_Power, (std::vector<int>{5, 5, 6, 6, 5}));
  EXPECT_EQ(upgrades, 1);
}
