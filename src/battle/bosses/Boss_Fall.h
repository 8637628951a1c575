#pragma once
// A stage boss's fall, played where it died: its figure flashes white, shudders and swells,
// then bursts in a cloud of smoke and stars while the view jolts. The boss itself leaves the
// field at once, as it always did; what falls is a picture of it, so the fall runs on real time
// and reads at any game speed without holding the battle up. One per battle scene, with a
// figure for each of several bosses falling together.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

class Boss_Fall final : public engine::Component {
 public:
  // Real seconds of the shudder before the burst, and of the fade after it.
  static constexpr float kShudderSeconds = 0.55f;
  static constexpr float kBurstSeconds = 0.35f;
  static engine::Handle<Boss_Fall> inst;  // cleared when the scene goes

  struct Figure {
    engine::Handle<engine::SpriteRenderer> Picture;
    engine::Handle<engine::ParticleSystem> Ps_Burst;  // smoke
    engine::Handle<engine::ParticleSystem> Ps_Stars;
    engine::RoutineHandle Playing;
  };
  std::vector<Figure> Figures;

  // Plays the fall of the figure drawn by `body` where it stands now; with every figure
  // falling already, the oldest starts over.
  void Play(const engine::SpriteRenderer& body);
  int Falling() const;

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  engine::Routine Cor_Fall(size_t index, glm::vec3 scale);
  size_t next_ = 0;
  // The shudder's own draws: the fall is only a look and must not move the battle's.
  static constexpr uint64_t kShudderSeed = 29;
  engine::Random shudder_{kShudderSeed};
};
