/*
 * Writes the version once, at start, into the Text on its own object, if there is one.
 */
#include "lobby/account/App_Version.h"

#include "data/Data_Manager.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

void App_Version::OnStart() {
  if (auto* text = object().GetComponent<engine::Text>())
    text->SetPlainText("v" + Data_Manager::Device_AppVersion());
}
