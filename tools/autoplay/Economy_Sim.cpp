#include "Economy_Sim.h"

#include <fmt/format.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <tuple>

#include "Campaign_Run.h"
#include "Stage_Child.h"
#include "battle/flow/Lose_Pop.h"
#include "cards/Box_Types.h"
#include "cards/Card_Rules.h"
#include "core/Product_Type.h"
#include "data/Data_Manager.h"
#include "economy/daily_shop/Dayily_Rules.h"
#include "economy/missions/Mission_Table.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "lobby/map/Lobby_Tables.h"
#include "lobby/map/Stage_Progress.h"
#include "server/BoxDeal.h"
#include "server/GameTables.h"

namespace {

constexpr int kStages = stage_progress::kStages;

// The waves a battle of stage index `s` clears. A stage without end (the quest stage, the time
// attack) is taken to last as long as the stage before it.
int WavesCleared(const Data_Manager& data, int part, int s) {
  const int waves = data.GetWaveCount(part, s);
  return waves == Data_Manager::kEndlessWaves && s > 0 ? data.GetWaveCount(part, s - 1) : waves;
}
constexpr int kStarsPerMilestone = 5;   // the star track pays at 5, 10 ... 35 stars
constexpr int kFreeMissions = 3;        // the fourth daily mission counts only with VIP
constexpr int kStarterCards = 5;        // the lesson's cards: indices 0 to 4
constexpr int kSoulPieceBoxPrice = 30;  // falls back on this when the box table has none
constexpr int kDeckLength = 5;
// Lay (card 3) freezes one monster now and then and adds least of the normal cards: the free
// player's decks that held it lost twice as many battles of land 1 as the same decks with
// another normal card in its place (docs/BALANCE.md). Like a player who has watched it, the
// free player leaves it at home when another card at its level can take the slot.
constexpr int kBenchedCard = 3;

using nlohmann::json;

struct Card {
  int type = 0;
  int grade = 0;
  int level = 0;  // 0: not owned
  int copies = 0;
};

struct Reward {
  int kind = 0;
  int amount = 0;
};

// Everything the simulation reads, from the game's and the web service's own tables.
struct Tables {
  Data_Manager stage_and_upgrades;  // stage pay and the level-up tables, as the game reads them
  server::GameTables service;       // boxes, as the web service deals them
  std::vector<int> grades;          // by card index
  std::vector<int> types;
  std::vector<Reward> calendar;  // the login calendar, day 1 first
  std::array<std::vector<Reward>, Economy_Sim::kParts> star_track;  // the free track
  std::map<std::pair<int, int>, int> levels;  // (part, stage): the level it needs
  Lobby_Tables bans;
};

std::optional<json> ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) return std::nullopt;
  return doc;
}

std::vector<Reward> Rewards(const json& list, const char* kind, const char* amount) {
  std::vector<Reward> rewards;
  if (list.is_array())
    for (const json& row : list)
      if (row.is_object()) rewards.push_back({row.value(kind, -1), row.value(amount, 0)});
  return rewards;
}

bool Load(Tables& t, const std::filesystem::path& levels_file, std::string& error) {
  Data_Manager& data = t.stage_and_upgrades;
  if (!data.SetStageData() || !data.SetUpgradeCount() || !data.SetUpgradePrice()) {
    error = "the stage data or the level-up tables cannot be read";
    return false;
  }
  const std::filesystem::path server_assets = server::FindServerAssets({});
  std::vector<std::string> problems;
  t.service = server::LoadGameTables(server_assets, &problems);
  if (!t.service.boxes_ok) {
    error = "the box table cannot be read";
    return false;
  }
  const auto cards = ReadJson(engine::Assets::Path("tables/Tower_Info.json"));
  if (!cards || !cards->is_array()) {
    error = "the card table cannot be read";
    return false;
  }
  for (const json& row : *cards) {
    const size_t index = row.value("Develop_Idx", 0);
    if (t.grades.size() <= index) t.grades.resize(index + 1, -1), t.types.resize(index + 1, -1);
    t.grades[index] = row.value("Grade", 0);
    t.types[index] = row.value("Type", -1);
  }
  const auto common = ReadJson(server_assets / "seed" / "common.json");
  if (!common || !common->contains("DailyReward")) {
    error = "the login calendar cannot be read";
    return false;
  }
  t.calendar = Rewards((*common)["DailyReward"].value("Reward", json::array()), "Type", "Amount");
  const auto stars = ReadJson(engine::Assets::Path("tables/Star_Achive.json"));
  if (!stars || !stars->contains("Normal") ||
      (*stars)["Normal"].size() != size_t{Economy_Sim::kParts}) {
    error = "the star track cannot be read";
    return false;
  }
  for (int part = 0; part < Economy_Sim::kParts; ++part)
    t.star_track[part] = Rewards((*stars)["Normal"][part], "Kind", "Count");
  if (missions::MissionTable().empty() || dayily_rules::Tables().empty()) {
    error = "the daily missions or the daily shop cannot be read";
    return false;
  }
  std::ifstream in(levels_file);
  if (!in) {
    error = "cannot read the level table " + levels_file.string();
    return false;
  }
  for (std::string line; std::getline(in, line);) {
    const json row = json::parse(line, nullptr, false);
    if (row.is_object() && row.contains("level") && row["level"].is_number_integer())
      t.levels[{row.value("part", 0), row.value("stage", 0)}] = row["level"].get<int>();
  }
  for (int part = 1; part <= Economy_Sim::kParts; ++part)
    for (int stage = 1; stage <= kStages; ++stage)
      if (!t.levels.count({part, stage})) {
        error = fmt::format("the level table has no level for stage {}-{}", part, stage);
        return false;
      }
  t.bans.Load_BenCard();
  return true;
}

// A played battle's end, as the `stage` run reports it.
struct Fought {
  bool won = false;
  bool unfinished = false;  // still going after an hour of game time: the player gave up
  int waves = 0;            // waves cleared
  int stars = 0;
  int life = 0, full_life = 0;
};
// Plays a stage with a deck (card indices) and its cards' levels on a battle seed; nothing
// when the battle could not be played.
using Fight = std::function<std::optional<Fought>(Campaign_Run::Stage_Id, const std::vector<int>&,
                                                  const std::vector<int>&, uint64_t)>;

// The tries a played stage took, in order, and the day it fell.
struct Stage_Tries {
  std::vector<Fought> tries;
  int day = 0;
};

// The player who buys nothing.
class Free_Player {
 public:
  Free_Player(const Tables& tables, uint64_t seed) : t_(tables), random_(seed) {
    for (size_t i = 0; i < t_.grades.size(); ++i)
      cards_.push_back({t_.types[i], t_.grades[i], static_cast<int>(i) < kStarterCards ? 1 : 0, 0});
  }

  // The open stage not cleared yet that asks for the lowest level (the earliest of those), which
  // the player levels their cards for; none once the campaign is done.
  std::optional<Campaign_Run::Stage_Id> Next() const {
    std::optional<Campaign_Run::Stage_Id> best;
    for (const Campaign_Run::Stage_Id id : OpenStages())
      if (!best || Level(id) < Level(*best)) best = id;
    return best;
  }
  // Story stages cleared; whether all fifteen of a part are.
  int Cleared() const { return cleared_; }
  bool PartCleared(int part) const {
    const std::vector<int>& stars = stars_[part - 1].Stars;
    return std::all_of(stars.begin(), stars.end(), [](int s) { return s > 0; });
  }

  // A day: the login calendar's reward, then the battles, with a look at the daily shop before
  // the first and at each advert refresh, then the daily missions' rewards.
  void PlayDay(int day, int battles) {
    waves_today_ = 0;
    if (day <= static_cast<int>(t_.calendar.size())) Credit(t_.calendar[day - 1]);
    Spend();
    const int every = std::max(1, battles / (refreshes_ + 1));
    for (int b = 0, shops = 0; b < battles && Next() && !stopped_; ++b) {
      if (b % every == 0 && shops <= refreshes_) Shop(), ++shops;
      Battle();
    }
    EndDay();
    ++day_;
  }

  void SetRefreshes(int refreshes) { refreshes_ = refreshes; }
  // First tries at the stages of `part` are played by `fight` from now on; those on the rolls
  // of `seed` use battle seeds of their own. The run stops once a stage has failed
  // `max_tries` times (never when 0).
  void PlayPart(int part, uint64_t seed, int max_tries, Fight fight) {
    play_part_ = part;
    battle_seed_ = seed * Economy_Sim::kBattleSeeds;
    max_tries_ = max_tries;
    fight_ = std::move(fight);
  }
  // The played stages by (part, stage), and whether the run had to stop: a battle that could
  // not be played, or a stage that failed too often.
  const std::map<std::pair<int, int>, Stage_Tries>& Played() const { return played_; }
  bool Stopped() const { return stopped_; }

  // "L7 3/5 [7,7,6,7,7]": the aimed-at level, the deck slots at it and their levels.
  std::string DeckText() const {
    const auto next = Next();
    if (!next) return "done";
    const int level = Level(*next);
    const std::vector<int> deck = Deck(*next);
    int at = 0;
    std::string levels;
    for (int index : deck) {
      const int card_level = index >= 0 ? cards_[index].level : 0;
      at += card_level >= level;
      levels += fmt::format("{}{}", levels.empty() ? "" : ",", card_level);
    }
    return fmt::format("L{} {}/{} [{}]", level, at, kDeckLength, levels);
  }
  int64_t Gold() const { return gold_; }
  int64_t Dia() const { return dia_; }
  int64_t GoldSpent() const { return gold_spent_; }

 private:
  // One story battle: the first open stage, in story order, that the cards are ready for; else
  // the best-paying stage already cleared.
  void Battle() {
    std::optional<Campaign_Run::Stage_Id> ready;
    for (const Campaign_Run::Stage_Id id : OpenStages())
      if (Ready(id)) {
        ready = id;
        break;
      }
    const bool first = ready.has_value();
    const Campaign_Run::Stage_Id id = first ? *ready : BestReplay();
    const int p = id.part, s = id.stage - 1;
    const Data_Manager& data = t_.stage_and_upgrades;
    int waves = WavesCleared(data, p, s);
    int stars = StarsFor(id.stage);
    if (first && p == play_part_ && fight_) {
      const auto fought = FightFor(id);
      if (!fought) return;
      waves = fought->waves;
      if (!fought->won) {
        // A loss pays the lose popup's gold for the waves reached, and the soul pieces dropped;
        // a battle given up pays nothing.
        if (!fought->unfinished) {
          gold_ += int64_t{Lose_Pop::kGoldPerWave} * (waves + 1);
          soul_pieces_ += waves;
          waves_today_ += waves;
        }
        Spend();
        return;
      }
      stars = std::max(fought->stars, 1);
    }
    const int kind = first ? 0 : 1;
    gold_ += data.GetStageReward_Gold(p, s, kind, stars, waves);
    dia_ += data.GetStageReward_Dia(p, s, kind);
    soul_pieces_ += waves;  // one for every wave cleared
    waves_today_ += waves;
    if (first) {
      ++cleared_;
      stars_[p - 1].Stars[s] = stars;
      part_stars_[p - 1] += stars;
      while (claimed_[p - 1] < static_cast<int>(t_.star_track[p - 1].size()) &&
             part_stars_[p - 1] >= (claimed_[p - 1] + 1) * kStarsPerMilestone)
        Credit(t_.star_track[p - 1][claimed_[p - 1]++]);
    }
    Spend();
  }

  // The played battle of a first try at `id`, with the deck for it that the player owns and the
  // cards' levels, recorded among the stage's tries; nothing when the run has to stop.
  std::optional<Fought> FightFor(Campaign_Run::Stage_Id id) {
    Stage_Tries& record = played_[{id.part, id.stage}];
    const std::vector<int> deck = Deck(id);
    std::vector<int> levels;
    for (int index : deck) levels.push_back(cards_[index].level);  // Ready: every slot is held
    const uint64_t seed = battle_seed_ + record.tries.size() + 1;
    const auto fought = fight_(id, deck, levels, seed);
    if (!fought) {
      stopped_ = true;
      return std::nullopt;
    }
    record.tries.push_back(*fought);
    if (fought->won) record.day = day_ + 1;
    if (!fought->won && max_tries_ > 0 && static_cast<int>(record.tries.size()) >= max_tries_)
      stopped_ = true;
    return fought;
  }

  // The daily missions that the day's waves completed pay out.
  void EndDay() {
    const auto& rows = missions::MissionTable();
    for (int m = 0; m < kFreeMissions && m < static_cast<int>(rows.size()); ++m) {
      if (waves_today_ < rows[m].goal) continue;
      const auto band = missions::BandOf(rows[m], random_.Range(1, 101));
      if (!band) continue;
      const int amount = random_.Range(band->min, band->max + 1);
      if (band->kind == missions::kGold) Credit({int(Product_Type::PRODUCT_GOLD), amount});
      if (band->kind == missions::kDia) Credit({int(Product_Type::PRODUCT_DIA), amount});
      if (band->kind >= missions::kFirstCards && band->kind <= missions::kLastCards)
        Credit({int(Product_Type::PRODUCT_RANDOM_NORMAL) + band->kind - missions::kFirstCards,
                amount});
      if (band->kind >= missions::kFirstKey && band->kind <= missions::kLastKey)
        Credit({int(Product_Type::PRODUCT_GOLDKEY) + band->kind - missions::kFirstKey, amount});
    }
    Spend();
  }

  // The grade each deck slot of the stage's measured deck holds.
  std::vector<int> SlotGrades(Campaign_Run::Stage_Id id) const {
    const int level = Level(id);
    std::vector<int> grades;
    for (int index : Campaign_Run::DeckFor(id, level, t_.bans.BannedCards(id.part, id.stage)))
      grades.push_back(t_.grades[index]);
    std::sort(grades.rbegin(), grades.rend());
    return grades;
  }

  bool Allowed(const Card& card, Campaign_Run::Stage_Id id) const {
    const auto bans = t_.bans.BannedCards(id.part, id.stage);
    return card.level > 0 && Campaign_Run::Deckable(card.type) && card.type != bans.first &&
           card.type != bans.second;
  }

  // The player's deck for a stage, slot by slot in the order of SlotGrades: the owned card of
  // the slot's grade or above that stands highest (then is not the benched card, then has the
  // most copies), each card once; -1 for a slot that no owned card can take.
  std::vector<int> Deck(Campaign_Run::Stage_Id id) const {
    const auto rank = [&](int i) {
      return std::tuple(cards_[i].level, i != kBenchedCard, cards_[i].copies);
    };
    std::vector<int> deck;
    for (int grade : SlotGrades(id)) {
      int best = -1;
      for (int i = 0; i < static_cast<int>(cards_.size()); ++i) {
        const Card& card = cards_[i];
        if (card.grade < grade || !Allowed(card, id) ||
            std::find(deck.begin(), deck.end(), i) != deck.end())
          continue;
        if (best < 0 || rank(i) > rank(best)) best = i;
      }
      deck.push_back(best);
    }
    return deck;
  }

  bool Ready(Campaign_Run::Stage_Id id) const {
    const int level = Level(id);
    const std::vector<int> deck = Deck(id);
    return deck.size() == kDeckLength && std::all_of(deck.begin(), deck.end(), [&](int i) {
             return i >= 0 && cards_[i].level >= level;
           });
  }

  // Copies that deck card `index` still lacks to reach `target`, spare copies counted.
  int CopiesNeeded(int index, int target) const {
    const Card& card = cards_[index];
    int need = -card.copies;
    for (int level = card.level; level < target; ++level)
      need += NextUpgrade(t_.stage_and_upgrades, static_cast<Card_Grade>(card.grade), level).copies;
    return std::max(need, 0);
  }

  int Level(Campaign_Run::Stage_Id id) const { return t_.levels.at({id.part, id.stage}); }
  // A win gives three stars on a normal stage and one on a special one.
  static int StarsFor(int stage) { return stage > stage_progress::kNormalStages ? 1 : 3; }

  // The stages the stage map lets the player into and that hold no star yet, in story order.
  std::vector<Campaign_Run::Stage_Id> OpenStages() const {
    std::vector<Campaign_Run::Stage_Id> open;
    for (int part = 1; part <= Economy_Sim::kParts; ++part) {
      if (stage_progress::PartState(stars_, part) != stage_progress::PartLock::kOpen) break;
      for (int stage = 1; stage <= kStages; ++stage)
        if (stage_progress::StageState(stars_[part - 1].Stars, stage) ==
            stage_progress::IconState::kOpen)
          open.push_back({part, stage});
    }
    return open;
  }

  Campaign_Run::Stage_Id BestReplay() const {
    Campaign_Run::Stage_Id best{1, 1};
    int best_gold = -1;
    const Data_Manager& data = t_.stage_and_upgrades;
    for (int p = 1; p <= Economy_Sim::kParts; ++p)
      for (int s = 0; s < kStages; ++s) {
        if (stars_[p - 1].Stars[s] == 0) continue;
        const int gold =
            data.GetStageReward_Gold(p, s, 1, StarsFor(s + 1), WavesCleared(data, p, s));
        if (gold > best_gold) best_gold = gold, best = {p, s + 1};
      }
    return best;
  }

  void AddCopies(int index, int copies) {
    if (index < 0 || index >= static_cast<int>(cards_.size()) || copies < 1) return;
    Card& card = cards_[index];
    if (card.level == 0) {
      card.level = 1;  // the first copy is the card itself
      --copies;
    }
    card.copies += copies;
  }

  uint32_t Uniform(uint32_t n) { return static_cast<uint32_t>(random_.Range(0, int(n))); }

  void Credit(const Reward& reward) {
    const int kind = reward.kind;
    if (kind == int(Product_Type::PRODUCT_GOLD)) gold_ += reward.amount;
    if (kind == int(Product_Type::PRODUCT_DIA)) dia_ += reward.amount;
    if (kind >= int(Product_Type::PRODUCT_GOLDKEY) && kind <= int(Product_Type::PRODUCT_MACHINEKEY))
      keys_[kind - int(Product_Type::PRODUCT_GOLDKEY)] += reward.amount;
    if (kind >= int(Product_Type::PRODUCT_RANDOM_NORMAL) &&
        kind <= int(Product_Type::PRODUCT_RANDOM_LEGEND))
      for (int i = 0; i < reward.amount; ++i)
        AddCopies(
            server::RandomCardOfGrade(t_.grades, kind - int(Product_Type::PRODUCT_RANDOM_NORMAL),
                                      [this](uint32_t n) { return Uniform(n); }),
            1);
    if (kind >= int(Product_Type::PRODUCT_CARD_0) && kind <= int(Product_Type::PRODUCT_CARD_29))
      AddCopies(kind - int(Product_Type::PRODUCT_CARD_0), reward.amount);
    if (kind == int(Product_Type::PRODUCT_SOULPIECE)) soul_pieces_ += reward.amount;
  }

  void Open(BOX_TYPE type) {
    const auto& boxes = t_.service.boxes;
    if (static_cast<size_t>(type) >= boxes.size()) return;
    const server::BoxInfo& box = boxes[static_cast<size_t>(type)];
    gold_ += box.gold;
    dia_ += box.dia;
    const auto cards = server::DealBox(box, t_.grades, [this](uint32_t n) { return Uniform(n); });
    if (cards)
      for (const auto& [index, copies] : *cards) AddCopies(index, copies);
  }

  // A fresh roll of the daily shop's six offers: the free ones are taken, and the others that
  // bring the aimed-at deck nearer are bought while the dia, or the gold beyond what the deck's
  // level-ups still cost, lasts.
  void Shop() {
    const auto next = Next();
    for (const Dayily_ItemList& table : dayily_rules::Tables()) {
      const Dayily_ItemType* row = dayily_rules::RowFor(table, random_.Range(1, 100));
      if (!row || !next) continue;
      core::Dayily_Data offer;
      offer.DayilyType = static_cast<int>(row->Type);
      offer.price_Type = static_cast<int>(row->PriceType);
      offer.Count = random_.Range(row->Count_Min, row->Count_Max + 1);
      offer.Preice = offer.Count * row->Piece_Price;
      const DAYILY_TYPE kind = dayily_rules::KindOf(offer);
      const int grade = dayily_rules::CardGrade(kind);
      const bool named = grade >= 0 && kind >= DAYILY_TYPE::DAYILY_NORMAL_APPOINTED;
      const int card = named ? server::RandomCardOfGrade(t_.grades, grade,
                                                         [this](uint32_t n) { return Uniform(n); })
                             : -1;
      const int key = dayily_rules::KeyKind(kind), box = dayily_rules::BoxKind(kind);
      const dayily_rules::Price price = dayily_rules::PriceOf(offer);
      if (price.amount > 0) {
        const Aim aim = AimAt(*next);
        const bool worth = named        ? Useful(card, aim)
                           : grade >= 0 ? GradeUseful(grade, aim) > 0.0
                           : key >= 0   ? BoxUseful(static_cast<BOX_TYPE>(key), aim) > 0.0
                           : box >= 0   ? BoxUseful(static_cast<BOX_TYPE>(box), aim) > 0.0
                                        : false;
        const bool gold = price.currency == PRICE_TYPE::GOLD;
        int64_t& purse = gold ? gold_ : dia_;
        const int64_t reserve = gold ? DeckNeeds(aim).first : 0;
        if (!worth || purse - reserve < price.amount) continue;
        purse -= price.amount;
      }
      if (named)
        AddCopies(card, offer.Count);
      else if (grade >= 0)
        Credit({int(Product_Type::PRODUCT_RANDOM_NORMAL) + grade, offer.Count});
      else if (key >= 0)
        keys_[key] += offer.Count;
      else if (box >= 0)
        Open(static_cast<BOX_TYPE>(box));
    }
  }

  // Opens what keys and soul pieces open, levels the deck of the next stage, then spends dia
  // on the box that brings that deck the most copies for its price.
  void Spend() {
    for (int key = 0; key < static_cast<int>(keys_.size()); ++key)
      for (; keys_[key] > 0; --keys_[key]) Open(static_cast<BOX_TYPE>(key));
    const auto& boxes = t_.service.boxes;
    const size_t soul_box = static_cast<size_t>(BOX_TYPE::Box_SoulPiece);
    const int soul_price = soul_box < boxes.size() && boxes[soul_box].price > 0
                               ? boxes[soul_box].price
                               : kSoulPieceBoxPrice;
    for (; soul_pieces_ >= soul_price; soul_pieces_ -= soul_price) Open(BOX_TYPE::Box_SoulPiece);
    for (;;) {
      LevelUp();
      const auto box = BestDiaBox();
      if (!box || boxes[static_cast<size_t>(*box)].price > dia_) break;
      dia_ -= boxes[static_cast<size_t>(*box)].price;
      Open(*box);
    }
  }

  void LevelUp() {
    const auto next = Next();
    if (!next) return;
    const int target = Level(*next);
    const Data_Manager& data = t_.stage_and_upgrades;
    for (bool raised = true; raised;) {
      raised = false;
      std::vector<int> deck = Deck(*next);
      std::erase(deck, -1);
      std::sort(deck.begin(), deck.end(),
                [&](int a, int b) { return cards_[a].level < cards_[b].level; });
      for (int index : deck) {
        if (index < 0) continue;
        Card& card = cards_[index];
        if (card.level >= target) continue;
        const Upgrade_Step step =
            NextUpgrade(data, static_cast<Card_Grade>(card.grade), card.level);
        if (step.at_max || card.copies < step.copies || gold_ < step.price) continue;
        card.copies -= step.copies;
        gold_ -= step.price;
        gold_spent_ += step.price;
        ++card.level;
        raised = true;
        break;
      }
    }
  }

  // The stage the player levels for, its level, their deck for it and its slots' grades.
  struct Aim {
    Campaign_Run::Stage_Id stage;
    int level = 1;
    std::vector<int> deck, slot_grades;
  };
  Aim AimAt(Campaign_Run::Stage_Id stage) const {
    return {stage, Level(stage), Deck(stage), SlotGrades(stage)};
  }

  // Whether a copy of card `index` brings the deck nearer: a deck card short of copies, or a card
  // of the grade of a slot that no owned card can take yet.
  bool Useful(int index, const Aim& aim) const {
    if (index < 0) return false;
    const bool in_deck = std::find(aim.deck.begin(), aim.deck.end(), index) != aim.deck.end();
    if (in_deck) return CopiesNeeded(index, aim.level) > 0;
    for (size_t slot = 0; slot < aim.deck.size(); ++slot)
      if (aim.deck[slot] < 0 && t_.grades[index] == aim.slot_grades[slot] &&
          Campaign_Run::Deckable(t_.types[index]))
        return true;
    return false;
  }
  // The share of a grade's cards, or of a list of cards, that are useful.
  double ShareUseful(const std::vector<int>& pool, const Aim& aim) const {
    if (pool.empty()) return 0.0;
    const auto hits =
        std::count_if(pool.begin(), pool.end(), [&](int index) { return Useful(index, aim); });
    return double(hits) / double(pool.size());
  }
  std::vector<int> CardsOfGrade(int grade) const {
    std::vector<int> pool;
    for (int i = 0; i < static_cast<int>(t_.grades.size()); ++i)
      if (t_.grades[i] == grade) pool.push_back(i);
    return pool;
  }
  double GradeUseful(int grade, const Aim& aim) const {
    return ShareUseful(CardsOfGrade(grade), aim);
  }

  // The gold that the deck's level-ups to the aimed-at level cost, and the copies they lack.
  std::pair<int64_t, int64_t> DeckNeeds(const Aim& aim) const {
    int64_t gold = 0, copies = 0;
    for (int index : aim.deck) {
      if (index < 0) continue;
      copies += CopiesNeeded(index, aim.level);
      for (int level = cards_[index].level; level < aim.level; ++level)
        gold +=
            NextUpgrade(t_.stage_and_upgrades, static_cast<Card_Grade>(cards_[index].grade), level)
                .price;
    }
    return {gold, copies};
  }

  // The useful copies a box brings on average; the gold in it counts as the copies it would pay
  // the level-ups of while gold is short.
  double BoxUseful(BOX_TYPE type, const Aim& aim) const {
    const auto& boxes = t_.service.boxes;
    if (static_cast<size_t>(type) >= boxes.size()) return 0.0;
    const server::BoxInfo& box = boxes[static_cast<size_t>(type)];
    const auto [gold_needed, copies_needed] = DeckNeeds(aim);
    const int64_t gold_short = std::max<int64_t>(gold_needed - gold_, 0);
    double useful = 0.0;
    if (gold_short > 0)
      useful += std::min<double>(box.gold, double(gold_short)) *
                double(std::max<int64_t>(copies_needed, 1)) / double(gold_short);
    for (const server::BoxRow& row : box.rows)
      useful += (row.min + row.max) / 2.0 * row.percent / 100.0 *
                ShareUseful(row.cards.empty() ? CardsOfGrade(row.grade) : row.cards, aim);
    return useful;
  }

  // Among the boxes sold for dia, the one that brings the most useful copies for its price;
  // none when no box helps.
  std::optional<BOX_TYPE> BestDiaBox() const {
    const auto next = Next();
    if (!next) return std::nullopt;
    const Aim aim = AimAt(*next);
    std::optional<BOX_TYPE> best;
    double best_value = 0.0;
    const auto& boxes = t_.service.boxes;
    for (size_t type = 0; type < boxes.size(); ++type) {
      const server::BoxInfo& box = boxes[type];
      if (box.price_type != static_cast<int>(TOKEN_TYPE::Token_Dia) || box.price <= 0) continue;
      const double value = BoxUseful(static_cast<BOX_TYPE>(type), aim) / box.price;
      if (value > best_value) best_value = value, best = static_cast<BOX_TYPE>(type);
    }
    return best;
  }

  const Tables& t_;
  engine::Random random_;
  std::vector<Card> cards_;
  int64_t gold_ = 0, dia_ = 0, gold_spent_ = 0;
  int soul_pieces_ = 0;
  std::array<int, 8> keys_{};
  int cleared_ = 0;  // story stages cleared
  std::vector<core::StageStar> stars_ =
      std::vector<core::StageStar>(Economy_Sim::kParts, {std::vector<int>(kStages, 0)});
  std::array<int, Economy_Sim::kParts> part_stars_{}, claimed_{};
  int waves_today_ = 0;
  int refreshes_ = 0;
  int day_ = 0;  // days played to their end
  int play_part_ = 0;
  uint64_t battle_seed_ = 0;
  int max_tries_ = 0;
  Fight fight_;
  std::map<std::pair<int, int>, Stage_Tries> played_;
  bool stopped_ = false;
};

// "lost at wave 12 of 24" or "won, 3 stars, life 85/100".
std::string TryText(const Fought& fought, int wave_count) {
  if (fought.unfinished)
    return fmt::format("given up after an hour of game time, {} waves", fought.waves);
  if (!fought.won)
    return wave_count == Data_Manager::kEndlessWaves
               ? fmt::format("lost after {} waves", fought.waves)
               : fmt::format("lost at wave {} of {}", fought.waves + 1, wave_count);
  return fmt::format("won, {} stars, life {}/{}", fought.stars, fought.life, fought.full_life);
}

}  // namespace

CLI::App& Economy_Sim::AddTo(CLI::App& app, Options& options) {
  CLI::App& cmd = *app.add_subcommand(
      "economy-sim", "Play the story as a player who buys nothing, day by day, by the tables");
  cmd.add_option("--levels", options.levels,
                 "JSON lines of a campaign run: the card level each stage needs")
      ->required();
  cmd.add_option("--days", options.days, "Days to play at most")->check(CLI::Range(1, 5000));
  cmd.add_option("--battles", options.battles, "Story battles a day")->check(CLI::Range(1, 100));
  cmd.add_option("--refreshes", options.refreshes, "Advert refreshes of the daily shop a day")
      ->check(CLI::Range(0, 4));
  cmd.add_option("--seed", options.seed, "Seed of the rolls");
  cmd.add_option("--max-days", options.max_days,
                 "Fail unless the whole campaign is cleared by this day");
  cmd.add_flag("--quiet", options.quiet, "Print only the summary");
  cmd.add_option("--play-part", options.play_part,
                 "Play the first tries at this part's stages as battles, with the cards owned")
      ->check(CLI::Range(1, kParts));
  cmd.add_option("--speed", options.speed, "Speed of the played battles, 1 to 3")
      ->check(CLI::Range(1, 3));
  cmd.add_option("--max-tries", options.max_tries,
                 "Stop and fail once a played stage has been lost this many times")
      ->check(CLI::Range(1, 100))
      ->needs("--play-part");
  return cmd;
}

int Economy_Sim::Run(const Options& options, const std::string& self) {
  Tables tables;
  std::string error;
  if (!Load(tables, options.levels, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Free_Player player(tables, options.seed);
  player.SetRefreshes(options.refreshes);
  // The played battles' output and temporary folders, removed at the end.
  std::error_code ec;
  const auto folder = std::filesystem::temp_directory_path() /
                      fmt::format("morvandel-economy-{}", static_cast<int>(getpid()));
  struct Remove_Folder {
    std::filesystem::path path;
    ~Remove_Folder() {
      std::error_code ignored;
      if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
  } remove_folder;
  std::string battle_error;
  if (options.play_part > 0) {
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      std::fprintf(stderr, "no folder for the battles: %s\n", ec.message().c_str());
      return 1;
    }
    remove_folder.path = folder;
    player.PlayPart(
        options.play_part, options.seed, options.max_tries,
        [&](Campaign_Run::Stage_Id id, const std::vector<int>& deck, const std::vector<int>& levels,
            uint64_t seed) -> std::optional<Fought> {
          const nlohmann::json result = stage_child::Play(self,
                                                          {.part = id.part,
                                                           .stage = id.stage,
                                                           .deck = deck,
                                                           .level = 1,
                                                           .card_levels = levels,
                                                           .seed = seed,
                                                           .speed = options.speed},
                                                          folder, battle_error);
          if (result.is_null()) {
            battle_error =
                fmt::format("stage {}-{} seed {}: {}", id.part, id.stage, seed, battle_error);
            return std::nullopt;
          }
          Fought fought{.won = result.value("result", "") == "win",
                        .unfinished = result.value("result", "") == "unfinished",
                        .waves = result.value("waves", 0),
                        .stars = result.value("stars", 0)};
          if (const auto life = result.find("life"); life != result.end() && life->is_object())
            fought.life = life->value("left", 0), fought.full_life = life->value("full", 0);
          if (!options.quiet) {
            std::string cards;
            for (size_t i = 0; i < deck.size(); ++i)
              cards += fmt::format("{}{} L{}", i ? ", " : "", deck[i], levels[i]);
            std::printf(
                "  stage %d-%d, battle seed %llu, deck %s: %s\n", id.part, id.stage,
                static_cast<unsigned long long>(seed), cards.c_str(),
                TryText(fought, tables.stage_and_upgrades.GetWaveCount(id.part, id.stage - 1))
                    .c_str());
            std::fflush(stdout);
          }
          return fought;
        });
  }
  std::array<int, kParts> part_cleared{};
  int day = 0;
  if (!options.quiet)
    std::printf("| day | stages cleared | aimed at: stage, level, deck at it | gold | dia |\n");
  const int last_day =
      options.max_days > 0 ? std::min(options.days, options.max_days) : options.days;
  while (day < last_day && player.Next() && !player.Stopped()) {
    ++day;
    player.PlayDay(day, options.battles);
    for (int part = 1; part <= kParts; ++part)
      if (!part_cleared[part - 1] && player.PartCleared(part)) part_cleared[part - 1] = day;
    if (options.quiet) continue;
    const auto next = player.Next();
    std::printf("| %d | %d | %s %s | %lld | %lld |\n", day, player.Cleared(),
                next ? fmt::format("{}-{}", next->part, next->stage).c_str() : "-",
                player.DeckText().c_str(), static_cast<long long>(player.Gold()),
                static_cast<long long>(player.Dia()));
  }
  std::printf("\n| part | cleared on day |\n| --- | --- |\n");
  for (int part = 0; part < kParts; ++part)
    std::printf("| %d | %s |\n", part + 1,
                part_cleared[part] ? std::to_string(part_cleared[part]).c_str() : "not yet");
  int failed_stages = 0;
  if (options.play_part > 0) {
    // Each played stage: its tries and the keep's life on the won one.
    std::printf("\n| stage | tries | day won | life left when won | lost tries |\n");
    std::printf("| --- | --- | --- | --- | --- |\n");
    const Data_Manager& data = tables.stage_and_upgrades;
    std::string tries_line, life_line;
    std::string faults;
    for (const auto& [id, record] : player.Played()) {
      if (record.tries.empty()) continue;  // its battle could not be played
      const bool won = record.tries.back().won;
      std::string losses;
      for (const Fought& fought : record.tries)
        if (!fought.won)
          losses += (losses.empty() ? "" : "; ") +
                    TryText(fought, data.GetWaveCount(id.first, id.second - 1));
      const Fought& last = record.tries.back();
      std::printf("| %d-%d | %zu%s | %s | %s | %s |\n", id.first, id.second, record.tries.size(),
                  won ? "" : " (not won)", won ? std::to_string(record.day).c_str() : "-",
                  won ? fmt::format("{}/{}", last.life, last.full_life).c_str() : "-",
                  losses.empty() ? "-" : losses.c_str());
      tries_line += fmt::format(" {}{}", record.tries.size(), won ? "" : "+");
      life_line += won ? fmt::format(" {}", last.full_life - last.life) : " -";
      if (options.max_tries > 0 &&
          (!won || static_cast<int>(record.tries.size()) > options.max_tries)) {
        ++failed_stages;
        faults += fmt::format("FAULT stage {}-{} {} {} tries\n", id.first, id.second,
                              won ? "took" : "was not won in", record.tries.size());
      }
    }
    std::printf("part %d, seed %llu: tries by stage:%s; life lost when won:%s\n", options.play_part,
                static_cast<unsigned long long>(options.seed), tries_line.c_str(),
                life_line.c_str());
    if (!battle_error.empty()) {
      std::printf("FAULT a battle could not be played: %s\n", battle_error.c_str());
      return 1;
    }
    if (options.max_tries > 0 && !player.PartCleared(options.play_part))
      faults += fmt::format("FAULT part {} is not cleared\n", options.play_part);
    if (!faults.empty()) {
      std::printf("%sFAULT %d stage(s) of part %d not won within %d tries\n", faults.c_str(),
                  failed_stages, options.play_part, options.max_tries);
      return 1;
    }
  }
  const bool done = !player.Next();
  std::printf("%s after %d days of %d battles (seed %llu); %lld gold spent on levels\n",
              done ? "campaign cleared" : "campaign not cleared", day, options.battles,
              static_cast<unsigned long long>(options.seed),
              static_cast<long long>(player.GoldSpent()));
  if (options.max_days > 0 && !done) {
    std::printf("FAULT the campaign is not cleared within %d days\n", last_day);
    return 1;
  }
  return 0;
}
