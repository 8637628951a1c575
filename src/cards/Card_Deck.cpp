/*
 * Fills one card of the Deck page from the player's profile and drives its taps, its placement
 * into the deck and its animations. Refresh reads level and copies, then SetState applies the
 * owned or greyed look and SetMax sets the gauge, arrow, glow and price. Taps enter at
 * Select_CardDeck, which selects the card or, while the grid is in edit mode, carries out a swap.
 * CardDeck_Ctr holds the state shared between cards, above all its Edit flag. Glide, wobble and
 * pop run as routines whose handles are stopped before a new motion takes over the same transform.
 */
#include "cards/Card_Deck.h"

#include <cmath>

#include "battle/flow/Sound_1_Manager.h"
#include "cards/CardDeck_Ctr.h"
#include "cards/Card_Art.h"
#include "cards/Card_Look.h"
#include "cards/Card_Rules.h"
#include "cards/Card_Text.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "lobby/Main_Manager.h"
#include "online/DBHelper.h"

namespace {

constexpr float kShakeDegrees = 3.5f;
constexpr float kShakeHertz = 2.6f;
constexpr float kPopScale = 1.12f;
constexpr float kPopSeconds = 0.12f;
constexpr float kEditScale = 1.06f;
constexpr glm::vec2 kPictureSize{148.0f, 192.0f};
constexpr glm::vec2 kCreatureSize{164.0f, 164.0f};
constexpr float kArrowBob = 10.0f;  // how far the ready arrow bobs up
constexpr float kArrowBobSeconds = 0.45f;

engine::RectTransform* RectOf(engine::Object& object) {
  return object.GetComponent<engine::RectTransform>();
}

void Show(const engine::Handle<engine::Object>& object, bool on) {
  if (object) object->SetActive(on);
}

void Set(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (label) label->SetPlainText(text);
}

// Unscaled time keeps the card's motion running while game time is slowed or stopped.
float Dt(engine::World& world) {
  return world.time().unscaled_delta;
}

}  // namespace

// Only the address of the record is kept, so the record must outlive the card or be replaced by
// another BaseSet.
void Card_Deck::BaseSet(const core::Tower_Info& info) {
  Info = &info;
  Refresh();
}

void Card_Deck::Refresh() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!Info || !player) return;
  const int idx = Info->Develop_Idx;
  // An index outside the profile's list gives level 0 and no copies, which Owned() reads as not
  // owned.
  const core::UserCard* card = idx >= 0 && idx < static_cast<int>(player->UserCard.size())
                                   ? &player->UserCard[idx]
                                   : nullptr;
  Level = card ? card->Level : 0;
  CardCount = card ? card->Count : 0;
  if (Sp_CardImage)
    if (const auto index = ::CardIndex(idx)) {
      Sp_CardImage->SetSprite(CardPicture(*index));
      // A card picture keeps its portrait shape; a bare creature fills the window.
      if (auto* rect = RectOf(Sp_CardImage->object()))
        rect->size = HasCardPicture(*index) ? kPictureSize : kCreatureSize;
    }
  if (Tx_Name) {
    Tx_Name->SetPlainText(CardName(*Info));
    SetCardFont(*Tx_Name);
  }
  Set(Tx_Level, "Lv." + std::to_string(Level));
  Show(Upgrade_Bttn, false);
  Show(Info_Bttn, false);
  Show(Use_Bttn, false);
  Show(Veil, false);
  // The glow has to be cleared here, because SetMax returns at once for a card not owned and would
  // leave it lit.
  Show(FullEffect, false);
  SetState();
  SetMax();
}

void Card_Deck::SetState() {
  const bool owned = Owned();
  Show(CountGage, owned);
  Show(LevelText, owned);
  if (!owned) Show(Arrow, false);
  // Cards not owned are greyed.
  const engine::Color tint = owned ? engine::Color{1.0f} : card_look::kNotOwned;
  if (Sp_CardImage) Sp_CardImage->SetColor(tint);
  if (Window) Window->SetColor(tint);
  if (Frame && Info) Frame->SetColor(owned ? card_look::GradeFrame(Info->Grade) : tint);
}

// Writes the gauge and answers whether it should look full. That is also true at the top level,
// while Max is true only when copies suffice for a next level; a card at the top level therefore
// looks full but offers information, not a level-up.
bool Card_Deck::CheckMax() {
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!Info || !data) return false;
  const int grade = static_cast<int>(Info->Grade);
  if (grade < 0 || grade > 3) return false;
  const Card_Gauge gauge = GaugeOf(NextUpgrade(*data, Info->Grade, Level), CardCount);
  Set(Tx_CardCount, gauge.text);
  if (Im_CardGage) Im_CardGage->SetFillAmount(gauge.fill);
  Max = gauge.ready;
  return gauge.at_max || gauge.ready;
}

void Card_Deck::SetMax() {
  if (!Owned()) return;
  const Data_Manager* data = Data_Manager::inst.Get();
  const bool full = CheckMax();
  // Stopped before the branches, so that the arrow rests in those that return early.
  BobArrow(false);
  if (!full) {
    if (Im_CardGage) Im_CardGage->SetColor(card_look::kEmptyGage);
    if (Arrow_Image) Arrow_Image->SetColor(card_look::kEmptyArrow);
    Show(FullEffect, false);
    Show(Arrow, true);
    return;
  }
  if (Im_CardGage) Im_CardGage->SetColor(card_look::kFullGage);
  Show(FullEffect, true);
  const Upgrade_Step step = data ? NextUpgrade(*data, Info->Grade, Level) : Upgrade_Step{};
  // With no price for this level there is nothing to buy: the arrow goes and the price reads
  // "Max".
  if (!step.priced) {
    Show(Arrow, false);
    Set(Tx_Price, "Max");
    return;
  }
  Show(Arrow, true);
  if (Arrow_Image) Arrow_Image->SetColor(card_look::kFullArrow);
  BobArrow(true);
  Set(Tx_Price, engine::Format("{0:N0}", step.price));
}

void Card_Deck::BobArrow(bool on) {
  engine::RectTransform* glyph = Arrow_Image ? RectOf(Arrow_Image->object()) : nullptr;
  if (!glyph) return;
  // The old tween is killed and the glyph put back to 0 first; a new bob started halfway up would
  // take that height as its lower end.
  engine::tween::Kill(*glyph);
  glyph->anchored_position.y = 0.0f;
  if (!on) return;
  engine::tween::To(
      *glyph, [glyph] { return glyph->anchored_position.y; },
      [glyph](float y) { glyph->anchored_position.y = y; }, kArrowBob, kArrowBobSeconds)
      .SetEase(engine::tween::Ease::kInOutSine)
      .SetLoops(-1, engine::tween::LoopType::kYoyo)
      .SetIgnoreTimeScale();
}

// ---- Selection ---------------------------------------------------------------------------

void Card_Deck::Select_CardDeck() {
  if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Button_Btn();
  CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get();
  const bool editing = grid && grid->Edit;
  // Outside edit mode a tap on a card already selected changes nothing here.
  if (!Select && !editing) Select_Card();
  if (!editing) return;
  // While a card is being placed only deck cards and that card are shown: a tapped deck card
  // is the one replaced.
  if (!Edit) {
    // While another card is being placed, a tapped deck card gives up its slot; other cards ignore
    // the tap.
    if (Deck) ChangeStand();
  } else if (!ColDeck) {
    CenterPos();
  } else if (Card_Deck* target = ChangeDeck.Get()) {
    target->ChangeStand();
  }
}

void Card_Deck::Select_Card() {
  if (!Owned()) return Select_Inactive();
  CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get();
  if (Edit || (grid && grid->Edit)) return;
  if (Select) {
    if (grid) grid->Select_Off();
    return;
  }
  Deck ? Select_Deck() : Select_Stand();
}

// Upgrade and information are exclusive, chosen by Max as CheckMax last left it. The gauge is
// hidden while the buttons show, and Select_Off brings it back.
void Card_Deck::ShowButtons() {
  Gauge(false);
  Show(Veil, true);
  Show(Upgrade_Bttn, Max);
  Show(Info_Bttn, !Max);
}

void Card_Deck::Gauge(bool on) {
  Show(CountGage, on && Owned());
}

void Card_Deck::Select_Deck() {
  if (CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get()) grid->Select_Off();
  if (engine::Object* frame = Deck_Select.Get()) {
    // Subtracting the drop of -17 raises the frame 17 units. Both hang by their top edge and the
    // frame is 34 taller, so it stands out 17 above and 17 below the card.
    if (auto* rect = RectOf(*frame); rect && RectOf(object()))
      rect->anchored_position = RectOf(object())->anchored_position - glm::vec2(0, kDeckFrameDrop);
    frame->SetActive(true);
    frame->SetAsLastSibling();
  }
  ShowButtons();
  Select = true;
  // Raised after the frame, so the card is drawn over it and only the rim shows.
  object().SetAsLastSibling();
}

void Card_Deck::Select_Stand() {
  CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get();
  if (grid) grid->Select_Off();
  if (engine::Object* frame = Stand_Select.Get()) {
    // Just beneath the card, so that it rims it.
    frame->SetSiblingIndex(std::max(object().SiblingIndex() - 1, 0));
    if (auto* rect = RectOf(*frame); rect && RectOf(object()))
      rect->anchored_position = RectOf(object())->anchored_position - glm::vec2(0, kStandFrameDrop);
    frame->SetActive(true);
  }
  ShowButtons();
  Show(Use_Bttn, true);
  // Set after grid->Select_Off(), so that clearing the old selection cannot undo the new one.
  Select = true;
  if (grid) grid->CentertoItem(object());
}

// A card not owned gets neither frame nor "use" button, only the veil and its information.
void Card_Deck::Select_Inactive() {
  CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get();
  if (grid) grid->Select_Off();
  Gauge(false);
  Show(Veil, true);
  Show(Info_Bttn, true);
  Select = true;
  if (grid) grid->CentertoItem(object());
}

void Card_Deck::Select_Off() {
  Select = false;
  Show(Upgrade_Bttn, false);
  Show(Info_Bttn, false);
  Show(Use_Bttn, false);
  Show(Veil, false);
  Gauge(true);
}

void Card_Deck::OpenInfo() {
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!hub || !Info) return;
  if (Owned())
    hub->CardInfo_Pop_On(*Info, Deck);
  else
    hub->CardInfo_InactivePop_On(*Info);
  if (CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get()) grid->Info = true;
}

// ---- Deck editing --------------------------------------------------------------------------

void Card_Deck::UseCard() {
  // The connection check may answer later, so the callback holds a handle and looks up both card
  // and grid again instead of trusting a pointer.
  const engine::Handle<Card_Deck> self(this);
  const auto start = [self] {
    Card_Deck* card = self.Get();
    CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get();
    if (!card || !grid) return;
    if (Sound_1_Manager* sound = Sound_1_Manager::inst.Get()) sound->S1_Common_Button_Btn();
    // Edit and the drag area together are what Card_DeckTouch::AcceptsDrag asks for; without both,
    // the card would not follow the finger.
    card->Edit = true;
    card->SetDragArea(true);
    grid->EditDeck();
    card->object().SetAsLastSibling();
    card->CenterPos();
    grid->ChangeDeck_On();
    grid->Select_Off();
  };
  DBHelper* db = DBHelper::inst.Get();
  // Without a DBHelper there is no connection to check, and placing starts at once.
  if (!db) return start();
  db->CheckInternetState(
      start,
      [] {
        if (Main_Manager* hub = Main_Manager::inst.Get()) hub->InternetPop_On();
      },
      true);
}

// Called on the deck card that is leaving: it drops its own mark, hands the grid its type to
// replace, and comes to rest.
void Card_Deck::ChangeStand() {
  Deck = false;
  if (CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get()) grid->ChangeDeck(Type());
  IdleAni();
}

void Card_Deck::UnEditMode() {
  if (CardDeck_Ctr* grid = CardDeck_Ctr::inst.Get()) grid->SetUnEditMode();
}

void Card_Deck::CenterPos() {
  GoTo(kEditX, kEditY);
}

void Card_Deck::GoTo(float x, float y) {
  // Two glides at once would both write the position, so the running one ends first.
  StopRoutine(glide_);
  glide_ = StartRoutine(GotoCenter(x, y));
}

engine::Routine Card_Deck::GotoCenter(float x, float y) {
  engine::RectTransform* rect = RectOf(object());
  if (!rect) co_return;
  const glm::vec2 from = rect->anchored_position;
  const glm::vec2 to{x, y};
  float elapsed = 0.0f;
  while (true) {
    elapsed += Dt(world());
    // Linear over 0.2 s: after 0.05 s t is 0.25, a quarter of the way. The cap at 1 makes the last
    // step land exactly on the target after a long frame.
    const float t = std::min(1.0f, elapsed / kGlideSeconds);
    rect->anchored_position = from + (to - from) * t;
    if (t >= 1.0f) co_return;
    co_await engine::NextFrame();
  }
}

// ---- Animations ----------------------------------------------------------------------------

void Card_Deck::ShakeDeck() {
  // EditCol may have left the card lifted at 1.12, so the pop ends and the scale returns to 1
  // before the wobble.
  StopRoutine(pop_);
  object().SetLocalScale(glm::vec3(1.0f));
  // A card already wobbling keeps its phase; a restart would make it jump.
  if (shaking_) return;
  shaking_ = true;
  shake_ = StartRoutine(Cor_Shake());
}

engine::Routine Card_Deck::Cor_Shake() {
  // A wobble out of step from card to card, so the row reads as alive rather than as one block.
  float t = 0.07f * static_cast<float>(CardIndex() % 7);
  while (true) {
    t += Dt(world());
    // 6.2831853 is a full turn in radians, so the card swings 3.5 degrees either way 2.6 times a
    // second. Card 9 starts 0.14 s in, since 9 % 7 is 2.
    object().SetLocalRotation(kShakeDegrees * std::sin(t * kShakeHertz * 6.2831853f));
    co_await engine::NextFrame();
  }
}

// Stopping a routine leaves the transform where it was, hence the explicit reset of rotation and
// scale.
void Card_Deck::IdleAni() {
  shaking_ = false;
  StopRoutine(shake_);
  StopRoutine(pop_);
  object().SetLocalRotation(0.0f);
  object().SetLocalScale(glm::vec3(1.0f));
}

void Card_Deck::EditMode_Ani() {
  if (Edit) object().SetLocalScale(glm::vec3(kEditScale));
}

void Card_Deck::UnEditMode_Ani() {
  // A wobbling card is skipped, as ShakeDeck has already set its scale to 1.
  if (!shaking_) object().SetLocalScale(glm::vec3(1.0f));
}

void Card_Deck::EditCol() {
  // A deck card under the card being placed stops wobbling and lifts; a full card of the grid
  // gives the same little pop when it is shown again.
  shaking_ = false;
  StopRoutine(shake_);
  object().SetLocalRotation(0.0f);
  StopRoutine(pop_);
  pop_ = StartRoutine(Cor_Pop());
}

engine::Routine Card_Deck::Cor_Pop() {
  float elapsed = 0.0f;
  // Read once at the start: a deck card under edit stays lifted at 1.12, any other card settles
  // back to 1.
  const float hold = Deck && CardDeck_Ctr::inst && CardDeck_Ctr::inst->Edit ? kPopScale : 1.0f;
  while (elapsed < 2.0f * kPopSeconds) {
    // Up for 0.12 s, then towards hold for another 0.12 s. With hold at 1, the scale is 1.06 at
    // 0.06 s, 1.12 at 0.12 s and 1.06 again at 0.18 s.
    elapsed += Dt(world());
    const float t = std::min(1.0f, elapsed / kPopSeconds);
    const float up = 1.0f + (kPopScale - 1.0f) * t;
    const float s =
        elapsed < kPopSeconds
            ? up
            : kPopScale + (hold - kPopScale) * std::min(1.0f, elapsed / kPopSeconds - 1);
    object().SetLocalScale(glm::vec3(s));
    co_await engine::NextFrame();
  }
  object().SetLocalScale(glm::vec3(hold));
}
