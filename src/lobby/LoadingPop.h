#pragma once
// The overlay that lives above every scene for the whole run. It carries the player from scene
// to scene behind a loading panel (a pattern, a tip, a progress bar that always runs its staged
// count to 111 % and a fade to black), and it owns the popups that every part of the game
// shares: the wait spinner, update required, maintenance, saved data found, signed in
// elsewhere, no connection, and the toast.

#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "lobby/TextLine.h"
#include "lobby/TipText.h"
#include "online/Storage_Trouble.h"

class LoadingPop final : public engine::Component {
 public:
  static engine::Handle<LoadingPop> inst;

  // Starts the change to scene `idx` (0 title, 1 lobby, 2 tutorial, 3, 4, 5, 9, 10 the battles
  // of parts 1 to 5, 6, 7, 8 the league maps) and returns at once. It takes 6.25 s to 6.75 s
  // however fast the scene loads. One change at a time.
  void ChangeScene(int idx);
  // Changes begun since the overlay was made; work that outlives its screen compares it.
  int ChangesBegun() const { return changes_begun_; }
  void SetLoadingState_Text(std::string tx);
  void SetTip();
  void LoadingPop_On();
  void LoadingPop_Off();

  // The shared popups. None blocks its caller.
  // The spinner remembers where it was last shown from, so that one that never goes names the
  // code that left it up.
  void WaitPop_On(std::source_location raiser = std::source_location::current());
  void WaitPop_Off();
  // "folder/File.cpp:line" of the last WaitPop_On; empty before the first.
  std::string WaitRaiser() const;
  void VersionPop_On();
  // Opens the store page; the popup stays open.
  void VersionPop_Off();
  // An empty `msg` keeps the message shown before.
  void StatusPop_On(std::string msg);
  void StatusPop_Off();
  void DataExistencePop_On();
  void DataExistencePop_Off();
  // pos 0 top, 1 centre, any other value bottom.
  void SystemMsg_On(std::string msg, int pos);
  void OverlapPop_On();
  void OverlapPop_Off();
  // The sign-in kept on this device cannot be used: quit to restore it, or a new account.
  void SignInDamagedPop_On();
  void SignInDamagedPop_Off();
  // The server cannot keep or read the player's game: what went wrong and the folder it is
  // kept in (the server's address when the game uses a server elsewhere).
  void StoragePop_On(const Storage_Trouble& trouble);
  void StoragePop_Off();
  void ApplicationQuitButton();

  void OnCreated() override;
  void OnDestroyed() override;

  // Scene data and the state the loading panel shows.
  engine::Handle<TipText> Tip;
  engine::Handle<engine::Object> Waitting_Pop;
  engine::Handle<engine::Object> Version_Pop;
  engine::Handle<engine::Object> Status_Pop;
  engine::Handle<engine::Object> DataExistence_Pop;
  engine::Handle<engine::Object> SystemMsg_Pop;
  engine::Handle<engine::Object> Overlap_Pop;
  engine::Handle<engine::Object> SignInDamaged_Pop;
  engine::Handle<engine::Object> Storage_Pop;
  engine::Handle<engine::Object> LoadingPanel;
  engine::Handle<engine::Object> InternetPanel;
  TextLine Tx_State;
  TextLine Tx_LoadingBar;  // always a whole number followed by "%"
  TextLine Tx_Status;
  TextLine Tx_SignInDamaged;  // the message, with where the sign-in was copied to
  TextLine Tx_Storage;        // the message, with the folder and the server's reason
  engine::Handle<engine::Object> LoadingBar;  // its fill is LoadingBarFill
  float LoadingBarFill = 0.0f;
  float PercentBarFill = 0.0f;  // the bar of the 100 % to 111 % stage
  engine::Color NormalLoading{1.0f};
  engine::Color PercentLoading{1.0f};
  int LoadScene = 0;
  engine::Handle<engine::Object> Ig_Hide;
  engine::Color Ig_HideColor{0.0f};
  std::shared_ptr<engine::SceneLoad> async;
  // Shown (re-enabled) when the count jumps past 100 %.
  engine::Handle<engine::Object> Ps_Effect;
  engine::RoutineHandle Cor_Scenechange, Cor_Percent, Cor_Fade;
  float DummyTime_Min = 1.0f;
  float DummyTime_Max = 1.5f;
  float DummyTime = 0.0f;
  int PatternCount = 1;   // the background patterns the panel can show
  int Ig_Pattern = 0;     // the pattern shown
  std::string StorePage;  // the configured store link

 private:
  void FillSignInHooks();
  engine::Routine Cor_PreLoad(int idx);
  engine::Routine Cor_SceneChange(int idx);
  void Start_PercentStyle();
  engine::Routine Cor_PercentStyle(float goal);
  engine::Routine Cor_FadeOut();
  void ShowPercent(float percent);

  int changes_begun_ = 0;
  std::source_location wait_raiser_;
  bool wait_raised_ = false;
};
