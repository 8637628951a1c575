#pragma once
// The win popup: decides the stage's result stars and rewards, saves them, and shows the stars
// one by one with the dia and gold counting up.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class Win_Pop final : public engine::Component {
 public:
  engine::Handle<engine::Object> Dia_obj;
  std::vector<engine::Handle<engine::Object>> Starts;  // three stars, shown as they land
  engine::Handle<engine::Text> Tx_Dia;
  engine::Handle<engine::Text> Tx_Gold;
  int ResultStar = 0;
  int GetDia = 0;
  int GetGold = 0;
  int OldStar = 0;  // the stage's stored stars before this win

  void Win_Result();
  void SpecialWin();
  // Stars, rewards and their saves.
  void Check_Result();

 private:
  void ReportEmergencyCall(int part, int stage);
  engine::Routine Cor_Stars(int count, int first);
};
