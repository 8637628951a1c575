/*
 * Launches a volley from a routine, one picture per step, and schedules a separate damage strike
 * for each. The pictures and the strikes share only their timing, so the damage lands even when no
 * picture template is set.
 */
#include "battle/board/Meteo_Ctr.h"

#include "battle/Battle_Hub.h"
#include "battle/board/Random_Points.h"
#include "battle/flow/Sound_3_Manager.h"
#include "battle/monsters/Monster_Ctr.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

ENGINE_METHOD_TABLE(Meteo_Ctr, Component, {"DamageMonster", &Meteo_Ctr::DamageMonster})

void Meteo_Ctr::OnStart() {
  if (!Pre_Meteo) return;
  for (int i = 0; i < kVolleyMeteors; ++i) {
    engine::Object& made = world().Instantiate(Pre_Meteo);
    made.SetPosition(object().Position());
    made.SetParent(&object(), true);
    made.SetActive(false);
    Meteo_list.emplace_back(&made);
  }
}

void Meteo_Ctr::Init() {
  for (const auto& member : Meteo_list)
    if (engine::Object* picture = member.Get()) {
      picture->SetPosition(glm::vec3(0.0f));
      picture->SetActive(false);
    }
}

// Damage is kept in a field and read at each landing, not at launch, so changing it also alters
// strikes still on their way.
void Meteo_Ctr::StartMeteoSkill(float damage) {
  Damage = damage;
  Cor_Meteo = StartRoutine(MeteoReady());
}

void Meteo_Ctr::DamageMonster() {
  if (Battle_Hub* hub = Battle_Hub::Current(); hub && hub->Monster_Ctr)
    hub->Monster_Ctr->All_Attack(Damage / static_cast<float>(kVolleyMeteors));
}

void Meteo_Ctr::StopMeteo() {
  StopRoutine(Cor_Meteo);
  Init();
}

// Launches run from 0 to 19 x 0.07 = 1.33 s, so the last strike comes about 2.83 s after the
// start.
engine::Routine Meteo_Ctr::MeteoReady() {
  for (int n = 0; n < kVolleyMeteors; ++n) {
    if (n % 2 == 0 && Sound_3_Manager::inst) Sound_3_Manager::inst->S3_Meteo_Start();
    const glm::vec3 r = InsideUnitSphere(world().random());
    const glm::vec3 centre = Trans_Start ? Trans_Start->Position() : object().Position();
    if (Pre_Meteo) {
      engine::Object& picture = world().Instantiate(Pre_Meteo);
      picture.SetPosition(object().Position());
      picture.SetParent(&object(), true);
      // Only x and y of the random point are used, keeping the launches in one plane: r of (0.5,
      // -0.5) shifts the picture by (3, -3) from the centre.
      picture.SetPosition({centre.x + kSpread * r.x, centre.y + kSpread * r.y, centre.z});
    }
    Invoke("DamageMonster", kFallTime);
    co_await engine::Seconds(kInterval);
  }
}
