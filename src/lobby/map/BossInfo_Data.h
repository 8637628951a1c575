#pragma once
// One stage boss as the lobby shows it: its number (which names its texts, "Boss_Name_" plus the
// number) and its two pictures.

#include <string>

struct BossInfo_Data {
  int bossIndex = 0;          // 1 to 15; the battle's DVIdx of the boss is one less
  std::string bossInfoImage;  // the large picture
  std::string bossIconImage;  // the icon in lists
};
