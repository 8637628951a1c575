#pragma once
// The battle hub's simple meteor volley: twenty meteor pictures rain down 0.07 s apart, and the
// controller itself deals a twentieth of the volley's damage to every monster on the field as
// each one lands. Its pictures look after their own fall and removal.
#include <vector>

#include "battle/board/Object_Template.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/NamedMethods.h"
#include "engine/core/Routine.h"

namespace engine {
class Object;
}

class Meteo_Ctr final : public engine::Component {
 public:
  static constexpr int kVolleyMeteors = 20;
  static constexpr float kInterval = 0.07f;  // seconds between two pictures
  static constexpr float kFallTime = 1.5f;   // from a picture's launch to its strike
  static constexpr float kSpread = 6.0f;     // launch points within this radius

  Object_Template Pre_Meteo;
  std::vector<engine::Handle<engine::Object>> Meteo_list;
  engine::Handle<engine::Object> Trans_Start;  // centre of the volley's launch area
  engine::RoutineHandle Cor_Meteo;
  float Damage = 0.0f;

  // Every resting picture to the origin, hidden.
  void Init();
  void StartMeteoSkill(float damage);
  void DamageMonster();
  // Stops launching; strikes already on their way still come.
  void StopMeteo();

  void OnStart() override;

  ENGINE_NAMED_METHODS(Meteo_Ctr);  // "DamageMonster"

 private:
  engine::Routine MeteoReady();
};
