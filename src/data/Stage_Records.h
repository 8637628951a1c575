#pragma once
// The plain stage records of the game data: what a stage pays, and how often players have
// played and cleared it.

#include <vector>

// Pay of one stage for one reward kind. `StarGold` is paid per result star, `WaveValue` per
// wave reached.
struct StageClear_Rward {
  int Dia = 0;
  int Gold = 0;
  int StarGold = 0;
  int WaveValue = 0;
};

// One reward kind of a part: one entry per stage, stage number - 1.
struct Stage_Reward {
  std::vector<StageClear_Rward> Reward;
};

// Plays and clears recorded by all players for one stage.
struct Stage_Rank {
  int Challenge = 0;
  int Clear = 0;
};
