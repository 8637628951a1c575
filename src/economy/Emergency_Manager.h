#pragma once
// The twice-daily emergency call: win a target stage with three stars while a required card is
// in the selected deck, for a number of cards of a rolled grade. A call belongs to the half of
// the server day it was rolled in; the manager lives for the whole run and rolls, completes and
// claims calls, keeping the stored record (Player_Manager::Emergency_Call) in step.

#include <vector>

#include "core/Battle_Types.h"
#include "core/records/TimeText.h"
#include "core/records/Tower_Info.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "lobby/map/Lobby_Tables.h"

enum class Emergency_Call : int32_t { Emergency_1 = 0, END = 1 };

class Emergency_Manager final : public engine::Component {
 public:
  static engine::Handle<Emergency_Manager> inst;

  // The dia a player pays to roll a new call at will.
  static constexpr int kOneMorePrice = 150;

  // ---- The call as the manager holds it ----
  Emergency_Call Call_Type = Emergency_Call::Emergency_1;
  int Emergency_State = 1;  // the half-day of the last check: 1 before noon, 2 after
  int Type_Idx = 0;         // the required card, as its unit type code
  Card_Grade Type_Grade = Card_Grade::Card_Normal;
  int Target_Part = 1, Target_Stage = 3;
  int Goal_Count = 1;
  int Current_Count = 0;  // qualifying wins since the last roll in this run
  int Reward_Count = 1;
  bool Clear = false, Reward = false;
  std::vector<int> Possession_List;  // card indices owned at the last roll

  // Lobby start: keeps the stored call of this half-day, or rolls a new one, then shows or
  // hides the lobby's emergency button. A completed call whose reward is still unclaimed is
  // kept whatever the half-day, so a lobby start never takes a won reward away.
  void InitEmergency();
  // Rolls a new call and stores it. `ingame`: rolled in a battle (no lobby to redraw);
  // `oneMore`: the paid re-roll (no opening animation).
  void Refresh_Call(bool ingame, bool oneMore);
  // A roll that the game makes on its own (new day, countdown): skipped while a completed
  // call waits for its claim.
  void Refresh_Call_IfUnwon();
  // The first lobby start of a new server day: a new call, unless one was just rolled in this
  // very half of today or a completed call waits for its claim.
  void Refresh_Call_NewDay();
  // One qualifying win.
  void Complete_EmergencyCall();
  // The reward cards were granted: the call is claimed.
  void GetReward();
  // Whether a won battle completes the call: three stars on the target stage with the required
  // card in the selected deck.
  bool Qualifies(int part, int stage, int stars) const;

  // True once stage 3 of part 1 holds a star: the feature is open.
  static bool Unlocked();
  // The server clock's now (the device clock without one).
  core::TimeSeconds Now() const;

  // Stops the periodic check routine when one runs.
  void Stop_Check_Timer();

  void OnCreated() override;

 private:
  void Check_Emergency();
  void LoadFromRecord();
  void SaveToRecord();
  void GetUserStage(int lowest, int frontier);
  void PickType();
  std::vector<int> CardsAllowedAt(int part, int stage) const;

  engine::RoutineHandle Cor_CheckTimer;
  // The banned cards of each stage, kept here so that a roll made in a battle can read them.
  Lobby_Tables Tables;
  bool tables_loaded_ = false;
  // When this run last rolled a call (server clock); none yet below 0.
  core::TimeSeconds last_roll_ = -1;
};
