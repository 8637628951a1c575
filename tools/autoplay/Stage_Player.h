#pragma once
// A sensible player of one stage battle. It looks at what the screen shows (the popups, the
// summon button, the power-up bar, the units on the board) and acts only with the pointer:
// it opens the start buff, spends souls on whichever of a summon or a card's power level adds
// the most attack per soul, drags equal units onto each other to make room once the board is
// full, takes a continue it can pay for, and goes home from the win or lose popup. Where the
// fifth quest wins the battle it also works at the quest the panel shows. In a league run it
// turns the three buff cards over and, once the run is over and its time sent, goes home.

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Pointer_Gesture.h"
#include "engine/core/Handle.h"

class Game_Session;
class Ingame_Manager;
class Tower;
namespace engine {
class Object;
}

class Stage_Player {
 public:
  struct Style {
    bool idle = false;   // opens the start buff and nothing more: never summons
    bool merges = true;  // false: never drags a unit onto another, even on a full board
    int speed = 1;       // the battle's speed, 1 to 3, kept whenever it runs
  };
  enum class Outcome { kPlaying, kWon, kLost, kRunOver };
  struct Report {
    Outcome outcome = Outcome::kPlaying;
    int waves = 0;  // waves cleared
    int stars = 0;
    int life = 0;  // the keep's life at the end, and its full life
    int max_life = 0;
    int souls = 0;  // souls left unspent when the battle ended
    // The farthest share of its road, 0 at the entry and 1 at the keep, that a living monster
    // walked: the stage boss apart from the rest.
    float reach = 0.0f;
    float boss_reach = 0.0f;
    std::set<int> bosses_seen;    // stage bosses (0 to 14) that walked the field
    std::set<int> bosses_killed;  // and those of them that died
    int league_ms = 0;            // a league run's time
  };

  // Plays the battle scene that `session` shows now.
  Stage_Player(Game_Session& session, Style style);

  // Gives the profile every card at `level` and, when `deck` (card indices) is not empty, that
  // deck, each of its cards at its own level from `card_levels` when that is given (one a card);
  // the next battle plays with them. A message on failure, empty on success.
  static std::string UseCards(int level, const std::vector<int>& deck,
                              const std::vector<int>& card_levels = {});

  // Looks and acts; called once before every frame.
  void Act();
  // The battle ended and the player has answered the end popup.
  bool Done() const { return done_; }
  const Report& Result() const { return report_; }

 private:
  void Decide(Ingame_Manager& hub);
  // Acts towards the running quest where quests decide the battle; true when it acted or saves.
  bool FollowQuest(Ingame_Manager& hub);
  bool AnswerEnd(Ingame_Manager& hub);
  bool AnswerLeagueEnd(Ingame_Manager& hub);
  bool TakeLeagueBuffs(Ingame_Manager& hub);
  bool AnswerContinue(Ingame_Manager& hub);
  bool TakeStartBuff(Ingame_Manager& hub);
  bool TryMerge(Ingame_Manager& hub);
  bool SummonReady(Ingame_Manager& hub) const;
  float DeckBaseAttack() const;
  void KeepSpeed(Ingame_Manager& hub);
  void WatchBosses(Ingame_Manager& hub);
  void WatchReach(const Ingame_Manager& hub);
  // Plans a tap on a control when the control is what a press there would reach.
  bool TapControl(engine::Object& control);
  void Wait(int frames) { wait_ = frames; }

  Game_Session& session_;
  Style style_;
  Report report_;
  std::optional<Pointer_Gesture> gesture_;
  engine::Handle<Tower> last_from_;  // the pair of the last merge drag
  engine::Handle<Tower> last_onto_;
  // Pairs whose drop did not take, forgotten when the number of units changes.
  std::vector<std::pair<engine::Handle<Tower>, engine::Handle<Tower>>> failed_;
  size_t units_at_last_drag_ = 0;
  std::vector<bool> boss_alive_;  // each of the spawner's pooled bosses lived last frame
  int wait_ = 0;
  int battle_scene_ = -1;  // build index of the battle's scene, which home leaves
  int home_frames_ = -1;   // frames since the end popup was answered
  bool done_ = false;
};
