/*
 * Fires, pauses and retargets until goes_on refuses; three steps of 0.2 s fire at about 0, 0.2 and
 * 0.4 s.
 */
#include "battle/units/skills/Volley.h"

#include "battle/board/Tower.h"
#include "battle/monsters/Monster.h"
#include "engine/core/Scheduler.h"

engine::Routine Volley(Tower& unit, Volley_Plan plan) {
  for (int n = 0; plan.goes_on(n); ++n) {
    if (plan.each_step) plan.each_step();
    if (Monster* target = unit.Target.Get()) plan.fire(*target);
    co_await engine::Seconds(plan.step_seconds);
    unit.Target = unit.SetTarget();
  }
}
