/*
 * Keeps a number between kLowest and kHighest: each button method moves it one step, clamps it and
 * rewrites the label through Show, so a press at 5 stays at 5.
 */
#include "battle/flow/Test_Level.h"

#include <algorithm>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/ui/Text.h"

engine::Handle<Test_Level> Test_Level::inst;

void Test_Level::OnCreated() {
  engine::ClaimSceneSingleton(inst, *this);
}

void Test_Level::OnStart() {
  level = kLowest;
  Show();
}

void Test_Level::Bttn_Up() {
  level = std::min(kHighest, level + 1);
  Show();
}

void Test_Level::Bttn_Down() {
  level = std::max(kLowest, level - 1);
  Show();
}

void Test_Level::Show() {
  if (Tx_Level) Tx_Level->SetPlainText(std::to_string(level));
}
