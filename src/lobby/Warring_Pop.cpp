/*
 * Sets the message and shows the popup, through the engine's Popup when the object has one; hiding
 * deactivates the object at once.
 */
#include "lobby/Warring_Pop.h"

#include "engine/core/Object.h"
#include "engine/ui/kit/Popup.h"

void Warring_Pop::SetWarringContents(const std::string& contents) {
  if (contents_text) contents_text->SetPlainText(contents);
}

void Warring_Pop::Show() {
  if (auto* popup = object().GetComponent<engine::Popup>())
    popup->Open();
  else
    object().SetActive(true);
}

void Warring_Pop::Hide() {
  object().SetActive(false);
}
