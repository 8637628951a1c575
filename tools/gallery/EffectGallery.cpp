// The battle's skill effects at a glance, to look at while working on them: a meteor shower in
// mid-fall and landing, a magnet swirl, the merge-bonus pictures, a critical star, a boss's
// warning and the keep-hit flash. Run it in a window, or write a PNG:
//   morvandel-effect-gallery --screenshot effects.png [--at 1.6]

#include <CLI/CLI.hpp>
#include <cstdio>

#include "battle/Battle_Hub.h"
#include "battle/board/Explosion_Magnetic.h"
#include "battle/board/Meteo_View.h"
#include "battle/board/Skill_Ctr.h"
#include "battle/flow/Effect_Manager.h"
#include "battle/flow/Effect_View.h"
#include "battle/flow/EtcEffect_Ctr.h"
#include "battle/flow/Hit_Effect.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/app/EngineSystems.h"
#include "engine/app/GameLoop.h"
#include "engine/app/Window.h"
#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Theme.h"
#include "gallery/Showcase.h"

namespace {

// Builds a small world of battle effects, starts them together and steps the world to the moment
// to look at. Build creates the objects, wires the prefab builders into the controllers and
// returns the ones Play needs in a Stage. Play then places and triggers each effect except the
// flash, which main starts during the stepping. Gallery_Hub stands in for the battle's hub: its
// wave and goal-life calls do nothing, so no real battle runs behind the effects. The order is
// Build, one tick, Play, then the timed ticks.
class Gallery_Hub final : public Battle_Hub {
 public:
  const Battle_Rules& Rules() const override { return rules_; }
  void StartWave() override {}
  void EndWave() override {}
  void SetGoalLife(int) override {}

 private:
  Battle_Rules rules_;
};

// Borrowed pointers to components on objects created in the world, so a Stage must not be used
// after that world is gone.
struct Stage {
  Skill_Ctr* skills = nullptr;
  Explosion_Magnetic* magnet = nullptr;
  EtcEffect_Ctr* extra = nullptr;
  Effect_Manager* criticals = nullptr;
  Hit_Effect* flash = nullptr;
};

Stage Build(engine::World& world) {
  Stage stage;
  engine::Object& camera = world.CreateObject("Main Camera");
  camera.AddComponent<engine::Camera>().SetBackground(engine::theme::kDuskDeep);
  auto& hub = world.CreateObject("Ingame").AddComponent<Gallery_Hub>();
  // The member has the same name as its type: on the left it is the hub's pointer, in the template
  // argument it is the class.
  hub.Monster_Ctr = &world.CreateObject("Monster_Ctr").AddComponent<Monster_Ctr>();

  engine::Object& holder = world.CreateObject("Skill_Ctr");
  stage.skills = &holder.AddComponent<Skill_Ctr>();
  engine::Object& start = world.CreateObject("Trans_Start");
  // Up and to the right of the points where Play puts the other effects.
  start.SetPosition({14.0f, 13.0f, 0.0f});
  stage.skills->Trans_Start = &start;
  stage.skills->Pre_Meteo = BuildMeteor;

  engine::Object& magnet = world.Instantiate(BuildMagnet);
  // Nothing here switches the magnet on directly: Play only reaches it through
  // StartEffect_Magnetic.
  magnet.SetActive(false);
  stage.magnet = magnet.GetComponent<Explosion_Magnetic>();

  engine::Object& effects = world.CreateObject("EtcEffect_Ctr");
  stage.extra = &effects.AddComponent<EtcEffect_Ctr>();
  stage.extra->JimEffect_List = BuildJimEffects(world, effects);
  stage.extra->Effect_List = BuildBossEffects(world, effects);

  engine::Object& manager = world.CreateObject("Effect_Manager");
  stage.criticals = &manager.AddComponent<Effect_Manager>();
  stage.criticals->Pre_Cri = BuildCriticalEffect;

  stage.flash = BuildHitFlash(world, camera).GetComponent<Hit_Effect>();
  return stage;
}

void Play(Stage& stage) {
  stage.skills->DefultCreate_Meteo();
  stage.skills->StartMeteo(200.0f);
  stage.magnet->StartEffect_Magnetic({-2.5f, -5.5f, 0.0f}, 10.0f);
  stage.extra->EffectPlay({2.5f, -5.5f, 0.0f}, 0);
  // The bonus pictures side by side, as three merges would show them.
  for (size_t i = 0; i < stage.extra->JimEffect_List.size(); ++i) {
    // Spaces the pictures two units apart around the middle: indices 0, 1 and 2 land at x = -2, 0
    // and 2. A longer list would run on to the right, with a fourth picture at 4.
    engine::Object& bonus = *stage.extra->JimEffect_List[i];
    bonus.SetActive(true);
    bonus.SetPosition({-2.0f + 2.0f * static_cast<float>(i), 6.0f, 0.0f});
  }
  stage.criticals->Play_CriEffect({0.0f, 3.0f, 0.0f});
}

}  // namespace

int main(int argc, char** argv) {
  std::string screenshot;
  float at = 1.6f;
  bool flash = false;
  CLI::App cli{"The battle's skill effects."};
  cli.add_option("--screenshot", screenshot, "Save a frame as this PNG");
  cli.add_option("--at", at, "Seconds into the effects to show");
  cli.add_flag("--flash", flash, "Show the keep-hit flash too");
  CLI11_PARSE(cli, argc, argv);

  // All the stepping to the chosen moment is done inside the callback, so a screenshot needs just
  // one more frame. Without a screenshot the count stays 0.
  return RunShowcase({screenshot, screenshot.empty() ? 0 : 1}, [at, flash](engine::World& world) {
    Stage stage = Build(world);
    // Gives the freshly created objects one frame before Play calls into them.
    world.Tick(1.0 / 60);
    Play(stage);
    constexpr float kStep = 1.0f / 60.0f;
    // With the default of 1.6 this makes about 96 steps of a sixtieth of a second. Zero or less
    // makes none, and the effects show as Play left them.
    for (float t = 0.0f; t < at; t += kStep) {
      world.Tick(kStep);
      // The flash lasts a third of a second: start it so it peaks in the shot.
      if (flash && t + 0.3f >= at && t + 0.3f < at + kStep) {
        // The condition holds for one step only, the first with t + 0.3 at or past the target: for
        // 1.6 that is t near 1.3, which leaves about 18 ticks for the flash to develop.
        stage.flash->object().SetActive(true);
        stage.flash->Play_HitEffect();
      }
    }
  });
}
