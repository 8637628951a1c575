/*
 * Shows one story stage's lock, stars, clear count and emergency badge for the selected part, and
 * opens the stage popup when pressed. SetStageIcon is the full refresh: it sets Open, plays the
 * star drop once after a new clear, then updates the badge and restarts the count routine.
 * Scene_Ingame passes the stored Open on to EnterStage, so the icon must be refreshed before a
 * press reflects the current lock state. Data_Manager events update the badge between refreshes.
 */
#include "lobby/map/Stage_Normal.h"

#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "lobby/Main_Manager.h"
#include "lobby/map/Map_Art.h"
#include "lobby/map/Stage_Progress.h"
#include "online/DBHelper.h"
#include "platform/Preferences.h"

namespace {

using stage_progress::IconState;

// Returns null when there is no player or SelectPart lies outside the star table, which
// SetStageIcon treats as locked. Parts count from 1, so part 2 reads entry 1.
const std::vector<int>* SelectedPartStars() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return nullptr;
  const int part = player->SelectPart;
  if (part < 1 || part > static_cast<int>(player->Stage_Star.size())) return nullptr;
  return &player->Stage_Star[part - 1].Stars;
}

}  // namespace

// The part, stage and mode are written only once the connection check succeeds, and before the
// popup opens. A locked stage opens it too, with open false.
void Stage_Normal::EnterStage(int idx, bool open) {
  DBHelper* db = DBHelper::inst.Get();
  const auto failed = [] {
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->InternetPop_On();
  };
  const auto success = [idx, open] {
    Data_Manager* data = Data_Manager::inst.Get();
    const Player_Manager* player = Player_Manager::inst.Get();
    if (data && player) {
      data->Select_Part = player->SelectPart;
      data->Select_Stage = idx;
      // A stage with no mode of its own leaves Game_Mode unchanged.
      if (const auto mode = stage_progress::ModeOfStage(idx)) data->Game_Mode = *mode;
    }
    if (Main_Manager* hub = Main_Manager::inst.Get()) hub->StageInfo_Pop_On(open);
  };
  // A lobby without the online layer (galleries, tests of the pages) counts as connected.
  if (db)
    db->CheckInternetState(success, failed, true);
  else
    success();
}

engine::Routine Stage_Normal::UpdateClearCount(engine::Handle<engine::Text> text, int idx) {
  // Blanked first, so the count of a previously selected part does not linger while the rank data
  // is awaited.
  if (engine::Text* t = text.Get()) t->SetPlainText("");
  while (true) {
    const Data_Manager* data = Data_Manager::inst.Get();
    const Player_Manager* player = Player_Manager::inst.Get();
    if (data && player && data->GetStageRankDataCheck()) {
      // Both indices start at 0: part 2, stage 3 asks for (1, 2). The part is read when the data
      // is ready, not when the routine started.
      const int clears = data->GetStageRankClear(player->SelectPart - 1, idx - 1);
      // The handle is looked up again after each wait, since the text may have gone in the
      // meantime.
      if (engine::Text* t = text.Get()) t->SetPlainText(Data_Manager::GetDataToKilo(clears));
      co_return;
    }
    co_await engine::Seconds(1.0f);
  }
}

void Stage_Normal::SetStageIcon() {
  const std::vector<int>* stars = SelectedPartStars();
  const IconState state = stars ? stage_progress::NormalStage(*stars, Idx) : IconState::kLocked;
  // All stars are hidden first because the same icon is reused when the selected part changes.
  for (const auto& star : Star_Clear) map_art::Show(star, false);
  Open = state != IconState::kLocked;
  map_art::Show(Star_Empty, Open);
  map_art::Show(Hide, !Open);
  if (state == IconState::kCleared) {
    // stars cannot be null here, as a null list gives kLocked above. The cap of 3 matches the
    // icon's three star objects.
    const int k = std::min(stage_progress::StarsOf(*stars, Idx), 3);
    for (int i = 0; i < k; ++i) map_art::Show(Star_Clear[i], true);
    auto& prefs = platform::Preferences::Instance();
    const Player_Manager* player = Player_Manager::inst.Get();
    // The stored clear must match both part and stage. It is reset to -1 after the drop has
    // started, so later refreshes show the stars at rest.
    if (player && prefs.GetInt(kClearPart, -1) == player->SelectPart &&
        prefs.GetInt(kClearStage, -1) == Idx) {
      PopStars(k, prefs.GetInt(kClearStar, -1));
      prefs.SetInt(kClearPart, -1);
      prefs.SetInt(kClearStage, -1);
      prefs.SetInt(kClearStar, -1);
      prefs.Save();
    }
  }
  CheckEmergency();
  RefreshClearCount();
}

// The last `popping` of the `shown` stars drop in one after the other, big and spinning.
void Stage_Normal::PopStars(int shown, int popping) {
  popping = std::min(popping, shown);
  for (int n = 0; n < popping; ++n) {
    // Counts back from the last shown star: with 3 shown and 2 popping, stars 1 and 2 drop while
    // star 0 stays put. A popping of -1 skips the loop.
    engine::Object* star = Star_Clear[shown - popping + n].Get();
    if (!star) continue;
    const float delay = kFirstPopDelay + kPopStep * static_cast<float>(n);
    star->SetAsLastSibling();
    if (auto* graphic = star->GetComponent<engine::Graphic>()) {
      engine::Color clear = graphic->GetColor();
      // The star stays invisible through its delay; the zero-length fade then reveals it at once,
      // at three times its size.
      clear.a = 0.0f;
      graphic->SetColor(clear);
      engine::tween::Fade(*graphic, 1.0f, 0.0f).SetDelay(delay);
    }
    star->SetLocalScale(glm::vec3(3.0f));
    engine::tween::Scale(*star, 1.0f, 0.3f).SetEase(engine::tween::Ease::kInCubic).SetDelay(delay);
    auto turn = engine::tween::LocalRotate(*star, 360.0f, 0.3f)
                    .SetEase(engine::tween::Ease::kInCubic)
                    .SetDelay(delay);
    if (n == popping - 1) {
      // Once the last star lands the three are put back in their drawing order.
      turn.OnComplete(this, [this] {
        // Each call puts its star at the front of the sibling order, so the result is 0, 2, 1 and
        // the middle star is drawn on top.
        for (int i : {1, 2, 0})
          if (engine::Object* s = Star_Clear[i].Get()) s->SetAsFirstSibling();
      });
    }
  }
}

void Stage_Normal::Scene_Ingame() {
  EnterStage(Idx, Open);
}

void Stage_Normal::RefreshClearCount() {
  // The old routine is stopped first, so two of them never write to the same text.
  StopRoutine(clear_count_);
  if (object().ActiveInHierarchy())
    clear_count_ = StartRoutine(UpdateClearCount(Tx_Clear_Count, Idx));
}

void Stage_Normal::CheckEmergency() {
  const Player_Manager* player = Player_Manager::inst.Get();
  // With State 0 the badge is left as it is; AC_EMERGENCYCLEAR is what hides it through
  // Emergency_Off.
  if (!player || player->Emergency_Call.State == 0) return;
  const core::Emergency_Data& call = player->Emergency_Call;
  // Calls show only after stage 3 of part 1 has at least one star, whichever part is selected. The
  // size test must precede the access to entry 0.
  const bool opened_calls =
      player->Stage_Star.size() > 0 && stage_progress::StarsOf(player->Stage_Star[0].Stars, 3) >= 1;
  const bool shown = call.Target_Part == player->SelectPart && call.Target_Stage == Idx &&
                     !call.Reward && opened_calls;
  shown ? Emergency_On() : Emergency_Off();
}

void Stage_Normal::Emergency_On() {
  map_art::Show(Emergency, true);
}
void Stage_Normal::Emergency_Off() {
  map_art::Show(Emergency, false);
}

void Stage_Normal::OnEnable() {
  if (Data_Manager* data = Data_Manager::inst.Get()) {
    data->AC_EMERGENCYCLEAR.Subscribe(this, &Stage_Normal::Emergency_Off);
    data->AC_EMERGENCYREFRESH.Subscribe(this, &Stage_Normal::CheckEmergency);
  }
}

// Mirrors OnEnable, so a disabled icon gets no emergency events and enabling it again does not
// subscribe twice.
void Stage_Normal::OnDisable() {
  if (Data_Manager* data = Data_Manager::inst.Get()) {
    data->AC_EMERGENCYCLEAR.Unsubscribe(this);
    data->AC_EMERGENCYREFRESH.Unsubscribe(this);
  }
}
