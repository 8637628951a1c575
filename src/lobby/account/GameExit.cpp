/*
 * Hands the quit to the platform device, passing this component's world.
 */
#include "lobby/account/GameExit.h"

#include "platform/Device.h"

void GameExit::OnAppExit() {
  platform::Device::Instance().Quit(world());
}
