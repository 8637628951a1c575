/*
 * Draws one of the player's three decks as card pictures, with a frame that marks its button. The
 * first drawing comes on start, and later ones come through the lobby's change event, which calls
 * SetDeckInfo until the component is destroyed. A press on a deck button takes another way: it
 * draws that deck directly, then tells the card grid. All drawing ends in SetDeckImage, which can
 * be called again while its tweens still run.
 */
#include "cards/Deck_Info.h"

#include "battle/flow/Sound_1_Manager.h"
#include "cards/CardDeck_Ctr.h"
#include "cards/Card_Art.h"
#include "data/Player_Manager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "lobby/Main_Manager.h"
#include "lobby/pages/Main_Layer.h"

namespace {

void ButtonSound() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Button_Btn();
}

}  // namespace

void Deck_Info::OnStart() {
  SetDeckInfo();
  // Subscribed after the first drawing; OnDestroyed has to undo this, since the event holds on to
  // this object.
  if (Main_Manager* hub = Main_Manager::inst.Get())
    hub->Ac_ChangeDeck.Subscribe(this, &Deck_Info::SetDeckInfo);
}

void Deck_Info::OnDestroyed() {
  if (Main_Manager* hub = Main_Manager::inst.Get()) hub->Ac_ChangeDeck.Unsubscribe(this);
}

void Deck_Info::SetDeckInfo() {
  if (const Player_Manager* player = Player_Manager::inst.Get()) SetDeckImage(player->SelectDeck);
}

void Deck_Info::SetDeckImage(int idx) {
  const Player_Manager* player = Player_Manager::inst.Get();
  // The index is checked before it is used on the three-entry tables below.
  if (!player || idx < 0 || idx > 2) return;
  const std::vector<int>* decks[] = {&player->Deck_1, &player->Deck_2, &player->Deck_3};
  const std::vector<int>& deck = *decks[idx];
  shown_ = idx;
  // The frame glides onto the deck's button while the five cards flip open together.
  if (Select_Frame && Btn_Deck[static_cast<size_t>(idx)]) {
    auto* frame = Select_Frame->GetComponent<engine::RectTransform>();
    auto* button = Btn_Deck[static_cast<size_t>(idx)]->GetComponent<engine::RectTransform>();
    if (frame && button) {
      // A glide still running from an earlier press would go on writing the position against the
      // new one.
      engine::tween::Kill(*frame);
      engine::RectTransform* f = frame;
      engine::tween::To(
          *frame, [f] { return f->anchored_position; },
          [f](glm::vec2 p) { f->anchored_position = p; }, button->anchored_position, kFlipSeconds)
          .SetIgnoreTimeScale();
    }
  }
  for (size_t slot = 0; slot < Deck_Image.size(); ++slot) {
    engine::Image* image = Deck_Image[slot].Get();
    // A deck with fewer cards than slots leaves the remaining pictures as they were.
    if (!image || slot >= deck.size()) continue;
    image->SetSprite(CardPicture(static_cast<Tower_Type>(deck[slot])));
    engine::Object* o = &image->object();
    engine::tween::Kill(*o);
    const glm::vec3 s = o->LocalScale();
    // Only the width collapses; height and depth keep their values. The kOutBack ease carries the
    // width a little past 1 before it settles.
    o->SetLocalScale({0.0f, s.y, s.z});
    engine::tween::To(
        *o, [o] { return o->LocalScale().x; },
        [o](float x) {
          const glm::vec3 now = o->LocalScale();
          o->SetLocalScale({x, now.y, now.z});
        },
        1.0f, kFlipSeconds)
        .SetEase(engine::tween::Ease::kOutBack)
        .SetIgnoreTimeScale();
  }
}

void Deck_Info::ChangeDeck() {
  ButtonSound();
  Main_Manager* hub = Main_Manager::inst.Get();
  if (hub && hub->Main_Layer) hub->Main_Layer->Select_Deck_Layer(true);
}

void Deck_Info::Change_DeckIndex(int idx) {
  ButtonSound();
  // The preview changes even when there is no grid to pass the index to.
  SetDeckImage(idx);
  if (CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get()) grid->Change_Deck(idx);
}
