#pragma once
// The lesson's real scene (build index 2), built from its tables with its comic, overlay and
// popups, and driven the way a player drives it: taps on controls and on units.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/SceneList.h"
#include "battle/Battle_World.h"
#include "battle/board/CreateTower.h"
#include "battle/board/Tower.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/monsters/Monster_Ctr.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "platform/Preferences.h"
#include "tutorial/TutorialCutScenePopup.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRandom_Buff.h"
#include "tutorial/TutorialUIPopup.h"

class Tutorial_Fixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.05f;

  void SetUp() override {
    world = std::make_unique<engine::World>(clock, 5);
    ui = &AddBattleSystems(*world, errors);
    ui->SetScreenToWorld(
        [this](glm::vec2 window) { return ui->TopCanvas()->WindowToCanvas(window) / 100.0f; });
    // The title's managers, as a first start has them: the card table and a new profile.
    engine::Object& managers = world->CreateObject("Game_Data");
    managers.AddComponent<Data_Manager>();
    managers.AddComponent<Player_Manager>();
    world->Tick(kFrame);
    Player_Manager::inst->SetDefaultInfo();
    const auto table = engine::Assets::ReadFile("tables/Tower_Info.json");
    Data_Manager::inst->SetData_Common_TowerInfo(
        nlohmann::json::parse(table.value_or("[]"), nullptr, false));
    world->SetSceneList(GameScenes({}));
    world->LoadScene(kTutorialScene);
    Run(0.2f);
    director = TutorialManager::Instance.Get();
    ASSERT_NE(director, nullptr);
    overlay = director->t_ui.Get();
    ASSERT_NE(overlay, nullptr);
  }
  void TearDown() override {
    world.reset();
    platform::Preferences::Instance().DeleteAll();
  }

  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) {
      clock.Advance(kFrame);
      world->Tick(kFrame);
    }
  }
  // A control: pressed and released where it is drawn.
  void Tap(const engine::Object& o) {
    const glm::vec2 at(o.Position());
    ui->Press(at);
    world->Tick(kFrame);
    ui->Release(at);
    world->Tick(kFrame);
  }
  static glm::vec2 OnCanvas(const Tower& unit) {
    return glm::vec2(unit.object().Position()) * 100.0f;
  }
  void TapUnit(const Tower& unit) {
    ui->Press(OnCanvas(unit));
    world->Tick(kFrame);
    ui->Release(OnCanvas(unit));
    world->Tick(kFrame);
  }
  void Drag(const Tower& unit, const Tower& onto) {
    const glm::vec2 from = OnCanvas(unit), to = OnCanvas(onto);
    ui->Press(from);
    world->Tick(kFrame);
    for (int i = 1; i <= 8; ++i) {
      ui->Move(from + (to - from) * (static_cast<float>(i) / 8.0f));
      world->Tick(kFrame);
    }
    ui->Release(to);
    world->Tick(kFrame);
  }
  TutorialCutScenePopup& Comic() { return *director->cutScenePopup; }
  // A tap on the dim, away from every pointer and button.
  void TapDim() {
    ui->Press({0.0f, 250.0f});
    world->Tick(kFrame);
    ui->Release({0.0f, 250.0f});
    world->Tick(kFrame);
  }
  // A press on the board at a spot without a unit.
  void PressBoard() {
    ui->Press({0.0f, 150.0f});
    Run(0.2f);
    ui->Release({0.0f, 150.0f});
    world->Tick(kFrame);
  }
  void Summon() { Tap(director->Create_Btn->object()); }
  engine::Object& Popup(size_t index) { return *director->Popup_List[index]; }

  void PassComic() {
    for (int i = 0; i < 12 && Step() == 0; ++i) Tap(Comic().object());
    ASSERT_EQ(Step(), StepOf(TutorialStep::StartBuff));
  }
  void TakeStartBuff() {
    auto& card = *Popup(TutorialManager::kPopStartBuff).GetComponent<TutorialRandom_Buff>();
    Run(card.guideDellayTime + 0.1f);
    Tap(*card.Card_Back);
    Run(TutorialRandom_Buff::kOpeningSeconds + 0.2f);
  }
  // Until the wave's monsters are gone: the units shoot, and the keep's defenders clear what
  // walks on, so the lesson's flow does not hang on the balance.
  void FinishWave() {
    for (int i = 0; i < 600 && director->bStartWave; ++i) {
      Run(0.5f);
      if (i > 20) director->Monster_Ctr->All_Dead();
    }
    ASSERT_FALSE(director->bStartWave);
  }
  // The lesson up to the summons: comic, start buff, the four explanations.
  void ToSummons() {
    PassComic();
    TakeStartBuff();
    ASSERT_EQ(Step(), StepOf(TutorialStep::BuffInfo));
    Run(0.2f);
    TapDim();
    ASSERT_EQ(Step(), StepOf(TutorialStep::GadianInfo));
    Run(0.2f);
    PressBoard();
    ASSERT_EQ(Step(), StepOf(TutorialStep::CreateTowerInfo));
    Run(0.2f);
  }
  Tower* Unit(int position) const { return director->UnitAt(position); }
  int Step() const { return director->t_Step; }

  engine::ManualClock clock;
  std::unique_ptr<engine::World> world;
  engine::UiSystem* ui = nullptr;
  TutorialManager* director = nullptr;
  TutorialUIPopup* overlay = nullptr;
  std::vector<std::string> errors;
};
