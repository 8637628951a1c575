/*
 * Runs the result sheet as routines on real time: cards pop in one by one while the bonus counters
 * roll up. Set_CardInfo stores the two lists, marks tiles in Open_Check, centres them and leaves
 * the filling to Cor_Tiles; a single card goes straight to the large tile instead. SetGold and
 * SetDia each start their own Cor_Roll and share the counter layout through GetGold and GetDia.
 */
#include "cards/Box_Result_Ctr.h"

#include <algorithm>

#include "battle/flow/Sound_2_Manager.h"
#include "cards/Box_Result.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kTileWait = 0.5f;
constexpr float kTileStep = 0.1f;
constexpr float kRollDelay = 0.7f;
constexpr float kRollSeconds = 0.3f;
// Where the counters sit under the tiles: apart when both show, else in the middle.
constexpr float kCounterY = -271.199f;
constexpr float kCounterApart = 140.0f;

Sound_2_Manager* Sound2() {
  return Sound_2_Manager::inst.Get();
}

void Place(const engine::Handle<engine::Object>& counter, float x) {
  if (!counter) return;
  if (auto* rect = counter->GetComponent<engine::RectTransform>())
    rect->anchored_position = {x, kCounterY};
}

}  // namespace

std::array<bool, Box_Result_Ctr::kTiles> Box_Result_Ctr::TilesFor(int cards) {
  std::array<bool, kTiles> used{};
  const auto use = [&used](std::initializer_list<int> tiles) {
    for (int t : tiles) used[size_t(t)] = true;
  };
  // Small hands use chosen slots instead of filling from the left: five cards take 1, 2, 3 above
  // and 6, 7 below. From six on the slots fill in order, so seven cards take the upper row and
  // tiles 5 and 6.
  switch (cards) {
    case 2:
      use({1, 3});
      break;
    case 3:
      use({1, 2, 3});
      break;
    case 4:
      use({0, 1, 2, 3});
      break;
    case 5:
      use({1, 2, 3, 6, 7});
      break;
    default:
      if (cards >= 6 && cards <= kTiles)
        for (int t = 0; t < cards; ++t) used[size_t(t)] = true;
  }
  return used;
}

std::string Box_Result_Ctr::Amount(float value) {
  if (value < 1.0f) return "0";
  return engine::Format("{0:#,###}", int64_t(value));
}

void Box_Result_Ctr::SetInit() {
  for (const auto& tile : Result_List)
    if (tile) tile->object().SetActive(false);
  if (PiceResult) PiceResult->object().SetActive(false);
  if (GoldObject) GoldObject->SetActive(false);
  if (DiaObject) DiaObject->SetActive(false);
  if (Tx_Gold) Tx_Gold->SetPlainText("0");
  GetGold = GetDia = GetCount = 0;
}

void Box_Result_Ctr::Set_CardInfo(std::vector<int> idx, std::vector<int> count) {
  if (Sound_2_Manager* sound = Sound2()) sound->S2_BoxOpen_Result_Appear();
  Result_Idx = std::move(idx);
  Result_Cnt = std::move(count);
  // The shorter list decides, so that each card shown has a count to go with it.
  const int n = int(std::min(Result_Idx.size(), Result_Cnt.size()));
  for (const auto& tile : Result_List)
    if (tile) tile->object().SetActive(false);
  if (PiceResult) PiceResult->object().SetActive(false);
  Open_Check = TilesFor(n);
  GetCount = 0;
  if (n == 1) {
    if (PiceResult) {
      PiceResult->object().SetActive(true);
      PiceResult->SetResult(Result_Idx[0], Result_Cnt[0]);
      PiceResult->PopIn();
    }
    GetCount = 1;
    return;
  }
  PlaceTiles();
  for (int t = 0; t < kTiles; ++t)
    if (Open_Check[size_t(t)] && Result_List[size_t(t)]) {
      // Shown but at scale zero: the tile is active and yet invisible until Cor_Tiles calls PopIn
      // on it.
      Result_List[size_t(t)]->object().SetActive(true);
      Result_List[size_t(t)]->object().SetLocalScale(glm::vec3(0.0f));
    }
  StartRoutine(Cor_Tiles());
}

engine::Routine Box_Result_Ctr::Cor_Tiles() {
  co_await engine::RealSeconds(kTileWait);
  size_t next = 0;
  for (int t = 0; t < kTiles; ++t) {
    // TilesFor marks exactly as many tiles as there are pairs, or none, which keeps `next` inside
    // both lists.
    if (Open_Check[size_t(t)] && next < Result_Idx.size()) {
      if (Box_Result* tile = Result_List[size_t(t)].Get()) {
        tile->SetResult(Result_Idx[next], Result_Cnt[next]);
        tile->PopIn();
      }
      // Moves on even if the tile's handle is empty, so a missing tile loses its own card without
      // shifting the later ones.
      ++next;
      ++GetCount;
      if (Sound_2_Manager* sound = Sound2()) sound->S2_BoxOpen_Result_Card();
      co_await engine::RealSeconds(kTileStep);
    }
    co_await engine::NextFrame();
  }
}

void Box_Result_Ctr::PlaceTiles() {
  // Each row is centred by itself on the mean x of its used tiles. Four cards at -384, -192, 0 and
  // 192 have a mean of -96 and move to -288, -96, 96 and 288. Starting from Tile_Pos rather than
  // the current position keeps repeated calls from drifting.
  for (int row = 0; row < 2; ++row) {
    float sum = 0.0f;
    int used = 0;
    for (int t = row * 5; t < row * 5 + 5; ++t)
      if (Open_Check[size_t(t)]) sum += Tile_Pos[size_t(t)].x, ++used;
    const float shift = used > 0 ? sum / float(used) : 0.0f;
    for (int t = row * 5; t < row * 5 + 5; ++t)
      if (Result_List[size_t(t)])
        if (auto* rect = Result_List[size_t(t)]->object().GetComponent<engine::RectTransform>())
          rect->anchored_position = Tile_Pos[size_t(t)] - glm::vec2(shift, 0.0f);
  }
}

void Box_Result_Ctr::SetGold(int gold) {
  // Stored before PlaceCounters, which reads both amounts: whichever bonus comes second also moves
  // the first one out of the middle.
  GetGold = gold;
  if (Tx_Gold) Tx_Gold->SetPlainText("0");
  if (GoldObject) GoldObject->SetActive(gold > 0);
  PlaceCounters();
  if (gold > 0) StartRoutine(Cor_Roll(Tx_Gold, gold, true));
}

void Box_Result_Ctr::SetDia(int dia) {
  GetDia = dia;
  if (Tx_Dia) Tx_Dia->SetPlainText("0");
  if (DiaObject) DiaObject->SetActive(dia > 0);
  PlaceCounters();
  if (dia > 0) StartRoutine(Cor_Roll(Tx_Dia, dia, false));
}

void Box_Result_Ctr::PlaceCounters() {
  const bool both = GetGold > 0 && GetDia > 0;
  Place(DiaObject, both ? -kCounterApart : 0.0f);
  Place(GoldObject, both ? kCounterApart : 0.0f);
}

engine::Routine Box_Result_Ctr::Cor_Roll(engine::Handle<engine::Text> text, int amount, bool coin) {
  co_await engine::RealSeconds(kRollDelay);
  if (coin)
    if (Sound_2_Manager* sound = Sound2()) sound->S2_BoxOpen_CoinLoop();
  float value = 0.0f, t = 0.0f;
  while (t < kRollSeconds) {
    t += world().time().unscaled_delta;
    // Closes a growing share of the remaining gap. For 900 and frames of 0.1 s the value goes to
    // about 300, 700 and 900.
    value += (float(amount) - value) * std::min(1.0f, t / kRollSeconds);
    if (engine::Text* label = text.Get()) label->SetPlainText(Amount(value));
    co_await engine::NextFrame();
  }
  // Writes the exact integer at the end, since a float can't hold every whole number above
  // 16,777,216.
  if (engine::Text* label = text.Get()) label->SetPlainText(engine::Format("{0:#,###}", amount));
}
