#pragma once
// The paid nickname change, for 100 dia: the same rules as the first nickname, a dia check
// before anything else, and a success message instead of the tutorial report. The dia are taken
// when the name is applied; a save that the server refuses gives them back, shows no success
// and leaves the old name, also when the popup is gone by the time the answer comes.

#include <optional>

#include "nickname/Create_Sigin_Pop.h"

class Create_Sigin_Pay_Pop final : public Create_Sigin_Pop {
 public:
  static constexpr int kPrice = 100;

  void EndEdit() override;
  void Create_SignIn_Pay();
  engine::Routine Cor_Create_SignIn_Pay();

 private:
  std::optional<bool> saved_;  // the server's answer to the name's write, once it came
};
