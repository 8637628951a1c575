// The battle's load on the engine and the renderer: 2,000 moving sprites, 500 routines, 500
// tweens and 300 colliders with trigger contacts.
// (a) engine update: one world frame without drawing (target under 1 ms);
// (b) drawing: the render system's path against a bare SDL loop that draws the same quads with
//     SDL_RenderGeometry, in the same run (target within 1.5 times).
// It opens a real window when there is a display (run it under Xvfb on a server) and says which
// renderer drew in each result's label; SDL_RENDER_DRIVER=software picks the software one.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Object;
using engine::SpriteRenderer;

constexpr int kSprites = 2000;
constexpr int kRoutines = 500;
constexpr int kTweens = 500;
constexpr int kColliders = 300;
constexpr int kMonsterLayer = 8;
constexpr int kWindowWidth = 608, kWindowHeight = 1080;

// Drifts across the board and wraps round, like a monster on the road.
class Drifter final : public engine::Component {
 public:
  explicit Drifter(glm::vec2 velocity) : velocity_(velocity) {}
  void OnFrame() override {
    glm::vec3 p = object().LocalPosition() + glm::vec3(velocity_ * world().time().delta, 0.0f);
    if (p.x > 5.4f) p.x -= 10.8f;
    if (p.x < -5.4f) p.x += 10.8f;
    if (p.y > 9.6f) p.y -= 19.2f;
    if (p.y < -9.6f) p.y += 19.2f;
    object().SetLocalPosition(p);
  }

 private:
  glm::vec2 velocity_;
};

// A routine that wakes now and then and turns its sprite, like a unit's attack loop.
class Turner final : public engine::Component {
 public:
  void OnStart() override { StartRoutine(Cor_Turn()); }

 private:
  engine::Routine Cor_Turn() {
    auto* sprite = object().GetComponent<SpriteRenderer>();
    while (true) {
      co_await engine::Seconds(world().random().Range(0.05f, 0.5f));
      sprite->SetFlipX(!sprite->FlipX());
    }
  }
};

struct Scene {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;
  std::string renderer_name;
  engine::ManualClock clock;
  std::unique_ptr<engine::TextureStore> store;
  std::unique_ptr<engine::World> world;
  engine::RenderSystem* render = nullptr;
  std::vector<SpriteRenderer*> sprites;

  Scene() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
      window = SDL_CreateWindow("Morvandel bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kWindowWidth, kWindowHeight, SDL_WINDOW_SHOWN);
    if (window) {
      renderer = SDL_CreateRenderer(window, -1, 0);  // no vsync: measure the work, not the wait
    } else {
      surface = SDL_CreateRGBSurfaceWithFormat(0, kWindowWidth, kWindowHeight, 32,
                                               SDL_PIXELFORMAT_RGBA32);
      renderer = SDL_CreateSoftwareRenderer(surface);
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    renderer_name = std::string(info.name) + (window ? " window" : " off-screen");
    int w = kWindowWidth, h = kWindowHeight;
    SDL_GetRendererOutputSize(renderer, &w, &h);

    store = std::make_unique<engine::TextureStore>(renderer, w / engine::Camera::kCanvasWidth);
    engine::TextureStore::Install(store.get());
    world = std::make_unique<engine::World>(clock, 7);
    render = &world->AddSystem<engine::RenderSystem>(*store, renderer);
    render->SetWindowSize({static_cast<float>(w), static_cast<float>(h)});
    world->CreateObject("camera").AddComponent<engine::Camera>();
    const char* kArt[] = {"placeholder/kessrin_ghost", "placeholder/kessrin_fairy",
                          "placeholder/kessrin_machine", "placeholder/slime"};
    auto& random = world->random();
    for (int i = 0; i < kSprites; ++i) {
      Object& o = world->CreateObject("sprite");
      o.SetLocalPosition({random.Range(-5.4f, 5.4f), random.Range(-9.6f, 9.6f), 0.0f});
      o.SetLocalScale(glm::vec3(0.35f));
      auto& sprite = o.AddComponent<SpriteRenderer>();
      sprite.SetSprite(kArt[i % 4]);
      sprites.push_back(&sprite);
      o.AddComponent<Drifter>(glm::vec2(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)));
      if (i < kRoutines) o.AddComponent<Turner>();
    }
    // Endless bobbing and pulsing, as units and pickups do.
    for (int i = 0; i < kTweens; ++i) {
      Object& o = sprites[static_cast<size_t>(kSprites - 1 - i)]->object();
      engine::tween::Scale(o, 0.42f, random.Range(0.3f, 0.8f))
          .SetLoops(-1, engine::tween::LoopType::kYoyo);
    }
    // Drifting trigger circles on the monster layer meet each other as monsters and shots do.
    for (int i = 0; i < kColliders; ++i) {
      Object& o = sprites[static_cast<size_t>(i)]->object();
      o.SetLayer(kMonsterLayer);
      o.AddComponent<engine::CircleCollider>(0.25f).SetTrigger(i % 2 == 0);
    }
    world->Tick(1.0 / 60);
  }
  ~Scene() {
    world.reset();
    engine::TextureStore::Install(nullptr);
    store.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (window) SDL_DestroyWindow(window);
  }
};

Scene& TheScene() {
  static Scene scene;
  return scene;
}

void Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
}

void BM_EngineUpdate(benchmark::State& state) {
  Scene& scene = TheScene();
  scene.world->SetDrawHook({});
  for (auto _ : state) scene.world->Tick(1.0 / 60);
  state.SetLabel(std::to_string(kSprites) + " sprites, " + std::to_string(kRoutines) +
                 " routines, " + std::to_string(kTweens) + " tweens, " +
                 std::to_string(kColliders) + " colliders");
}
BENCHMARK(BM_EngineUpdate)->Unit(benchmark::kMicrosecond);

void BM_DrawRenderSystem(benchmark::State& state) {
  Scene& scene = TheScene();
  for (auto _ : state) {
    Pump();
    scene.render->Draw(*scene.world);
    SDL_RenderPresent(scene.renderer);
  }
  state.counters["draw_calls"] = scene.render->LastStats().draw_calls;
  state.SetLabel(scene.renderer_name);
}
BENCHMARK(BM_DrawRenderSystem)->Unit(benchmark::kMicrosecond);

// The same quads straight from the objects' transforms into one SDL_RenderGeometry call.
void BM_DrawBareSdl(benchmark::State& state) {
  Scene& scene = TheScene();
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  const glm::vec4 viewport = scene.render->Viewport();
  const float ppu = viewport.w / (2.0f * engine::Camera::kDefaultSize);
  auto* texture =
      static_cast<SDL_Texture*>(scene.store->NativeTexture(scene.sprites[0]->GetSprite().texture));
  for (auto _ : state) {
    Pump();
    vertices.clear();
    indices.clear();
    for (SpriteRenderer* s : scene.sprites) {
      const engine::Sprite& sprite = s->GetSprite();
      const glm::mat3& m = s->object().WorldMatrix();
      const glm::vec2 size = sprite.size / engine::Camera::kCanvasPixelsPerUnit;
      const glm::vec2 lo = -sprite.pivot * size, hi = lo + size;
      const glm::vec2 local[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
      const float u0 = s->FlipX() ? sprite.uv_max.x : sprite.uv_min.x;
      const float u1 = s->FlipX() ? sprite.uv_min.x : sprite.uv_max.x;
      const glm::vec2 uv[4] = {{u0, sprite.uv_min.y},
                               {u1, sprite.uv_min.y},
                               {u1, sprite.uv_max.y},
                               {u0, sprite.uv_max.y}};
      const int base = static_cast<int>(vertices.size());
      for (int i = 0; i < 4; ++i) {
        const glm::vec2 w = glm::vec2(m * glm::vec3(local[i], 1.0f));
        vertices.push_back({{viewport.x + viewport.z * 0.5f + w.x * ppu,
                             viewport.y + viewport.w * 0.5f - w.y * ppu},
                            {255, 255, 255, 255},
                            {uv[i].x, uv[i].y}});
      }
      for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    SDL_SetRenderDrawColor(scene.renderer, 40, 36, 76, 255);
    SDL_RenderClear(scene.renderer);
    SDL_RenderGeometry(scene.renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
    SDL_RenderPresent(scene.renderer);
  }
  state.SetLabel(scene.renderer_name);
}
BENCHMARK(BM_DrawBareSdl)->Unit(benchmark::kMicrosecond);

// The list alone, as headless runs pay for it.
void BM_BuildDrawList(benchmark::State& state) {
  Scene& scene = TheScene();
  for (auto _ : state) scene.render->Build(*scene.world);
  state.counters["batches"] = static_cast<double>(scene.render->List().Batches().size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
