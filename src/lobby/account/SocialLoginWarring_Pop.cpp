#include "lobby/account/SocialLoginWarring_Pop.h"

#include "data/Player_Manager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"
#include "online/Firebase_Manager.h"

namespace {
constexpr int kPlatformSignIn = 2;
}

void SocialLoginWarring_Pop::SocialLogin() {
  if (Firebase_Manager* database = Firebase_Manager::inst.Get())
    database->LoginType = kPlatformSignIn;
  DBHelper* db = DBHelper::inst.Get();
  const int kind_before = DBHelper::LoadLoginType();
  DBHelper::SaveLoginType(kPlatformSignIn);
  if (Player_Manager* player = Player_Manager::inst.Get()) player->ConnectLogin = true;
  // Shown before the sign-in starts: a service that refuses at once takes it down again in the
  // call, and a spinner shown after that refusal would never go.
  if (LoadingPop* loading = LoadingPop::inst.Get()) loading->WaitPop_On();
  if (db) db->SignGoolePlayIn(kind_before);
  PopupOff();
}

void SocialLoginWarring_Pop::PopupOff() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->Social_Warring_Pop_Off();
}
