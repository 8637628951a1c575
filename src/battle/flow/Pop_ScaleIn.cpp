/*
 * Opens the object's popup whenever it is enabled, unless the popup is already closing.
 */
#include "battle/flow/Pop_ScaleIn.h"

#include "engine/core/Object.h"
#include "engine/ui/kit/Popup.h"

void Pop_ScaleIn::OnEnable() {
  if (auto* popup = object().GetComponent<engine::Popup>(); popup && !popup->Closing())
    popup->Open();
}
