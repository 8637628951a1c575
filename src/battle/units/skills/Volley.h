#pragma once
// A unit's volley: shot after shot a fixed pause apart, beside its shot routine, so that drags,
// stuns and wave ends do not cut it short. The first shot goes at the unit's current target;
// after each pause the unit picks the nearest monster again. A step without a target still
// counts. What a step does besides firing, and how many steps there are, is the unit's.
#include <functional>

#include "engine/core/Routine.h"

class Monster;
class Tower;

struct Volley_Plan {
  float step_seconds = 0.2f;
  // Whether step `n` (from 0) is still part of the volley; asked before every step.
  std::function<bool(int n)> goes_on;
  // Runs at the start of every step, with or without a target.
  std::function<void()> each_step;
  // Fires one shot at the target.
  std::function<void(Monster&)> fire;
};

// The routine; the unit starts it with StartRoutine and keeps no handle.
engine::Routine Volley(Tower& unit, Volley_Plan plan);
