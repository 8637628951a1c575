/*
 * Redraws the title page for the part selected in Player_Manager and then picks what announces a
 * cleared part. An uncleared part hides the bubbles, a cleared one whose popup flag is unset gets
 * the delayed popup, and after that the bubble takes over. The popup, opened and notice flags live
 * in Main_Manager, in arrays indexed by part minus one, while parts themselves count from 1.
 */
#include "lobby/pages/Title.h"

#include "data/Player_Manager.h"
#include "engine/render/TextureStore.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"

namespace {

int SelectedPart() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player ? player->SelectPart : 1;
}

// Switches the page's own bubble and the hub's Special_Bubble together; either may be missing
// without stopping the other.
void ShowBubbles(engine::Object* bubble, bool shown) {
  if (bubble) bubble->SetActive(shown);
  if (Main_Manager* hub = Main_Manager::inst.Get())
    if (hub->Special_Bubble) hub->Special_Bubble->SetActive(shown);
}

// Parts and stages count from 1, so stage 10 is read at index 9. A star list shorter than ten
// entries means not cleared, and one star is enough.
bool PartCleared(int part) {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player || part < 1 || part > static_cast<int>(player->Stage_Star.size())) return false;
  const std::vector<int>& stars = player->Stage_Star[static_cast<size_t>(part - 1)].Stars;
  return static_cast<int>(stars.size()) >= Title::kClearStage && stars[Title::kClearStage - 1] >= 1;
}

}  // namespace

void Title::SetStageIcon() {
  const int n = SelectedPart();
  // A part outside 1 to 5 has no sprite and keeps the icon shown before, while the number and name
  // below still change.
  if (n >= 1 && n <= 5) {
    if (engine::TextureStore* store = engine::TextureStore::Instance(); store && Part_Icon)
      Part_Icon->SetSprite(store->Get(Sp_Icon[static_cast<size_t>(n - 1)]));
  }
  if (Tx_PartNumber) Tx_PartNumber->SetPlainText("PART " + std::to_string(n));
  if (Tx_PartStar) {
    const Player_Manager* player = Player_Manager::inst.Get();
    const int earned = player ? player->GetPartStar(n - 1) : 0;
    Tx_PartStar->SetPlainText(std::to_string(earned) + " / " + std::to_string(kPartStars));
  }
  if (const LanguageManager* language = LanguageManager::Instance(); language && Tx_PartName) {
    Tx_PartName->SetText(language->translate("Part_Name_" + std::to_string(n)));
    language->SetKessrinsFont(*Tx_PartName);
  }
  for (const auto& icon : NormalStage_List)
    if (Stage_Normal* stage = icon.Get()) stage->SetStageIcon();
  for (const auto& icon : SpecialStage_List)
    if (Stage_Special* stage = icon.Get()) stage->SetStageIcon();
  if (!PartCleared(n)) {
    ShowBubbles(part_bubble.Get(), false);
    return;
  }
  if (CheckPartClearPopup()) {
    SetPartBubble();
    return;
  }
  StartRoutine(Cor_PartClear());
}

void Title::RefreshClearCounts() {
  for (const auto& icon : NormalStage_List)
    if (Stage_Normal* stage = icon.Get()) stage->RefreshClearCount();
  for (const auto& icon : SpecialStage_List)
    if (Stage_Special* stage = icon.Get()) stage->RefreshClearCount();
}

engine::Routine Title::Cor_PartClear() {
  co_await engine::Seconds(kPartClearDelay);
  ShowBubbles(part_bubble.Get(), false);
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->PartClear_Pop_On();
}

// False also stands for a missing hub or a part outside 1 to 5; SetStageIcon takes it as a popup
// still to be shown.
bool Title::CheckPartClearPopup() const {
  const int n = SelectedPart();
  const Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub || n < 1 || n > 5) return false;
  return hub->part_Popup[static_cast<size_t>(n - 1)];
}

void Title::SetPartBubble() {
  const int n = SelectedPart();
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub || n < 1 || n > 5) return;
  const bool opened = hub->part_Open[static_cast<size_t>(n - 1)];
  ShowBubbles(part_bubble.Get(), !opened);
  // The notice is recorded only once the bubble is really visible, so a bubble on a hidden page
  // does not use it up. SetPartNotiData takes the part number itself, not the array index.
  if (part_bubble && part_bubble->ActiveInHierarchy() &&
      !hub->part_Noti[static_cast<size_t>(n - 1)])
    hub->SetPartNotiData(n, true);
}
