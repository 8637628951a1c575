#pragma once
// The game's one door to analytics: an operation per event, each gathering its parameters from
// the profile and the battle selection at the moment it is sent. Events go to the local event
// log. Lives for the whole run.

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class Analytics_Manager final : public engine::Component {
 public:
  static engine::Handle<Analytics_Manager> inst;

  struct Parameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
  };

  int tut_Step = 0;  // the last tutorial step reported, 0 to 7

  void OnCreated() override;

  void SetUserId(const std::string& id) { user_id_ = id; }

  void Ses_Start();
  void Tut_0_Start();
  void Tut_1_Rune();
  void Tut_2_play();
  void Tut_3_merge();
  void Tut_4_upgrade();
  void Tut_5_clear();
  void Tut_6_complete();
  void Tut_7_nickname();
  void Tut_8_skip();
  // The package panels' shown offers.
  void Mar_enter(int individual_package, int special_package);
  void Pur_inaap_try(int index, int count);
  void Pur_inaap_success(int index, int count, double price);
  void Pur_inaap_first(int index, int count, double price);
  // `type`: 0 currency goods, 1 cards, 2 box keys, 4 boxes.
  void Pur_dia_try(int type, int index, int count);
  void Pur_dia_success(int type, int index, int count, double price);
  void Pur_gold_try(int type, int index, int count);
  void Pur_gold_success(int type, int index, int count, double price);
  void EC_open();
  void EC_getreward(int grade, int count);
  void Ec_start();
  void DM_getreward(int dia, int gold, int cardgrade, int cardcount, int keytype, int keycount);
  // The battle's result stars, start buff (13 none), timer and quest reward buttons.
  void Stage_result(int result_star, int start_buff, double play_time,
                    const std::array<int, 5>& quest_buffs);
  void League_start();
  // `current_time_ms`: the run's time.
  void League_end(int current_time_ms);

  // "part-stage" of the furthest stage with a star, as the lobby's analytics count it.
  std::string LastStageText() const;
  // Minutes, seconds and milliseconds, "mm:ss:fff", hours counted into the minutes.
  static std::string TimeToString(int milliseconds);

 private:
  void Send(const std::string& event, const std::vector<Parameter>& parameters);
  std::vector<Parameter> Common();
  std::string DateText() const;
  void AddDeck(std::vector<Parameter>& parameters) const;
  void Purchase(const char* event, int type, int index, int count, const double* price);

  std::string user_id_;
};
