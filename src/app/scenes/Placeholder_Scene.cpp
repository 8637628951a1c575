/*
 * Builds a small animated picture from sprites and lines, with one component, Placeholder_Show, to
 * move it. BuildPlaceholderScene creates the objects and fills the component's handles; OnFrame
 * then does the continuous motion while the routine Cor_Zap draws the bolt in timed bursts. The
 * two meet in the slime's hit flash, which the routine raises to 1 and OnFrame lowers.
 */
#include "app/scenes/Placeholder_Scene.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Handle;
using engine::LineRenderer;
using engine::Object;
using engine::SortingLayer;
using engine::SpriteRenderer;

// Drives the placeholder picture.
class Placeholder_Show final : public engine::Component {
 public:
  std::vector<Handle<Object>> bobbers;
  Handle<Object> slime;
  Handle<SpriteRenderer> slime_sprite;
  Handle<SpriteRenderer> cooldown;
  Handle<LineRenderer> bolt;
  Handle<LineRenderer> bolt_glow;
  glm::vec2 bolt_from{0.0f};

  // The routine waits 1.6 seconds before it first reads a handle, so the handles need not be
  // filled yet when it starts.
  void OnStart() override { StartRoutine(Cor_Zap()); }

  void OnFrame() override {
    const float t = static_cast<float>(world().time().game_seconds);
    for (size_t i = 0; i < bobbers.size(); ++i)
      if (Object* o = bobbers[i].Get()) {
        // The index shifts the phase by 1.9 radians, so the figures do not hop together.
        const float phase = t * 3.0f + static_cast<float>(i) * 1.9f;
        // Stays within 0.96 and 1.04. The width gets 2 - squash, so a figure stretched to 1.04 is
        // narrowed to 0.96 and seems to keep its volume.
        const float squash = 1.0f + 0.04f * std::sin(phase * 2.0f);
        o->SetLocalScale({2.0f - squash, squash, 1.0f});
        // The absolute sine gives hops that never go below the base line. It repeats twice per
        // turn of the phase, just as the squash does, so each hop has one full squash cycle.
        o->SetLocalPosition({o->LocalPosition().x, base_y_ + 0.12f * std::abs(std::sin(phase)), 0});
      }
    if (Object* s = slime.Get()) {
      glm::vec3 p = s->LocalPosition();
      p.x += world().time().delta * 1.2f;
      // Crossing the 13 units from -6.5 to 6.5 at 1.2 a second takes about 10.8 seconds before the
      // slime starts again on the left.
      if (p.x > 6.5f) p.x = -6.5f;
      // Computed from the clock around the same -6.55 at which the builder places the slime;
      // change both together.
      p.y = -6.55f + 0.06f * std::sin(t * 8.0f);
      s->SetLocalPosition(p);
    }
    // A full flash fades in a third of a second. During a burst it is renewed every 0.06 seconds,
    // so it loses only about 0.18 between flickers.
    if (SpriteRenderer* s = slime_sprite.Get())
      s->SetHitFlash(s->HitFlash() - world().time().delta * 3.0f);
    // One sweep takes 1 / 0.35, about 2.9 seconds, then the fill drops back to zero.
    if (SpriteRenderer* c = cooldown.Get()) c->SetFillAmount(std::fmod(t * 0.35f, 1.0f));
  }

 private:
  engine::Routine Cor_Zap() {
    while (true) {
      co_await engine::Seconds(1.6f);
      Object* target = slime.Get();
      LineRenderer* line = bolt.Get();
      // Going back to the top leads into the wait again, so a missing object cannot make the loop
      // spin.
      if (!target || !line) continue;
      // Four shapes of 0.06 seconds each keep the bolt visible for 0.24 seconds. The aim is taken
      // anew for each one, so the bolt follows the moving slime.
      for (int flicker = 0; flicker < 4; ++flicker) {
        const glm::vec2 to = glm::vec2(target->Position()) + glm::vec2(0.0f, 0.7f);
        std::vector<glm::vec2> points{bolt_from};
        // Seven segments need six jittered points between two exact ends, eight points in all; the
        // first inner one lies a seventh of the way along.
        constexpr int kSegments = 7;
        for (int i = 1; i < kSegments; ++i) {
          const glm::vec2 along = glm::mix(bolt_from, to, static_cast<float>(i) / kSegments);
          points.push_back(along + glm::vec2(world().random().Range(-0.25f, 0.25f),
                                             world().random().Range(-0.15f, 0.15f)));
        }
        points.push_back(to);
        if (LineRenderer* glow = bolt_glow.Get()) {
          // The glow takes its points before the core does, because the core's call moves the
          // vector away.
          glow->SetPoints(points);
          glow->SetVisible(true);
        }
        line->SetPoints(std::move(points));
        line->SetVisible(true);
        if (SpriteRenderer* s = slime_sprite.Get()) s->SetHitFlash(1.0f);
        co_await engine::Seconds(0.06f);
      }
      line->SetVisible(false);
      if (LineRenderer* glow = bolt_glow.Get()) glow->SetVisible(false);
    }
  }

  // Must match the height at which the builder places the figures and their shadows, or the
  // figures would hop off their shadows.
  float base_y_ = -4.3f;
};

// The art name serves as both the object's name and the sprite's path under "placeholder/". The
// position is local to the parent; a null parent is passed for objects that stand on their own.
SpriteRenderer& AddSprite(engine::World& world, Object* parent, std::string_view art,
                          glm::vec3 position, SortingLayer layer, int order = 0) {
  Object& object = world.CreateObject(std::string(art), parent);
  object.SetLocalPosition(position);
  auto& sprite = object.AddComponent<SpriteRenderer>();
  sprite.SetSprite("placeholder/" + std::string(art));
  sprite.SetSortingLayer(layer);
  sprite.SetOrder(order);
  return sprite;
}

}  // namespace

void BuildPlaceholderScene(engine::World& world) {
  Object& camera = world.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().SetBackground({0.17f, 0.14f, 0.34f, 1.0f});

  AddSprite(world, nullptr, "sky", {0, 0, 0}, SortingLayer::kBackground);
  Object& show_object = world.CreateObject("Show");
  auto& show = show_object.AddComponent<Placeholder_Show>();

  const struct {
    const char* art;
    float x;
  } kessrins[] = {{"kessrin_ghost", -3.0f}, {"kessrin_fairy", 0.0f}, {"kessrin_machine", 3.0f}};
  for (const auto& k : kessrins) {
    AddSprite(world, nullptr, "shadow", {k.x, -4.3f, 0}, SortingLayer::kDefault, -1);
    SpriteRenderer& sprite =
        AddSprite(world, nullptr, k.art, {k.x, -4.3f, 0}, SortingLayer::kDefault);
    // Only the figure is registered, so its shadow stays still on the ground.
    show.bobbers.emplace_back(&sprite.object());
    if (std::string_view(k.art) == "kessrin_fairy") sprite.SetGlowColor({1.0f, 0.9f, 0.4f, 0.9f});
    if (std::string_view(k.art) == "kessrin_machine") show.bolt_from = {k.x, -2.2f};
  }

  // An empty parent carries shadow and sprite, so OnFrame moves both by moving one object.
  Object& slime = world.CreateObject("slime");
  slime.SetLocalPosition({-5.0f, -6.55f, 0});
  AddSprite(world, &slime, "shadow", {0, 0, 0}, SortingLayer::kDefault, -1);
  SpriteRenderer& slime_sprite =
      AddSprite(world, &slime, "slime", {0, 0, 0}, SortingLayer::kDefault);
  show.slime = &slime;
  show.slime_sprite = &slime_sprite;

  // A wide faint stroke under a thin bright core reads as a glowing bolt.
  Object& bolt = world.CreateObject("bolt");
  // Both strokes are components of the one bolt object and start hidden until the first zap shows
  // them.
  auto make_line = [&](float width, engine::Color color) -> LineRenderer& {
    auto& line = bolt.AddComponent<LineRenderer>();
    line.SetWidth(width);
    line.SetColor(color);
    line.SetAdditive(true);
    line.SetSortingLayer(SortingLayer::kForeground);
    line.SetVisible(false);
    return line;
  };
  show.bolt_glow = &make_line(0.45f, {0.3f, 0.6f, 1.0f, 0.45f});
  show.bolt = &make_line(0.12f, {0.8f, 0.95f, 1.0f, 1.0f});

  SpriteRenderer& panel =
      AddSprite(world, nullptr, "panel", {0, 6.6f, 0}, SortingLayer::kForeground);
  panel.SetMode(SpriteRenderer::DrawMode::kSliced);
  panel.SetSlicedSize({7.6f, 2.6f});
  for (int i = 0; i < 3; ++i) {
    SpriteRenderer& star =
        AddSprite(world, &panel.object(), "star", {-2.2f + 2.2f * static_cast<float>(i), -0.1f, 0},
                  SortingLayer::kForeground, 1);
    // The last star is dimmed to 35 percent and a full-strength copy lies over it, so the radial
    // fill shows up against the faint one.
    if (i == 2) {
      star.SetColor({1.0f, 1.0f, 1.0f, 0.35f});
      SpriteRenderer& fill =
          AddSprite(world, &star.object(), "star", {0, 0, 0}, SortingLayer::kForeground, 2);
      fill.SetMode(SpriteRenderer::DrawMode::kFilled);
      fill.SetFillMethod(SpriteRenderer::FillMethod::kRadial);
      show.cooldown = &fill;
    }
  }
}
