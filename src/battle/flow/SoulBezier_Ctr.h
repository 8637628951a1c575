#pragma once
// The battle's soul stream for a mission reward: fifteen soul tokens, one every 0.05 s, curve
// from the mission panel into the soul counter.
#include "battle/board/Object_Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

class SoulBezier_Ctr final : public engine::Component {
 public:
  static constexpr int kTokens = 15;
  static constexpr float kInterval = 0.05f;  // seconds of game time
  static engine::Handle<SoulBezier_Ctr> inst;

  Object_Template Pre_Bezier;
  engine::Handle<engine::Object> Tr_Start;
  engine::Handle<engine::Object> Tr_End;

  void StartBezier();

  void OnCreated() override;

 private:
  engine::Routine Stream();
};
