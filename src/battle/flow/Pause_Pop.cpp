#include "battle/flow/Pause_Pop.h"

#include <fmt/format.h>

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

namespace {
constexpr int kFirstLeaguePart = 10001;
}  // namespace

void Pause_Pop::SetPop() {
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!Tx_Stage || !data) return;
  if (data->Select_Part < kFirstLeaguePart) {
    const int part = Player_Manager::inst ? Player_Manager::inst->SelectPart : data->Select_Part;
    Tx_Stage->SetPlainText(fmt::format("PART {}  -  STAGE {}", part, data->Select_Stage));
  } else if (LanguageManager::Instance()) {
    Tx_Stage->SetText(LanguageManager::Instance()->translate("League_Title"));
  }
}
