/*
 * Fills the key popup with the picture and text for one key kind and closes it through the lobby.
 */
#include "cards/GetKey_Pop.h"

#include <string>

#include "economy/Shop_Art.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/Main_Manager.h"

namespace {
constexpr int kKeyKinds = 8;
constexpr float kDropSeconds = 0.35f;
}  // namespace

void GetKey_Pop::Getkey(int idx, int /*count*/) {
  // A kind outside 0 to 7 leaves the old picture and text standing.
  if (idx < 0 || idx >= kKeyKinds) return;
  if (engine::Image* key = Ig_Key.Get()) {
    key->SetSprite(GoodsPicture(GOODS_TYPE::KEY, idx));
    // The key drops in with a little bounce.
    engine::tween::Kill(key->object());
    // Starts at 1.8 times its size and shrinks to 1, dipping slightly below on the way.
    key->object().SetLocalScale(glm::vec3(1.8f));
    engine::tween::Scale(key->object(), 1.0f, kDropSeconds)
        .SetEase(engine::tween::Ease::kOutBack)
        .SetIgnoreTimeScale();
  }
  if (engine::Text* text = Tx_Key.Get()) {
    const LanguageManager* language = LanguageManager::Instance();
    // Text keys count from 1: kind 0 reads "GetKey_1", kind 7 "GetKey_8". Without a language
    // manager the key itself is shown.
    const std::string key = "GetKey_" + std::to_string(idx + 1);
    text->SetText(language ? language->translate(key) : key);
    if (language) language->SetKessrinsFont(*text);
  }
}

void GetKey_Pop::Pop_Off() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->SoulKeyPop_Off();
}
