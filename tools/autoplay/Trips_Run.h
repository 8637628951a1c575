#pragma once
// `morvandel-autoplay trips`: what going back and forth costs. The game starts at the title
// and signs in to its own lobby, then goes to a story battle and home again `--count` times,
// playing each battle for a while with the stage player. It prints one line of JSON for each
// scene built (how long the frame that built it and the one after took, by the game thread's
// processor time and the wall clock; then how long until its art was all rasterised and in its
// textures, and the dearest frame meanwhile) and for each trip (the resident size and the heap in
// use back in the lobby, and the most the resident size reached in the battle), then a summary line
// with their growth over the trips. With --scenes it also builds the lesson and a league battle,
// and with --popups it opens every lobby popup once and times the frames that show it.

#include <cstdint>

namespace CLI {
class App;
}

class Trips_Run {
 public:
  struct Options {
    int count = 50;
    int part = 1;                  // story part of the battle
    int stage = 1;                 // and its stage
    double battle_seconds = 30.0;  // game seconds played in each battle
    bool scenes = false;
    bool popups = false;
    uint64_t seed = 1;
    double max_heap_growth_mb = -1.0;  // at or above 0: more growth than this is a failure
    bool pictures = true;  // rasterise the art as a window would (off: layout only, less noise)
  };

  static CLI::App& AddTo(CLI::App& app, Options& options);
  // 0 when every trip was made; 1 when the game did not get somewhere it should, or the heap
  // grew by more than --max-heap-growth-mb.
  static int Run(const Options& options);
};
