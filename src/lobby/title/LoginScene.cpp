/*
 * Runs the title scene's sign-in steps from the end of the animation to the call that signs the
 * player in. TitleEndAni probes the connection, AppCheck hands over to DBHelper, and DBHelper
 * comes back through the hooks set in OnCreated to change the label, ask for the sign-in kind or
 * report a refusal. The kind exists twice: LoginType in Firebase_Manager for this session, and the
 * stored value that the next start reads.
 */
#include "lobby/title/LoginScene.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/ui/kit/Popup.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"
#include "platform/Device.h"

namespace {

// These numbers are what SaveLoginType stores, so changing them would make an earlier choice read
// as another kind; 0 means nothing chosen yet.
constexpr int kGuest = 1;
constexpr int kGameService = 2;

void Show(const engine::Handle<engine::Object>& object, bool shown) {
  if (engine::Object* o = object.Get()) o->SetActive(shown);
}

void SetLoginType(int type) {
  if (Firebase_Manager* database = Firebase_Manager::inst.Get()) database->LoginType = type;
}

}  // namespace

engine::Handle<LoginScene> LoginScene::inst;

// A second LoginScene that fails to claim the singleton returns before it touches the hooks, which
// stay with the first.
void LoginScene::OnCreated() {
  if (!engine::ClaimSceneSingleton(inst, *this)) return;
  // The sign-in chain's labels and choices come to the title through these hooks.
  DBHelper::Screens& screens = DBHelper::screens;
  // The hooks look the scene up when they run instead of capturing this, so a call that comes
  // after the scene has gone does nothing.
  screens.title_label = [](std::string_view key) {
    if (LoginScene* scene = inst.Get()) scene->SetStateText(key);
  };
  screens.choose_sign_in = [] {
    if (LoginScene* scene = inst.Get()) scene->LoginTypeCheck();
  };
  screens.social_refused = [] {
    if (LoginScene* scene = inst.Get()) scene->SocialRefused();
  };
}

void LoginScene::OnDestroyed() {
  // A rejected duplicate must not clear the hooks of the scene that owns them.
  if (inst.Get() != this) return;
  DBHelper::screens.title_label = nullptr;
  DBHelper::screens.choose_sign_in = DBHelper::screens.social_refused = nullptr;
}

void LoginScene::OnStart() {
  Show(Sigin_Select, false);
  Show(GuestWarring_Pop, false);
  SetStateText("Login_ConnectGame");
  SetVersionText();
}

void LoginScene::SetStateText(std::string_view contents) {
  engine::Text* state = Tx_state.Get();
  const LanguageManager* language = LanguageManager::Instance();
  if (!state || !language) return;
  state->SetText(language->translate(contents) + "..");
  language->SetKessrinsFont(*state);
}

void LoginScene::SetVersionText() {
  if (engine::Text* version = Tx_version.Get())
    version->SetPlainText(platform::Device::ApplicationVersion());
}

void LoginScene::TitleEndAni() {
  Show(Sigin_Select, false);
  Show(GuestWarring_Pop, false);
  if (engine::Text* state = Tx_state.Get()) state->object().SetActive(true);
  EndAni = true;
  DBHelper* helper = DBHelper::inst.Get();
  if (!helper) {
    engine::log::error("the title ended without the save facade; nothing can sign in");
    return;
  }
  // The first callback carries the chain on, the second opens the loading popup's internet panel.
  // Neither captures the scene, so a late answer finds an empty handle instead of a dead object.
  helper->CheckInternetState(
      [] {
        if (LoginScene* scene = LoginScene::inst.Get()) scene->AppCheck();
      },
      [] {
        LoadingPop* pop = LoadingPop::inst.Get();
        if (engine::Object* panel = pop ? pop->InternetPanel.Get() : nullptr)
          panel->SetActive(true);
      },
      false);
}

void LoginScene::AppCheck() {
  if (DBHelper* helper = DBHelper::inst.Get()) helper->AppCheck();
  SetStateText("Login_Appversion");
}

void LoginScene::LoginTypeCheck() {
  DBHelper* helper = DBHelper::inst.Get();
  if (!helper) return;
  const int type = DBHelper::LoadLoginType();
  switch (type) {
    case 0:
      SetStateText("Login_Select");
      SetLoginType(0);
      Login_Select();
      break;
    case kGuest:
      SetLoginType(kGuest);
      helper->SignIn();
      break;
    case kGameService:
      SetLoginType(kGameService);
      helper->SignGoolePlayIn();
      break;
    default:
      // A kind this build does not know: the player chooses again.
      engine::log::warn("unknown sign-in kind {}; the player chooses again", type);
      SetStateText("Login_Select");
      SetLoginType(0);
      Login_Select();
      break;
  }
  // Writes back the session's kind, not the type read above. An unknown stored 7, for example, has
  // become 0 by now, so the next start asks again without the warning.
  if (const Firebase_Manager* database = Firebase_Manager::inst.Get())
    DBHelper::SaveLoginType(database->LoginType);
}

void LoginScene::Login_Select() {
  Show(Sigin_Select, true);
  Show(googleLoginButton, true);
}

void LoginScene::GuestWarringPop_On() {
  engine::Object* pop = GuestWarring_Pop.Get();
  if (!pop) return;
  pop->SetActive(true);
  if (auto* popup = pop->GetComponent<engine::Popup>()) popup->Open();
}

void LoginScene::GuestWarringPop_Off() {
  engine::Object* pop = GuestWarring_Pop.Get();
  // A popup that is already hidden is left alone, so Close is not run on it again. Without a Popup
  // component the object is simply switched off.
  if (!pop || !pop->ActiveSelf()) return;
  if (auto* popup = pop->GetComponent<engine::Popup>())
    popup->Close();
  else
    pop->SetActive(false);
}

void LoginScene::GuestWarringPop_Enter() {
  GuestWarringPop_Off();
  Show(Sigin_Select, false);
  SetLoginType(kGuest);
  // The guest kind is stored before the sign-in starts, so the next start goes straight to SignIn.
  // GoogleLogin sets the session's kind alone.
  DBHelper::SaveLoginType(kGuest);
  if (DBHelper* helper = DBHelper::inst.Get()) helper->SignIn();
}

void LoginScene::GoogleLogin() {
  Show(Sigin_Select, false);
  SetStateText("Login_GooglePlay");
  SetLoginType(kGameService);
  if (DBHelper* helper = DBHelper::inst.Get()) helper->SignGoolePlayIn();
}

void LoginScene::SocialRefused() {
  // Undoes what GoogleLogin set: on a first start the session goes from 2 back to the stored 0.
  SetLoginType(DBHelper::LoadLoginType());
  SetStateText("Login_Select");
  Login_Select();
}
