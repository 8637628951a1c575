#pragma once
// Pumps the game's HTTP transfers once a frame, so that every network completion arrives on
// the main thread at a fixed point of the frame and the frame itself never waits.

#include "engine/core/World.h"
#include "platform/Http.h"

namespace platform {

class HttpSystem final : public engine::System {
 public:
  // The world's system, added on first use.
  static HttpSystem& Of(engine::World& world);

  Http& http() { return http_; }
  void OnFrame(engine::World& world) override;

 private:
  Http http_;
};

}  // namespace platform
