/*
 * Runs a scene change as a chain of routines on the persistent overlay and switches the shared
 * popups on and off. ChangeScene resets the panel and starts Cor_PreLoad, which counts up before
 * any loading; Cor_SceneChange then loads with activation held, Cor_PercentStyle rolls the count
 * past 100 %, and Cor_FadeOut lets the new scene in once the screen is black. The routines write
 * plain values such as LoadingBarFill, Tx_LoadingBar and Ig_HideColor, which the view reads each
 * frame. Sign-in and save code reaches the popups through hooks that are set while the overlay
 * lives.
 */
#include "lobby/LoadingPop.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/BGM_Manager.h"
#include "battle/flow/Sound_1_Manager.h"
#include "economy/Emergency_Manager.h"
#include "engine/core/Singleton.h"
#include "engine/text/Format.h"
#include "lobby/LanguageManager.h"
#include "lobby/SystemMessege_Pop.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "online/OnlineSettings.h"
#include "platform/Device.h"

namespace {

// The timings of a scene change, in real seconds: the change sets the time scale to 1, but a
// battle that pauses as it leaves or arrives (its back key, a lost focus) stops the game's clock,
// and a change timed by that clock would never end.
constexpr float kPreLoadWait = 0.5f;
// With DummyTime 1.0 the bar stops near 1.0 / 1.4, about 71 %; with 1.5 near 1.5 / 1.9, about 78
// %.
constexpr float kSimulatedHeadroom = 0.4f;  // the simulated count ends short of 100 %
constexpr float kLoadWatchWait = 0.7f;
constexpr float kHeldProgress = 0.9f;  // where a load with held activation waits
// Waited twice, before the roll past 100 % and after it.
constexpr float kPercentWait = 0.7f;
constexpr float kPercentRoll = 0.15f;
constexpr float kPercentGoal = 111.0f;
constexpr float kFadeSeconds = 1.0f;
// The panel stays up this long after activation is allowed. Beyond DummyTime a quick load takes
// 0.5 + 0.7 + 1.0 for the bar's last stretch + 0.7 + 0.15 + 0.7 + 1.0 + 0.5 = 5.25 s.
constexpr float kSettleWait = 0.5f;

// Without a LanguageManager the key itself is shown, so a caller gets some text either way.
std::string TextOf(std::string_view key) {
  const LanguageManager* language = LanguageManager::Instance();
  return language ? language->translate(key) : std::string(key);
}

// The most of a server's reason that the storage popup shows.
constexpr size_t kMostReasonCharacters = 120;

// An empty handle is passed over, so a popup that was never built makes its On and Off calls do
// nothing.
void SetShown(engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.Get()) o->SetActive(shown);
}

}  // namespace

engine::Handle<LoadingPop> LoadingPop::inst;

void LoadingPop::OnCreated() {
  // An instance that fails the claim leaves here, before it can touch the hooks or the panel of
  // the one that holds `inst`.
  if (!engine::ClaimPersistentSingleton(inst, *this)) return;
  FillSignInHooks();
  WaitPop_Off();
  // Replaces whatever range was set on the component before this call.
  DummyTime_Min = 1.0f;
  DummyTime_Max = 1.5f;
  LoadingPop_Off();
}

void LoadingPop::OnDestroyed() {
  // Only the instance that `inst` names clears the hooks; a duplicate going away would otherwise
  // cut the live overlay off from sign-in and saves.
  if (inst.Get() == this) {
    DBHelper::Screens& screens = DBHelper::screens;
    screens.wait_spinner = nullptr;
    screens.connection_lost = screens.update_needed = nullptr;
    screens.server_closed = nullptr;
    screens.stored_record_found = nullptr;
    screens.change_scene = nullptr;
    screens.scene_changes = nullptr;
    screens.session_unusable = nullptr;
    screens.start_trouble = nullptr;
    Firebase_Manager::receivers.storage_trouble = nullptr;
  }
}

// The sign-in chain and the saves show their waits and popups through these hooks.
void LoadingPop::FillSignInHooks() {
  // The hooks capture nothing and look `inst` up at each call, so one that is called without an
  // overlay does nothing. A hook added here has to be cleared in OnDestroyed too.
  DBHelper::Screens& screens = DBHelper::screens;
  // Hands on the location it was given; the default argument of WaitPop_On would record this
  // lambda instead of the code that raised the wait.
  screens.wait_spinner = [](bool shown, const std::source_location& raiser) {
    if (LoadingPop* pop = inst.Get()) shown ? pop->WaitPop_On(raiser) : pop->WaitPop_Off();
  };
  screens.connection_lost = [] {
    LoadingPop* pop = inst.Get();
    if (!pop) return;
    pop->WaitPop_Off();
    if (engine::Object* panel = pop->InternetPanel.Get()) panel->SetActive(true);
  };
  screens.update_needed = [] {
    if (LoadingPop* pop = inst.Get()) pop->VersionPop_On();
  };
  screens.server_closed = [](const std::string& notice) {
    if (LoadingPop* pop = inst.Get()) pop->StatusPop_On(notice);
  };
  screens.stored_record_found = [](bool shown) {
    if (LoadingPop* pop = inst.Get())
      shown ? pop->DataExistencePop_On() : pop->DataExistencePop_Off();
  };
  screens.change_scene = [](int scene) {
    if (LoadingPop* pop = inst.Get()) pop->ChangeScene(scene);
  };
  screens.scene_changes = [] {
    const LoadingPop* pop = inst.Get();
    return pop ? pop->ChangesBegun() : 0;
  };
  screens.session_unusable = [] {
    if (LoadingPop* pop = inst.Get()) pop->SignInDamagedPop_On();
  };
  // One handler serves both hooks: trouble at the start and trouble with a later save end in the
  // same popup.
  screens.start_trouble =
      Firebase_Manager::receivers.storage_trouble = [](const Storage_Trouble& trouble) {
        if (LoadingPop* pop = inst.Get()) pop->StoragePop_On(trouble);
      };
}

void LoadingPop::SetLoadingState_Text(std::string tx) {
  Tx_State.text = std::move(tx);
  // The face is set with each text because the overlay outlives language switches.
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(Tx_State);
}

void LoadingPop::SetTip() {
  if (TipText* tip = Tip.Get()) tip->SetTip();
}

void LoadingPop::ShowPercent(float percent) {
  // The cast drops the fraction, so 99.9 reads "99%" and "100%" appears only when the bar is
  // really full.
  Tx_LoadingBar.text = std::to_string(static_cast<int>(percent)) + "%";
}

void LoadingPop::ChangeScene(int idx) {
  // Counted before anything else, so that work which kept an earlier ChangesBegun() can tell that
  // its screen is being left.
  ++changes_begun_;
  if (BGM_Manager* music = BGM_Manager::inst.Get()) music->BGM_Stop();
  if (Emergency_Manager* emergency = Emergency_Manager::inst.Get()) emergency->Stop_Check_Timer();
  SetLoadingState_Text(TextOf("Loading_State_1"));
  world().SetTimeScale(1.0f);
  // The overlay persists, so the cover, the count and the second bar still hold the end of the
  // last change and are put back first. A PercentBarFill of 0 also hides the second bar.
  Ig_HideColor = {0.0f, 0.0f, 0.0f, 0.0f};
  Tx_LoadingBar.text = "0%";
  PercentBarFill = 0.0f;
  if (engine::Object* bar = LoadingBar.Get()) bar->SetLocalScale({1.0f, 1.0f, 1.0f});
  LoadingPop_On();
  StartRoutine(Cor_PreLoad(idx));
  if (BGM_Manager* music = BGM_Manager::inst.Get()) music->Play_Loading_BGM();
}

void LoadingPop::LoadingPop_On() {
  Ig_Pattern = world().random().Range(0, PatternCount);
  WaitPop_Off();
  SetTip();
  SetShown(LoadingPanel, true);
  LoadingBarFill = 0.0f;
}

void LoadingPop::LoadingPop_Off() {
  Ig_HideColor = {0.0f, 0.0f, 0.0f, 0.0f};
  SetShown(LoadingPanel, false);
}

engine::Routine LoadingPop::Cor_PreLoad(int idx) {
  co_await engine::RealSeconds(kPreLoadWait);
  SetLoadingState_Text(TextOf("Loading_State_2"));
  DummyTime = world().random().Range(DummyTime_Min, DummyTime_Max);
  float timer = 0.0f;
  while (true) {
    // Unscaled time, like the RealSeconds waits, keeps the count moving while a battle has the
    // game's clock stopped.
    timer += world().time().unscaled_delta;
    LoadingBarFill = std::clamp(timer / (DummyTime + kSimulatedHeadroom), 0.0f, 1.0f);
    ShowPercent(LoadingBarFill * 100.0f);
    if (timer > DummyTime) {
      // The real load begins only here, after the simulated count. The handle is kept for
      // Start_PercentStyle to stop.
      Cor_Scenechange = StartRoutine(Cor_SceneChange(idx));
      co_return;
    }
    co_await engine::NextFrame();
  }
}

engine::Routine LoadingPop::Cor_SceneChange(int idx) {
  LoadScene = idx;
  async = world().LoadSceneAsync(idx);
  // Set before the first wait, so that a scene which loads quickly cannot take over before the
  // fade has covered the screen.
  async->allow_activation = false;
  co_await engine::RealSeconds(kLoadWatchWait);
  float timer = 0.0f;
  while (!async->done) {
    timer += world().time().unscaled_delta;
    LoadingBarFill = async->progress;
    ShowPercent(LoadingBarFill * 100.0f);
    if (async->progress >= kHeldProgress) {
      // Eases from the held progress to full over the first second of `timer`: at 0.9 and 0.5 s
      // the bar stands at about 95 %. The timer also runs while the load is still short of 0.9, so
      // after a load slower than that second the bar goes to full at once.
      LoadingBarFill = std::lerp(LoadingBarFill, 1.0f, std::clamp(timer, 0.0f, 1.0f));
      ShowPercent(LoadingBarFill * 100.0f);
      if (LoadingBarFill >= 1.0f) {
        Start_PercentStyle();
        co_return;
      }
    }
    co_await engine::NextFrame();
  }
}

void LoadingPop::Start_PercentStyle() {
  StopRoutine(Cor_Scenechange);
  SetLoadingState_Text(TextOf("Loading_State_3"));
  Cor_Percent = StartRoutine(Cor_PercentStyle(kPercentGoal));
}

engine::Routine LoadingPop::Cor_PercentStyle(float goal) {
  co_await engine::RealSeconds(kPercentWait);
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_LoaddingbarEffect();
  if (engine::Object* effect = Ps_Effect.Get()) {
    // Off and on again, because the effect bursts on being enabled and may still be active from
    // the last change.
    effect->SetActive(false);
    effect->SetActive(true);
  }
  float elapsed = 0.0f;
  float current = 100.0f;
  while (true) {
    elapsed += world().time().unscaled_delta;
    const float t = elapsed / kPercentRoll;
    // Each step starts from the current value, not from 100, so the count runs ahead of a straight
    // line. With frames of 0.05 s it shows 103, 108 and 111 %. At t = 1 the result is exactly
    // `goal`.
    current = std::lerp(current, goal, std::clamp(t, 0.0f, 1.0f));
    ShowPercent(current);
    PercentBarFill = std::clamp(t, 0.0f, 1.0f);
    // Tested after the drawing, so that the last value is shown before the loop ends.
    if (elapsed >= kPercentRoll) break;
    co_await engine::NextFrame();
  }
  co_await engine::RealSeconds(kPercentWait);
  Cor_Fade = StartRoutine(Cor_FadeOut());
}

engine::Routine LoadingPop::Cor_FadeOut() {
  StopRoutine(Cor_Percent);
  SetShown(Ig_Hide, true);
  float fade = 0.0f;
  while (fade <= kFadeSeconds) {
    fade += world().time().unscaled_delta;
    // The last step overshoots kFadeSeconds, and the cap holds the alpha at 1. The wait that
    // follows gives full black a frame before the scene may activate.
    Ig_HideColor = {0.0f, 0.0f, 0.0f, std::min(fade / kFadeSeconds, 1.0f)};
    co_await engine::NextFrame();
  }
  if (async) async->allow_activation = true;
  co_await engine::RealSeconds(kSettleWait);
  // Ig_Hide itself stays active; LoadingPop_Off takes the black away by setting its colour clear.
  LoadingPop_Off();
}

void LoadingPop::WaitPop_On(std::source_location raiser) {
  wait_raiser_ = raiser;
  wait_raised_ = true;
  SetShown(Waitting_Pop, true);
}

void LoadingPop::WaitPop_Off() {
  SetShown(Waitting_Pop, false);
}

std::string LoadingPop::WaitRaiser() const {
  if (!wait_raised_) return {};
  // The file's folder and name are enough to find it; the rest of the path is the build's.
  std::string_view file = wait_raiser_.file_name();
  if (const size_t name = file.rfind('/'); name != std::string_view::npos && name > 0)
    if (const size_t folder = file.rfind('/', name - 1); folder != std::string_view::npos)
      file.remove_prefix(folder + 1);
  return std::string(file) + ":" + std::to_string(wait_raiser_.line());
}

void LoadingPop::VersionPop_On() {
  SetShown(Version_Pop, true);
}

void LoadingPop::VersionPop_Off() {
  platform::Device::Instance().OpenURL(StorePage);
}

void LoadingPop::StatusPop_On(std::string msg) {
  // If no message has ever come, Tx_Status stays empty and the view shows the translated
  // maintenance text instead.
  if (!msg.empty()) {
    Tx_Status.text = std::move(msg);
    if (const LanguageManager* language = LanguageManager::Instance())
      language->SetKessrinsFont(Tx_Status);
  }
  SetShown(Status_Pop, true);
}

void LoadingPop::StatusPop_Off() {
  SetShown(Status_Pop, false);
}

void LoadingPop::DataExistencePop_On() {
  SetShown(DataExistence_Pop, true);
}

void LoadingPop::DataExistencePop_Off() {
  SetShown(DataExistence_Pop, false);
}

void LoadingPop::SystemMsg_On(std::string msg, int pos) {
  engine::Object* toast = SystemMsg_Pop.Get();
  // Without a toast object, or without its component below, the message is dropped and the caller
  // is not told.
  if (!toast) return;
  toast->SetActive(true);
  if (auto* pop = toast->GetComponent<SystemMessege_Pop>()) pop->SystemMessege(std::move(msg), pos);
}

void LoadingPop::OverlapPop_On() {
  SetShown(Overlap_Pop, true);
}

void LoadingPop::OverlapPop_Off() {
  SetShown(Overlap_Pop, false);
}

namespace {

// The message of `key` with its "{0}" filled, in the current language's face.
void SetMessage(TextLine& line, std::string_view key, const std::string& place) {
  line.text = engine::Format(TextOf(key), place);
  if (const LanguageManager* language = LanguageManager::Instance())
    language->SetKessrinsFont(line);
}

}  // namespace

void LoadingPop::SignInDamagedPop_On() {
  WaitPop_Off();
  SetMessage(Tx_SignInDamaged, "SignInDamaged_Msg",
             Firebase_Manager::SetAsideSessionFile().string());
  SetShown(SignInDamaged_Pop, true);
}

void LoadingPop::SignInDamagedPop_Off() {
  SetShown(SignInDamaged_Pop, false);
}

void LoadingPop::StoragePop_On(const Storage_Trouble& trouble) {
  WaitPop_Off();
  const char* key = trouble.kind == Storage_Trouble::Kind::kDiskFull  ? "Storage_Full_Msg"
                    : trouble.kind == Storage_Trouble::Kind::kDamaged ? "Storage_Damaged_Msg"
                                                                      : "Storage_Failed_Msg";
  const std::string place =
      OwnServerFolder().empty() ? OnlineSettings().web_api_base : OwnServerFolder().string();
  SetMessage(Tx_Storage, key, place);
  // A full disk and a damaged file say all there is; any other failure is told in the server's
  // own words (the log has them all).
  if (trouble.kind == Storage_Trouble::Kind::kFailed && !trouble.reason.empty()) {
    std::string reason = trouble.reason.substr(0, kMostReasonCharacters);
    // Line breaks in the reason become spaces, so that it reads as one remark: "a", a break and
    // "b" are added as "(a b)" on a new line. This comes after SetMessage, which replaces the
    // whole text.
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    Tx_Storage.text += "\n(" + reason + ")";
  }
  SetShown(Storage_Pop, true);
}

void LoadingPop::StoragePop_Off() {
  SetShown(Storage_Pop, false);
}

void LoadingPop::ApplicationQuitButton() {
  platform::Device::Instance().Quit(world());
}
