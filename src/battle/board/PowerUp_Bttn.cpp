/*
 * Drives one deck card's power-up button in battle. The level itself lives in the hub's
 * Deck_Power; the button keeps only the Price worked out from it, so each change of level must be
 * followed by AfterLevelGain, which brings price, towers, texts and covers back in step. Paid,
 * free and straight-to-maximum gains all end there. The hub's tower events separately keep the
 * field count up to date.
 */
#include "battle/board/PowerUp_Bttn.h"

#include <cmath>
#include <string>

#include "battle/Battle_Hub.h"
#include "battle/board/PowerUp_Ctr.h"
#include "battle/board/Tower_Ctr.h"
#include "battle/flow/Sound_2_Manager.h"
#include "cards/Card_Text.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace {

using engine::theme::Hex;

// The count frame by card grade: normal, magic, unique, legend.
constexpr engine::Color kCountFrame[4] = {Hex(0x4A4A4A), Hex(0x3198F8), Hex(0xF64DF6),
                                          Hex(0xFFD800)};

// Only decks 0 to 2 count as chosen; otherwise the card's picture and name are left alone and the
// frame takes the normal colour.
bool DeckSelected() {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player && player->SelectDeck >= 0 && player->SelectDeck <= 2;
}

std::string PowerText(int level) {
  return "Power." + std::to_string(level);
}

}  // namespace

// The price doubles with each level, and `discount` is a factor, so 1 means full price. Level 3 at
// 0.75 costs 4 x 0.75 = 3 base prices. The cast drops any fraction.
int PowerUp_Bttn::LevelPrice(int level, float discount) {
  const float price =
      std::exp2(static_cast<float>(level - 1)) * static_cast<float>(kBasePrice) * discount;
  return static_cast<int>(price);
}

// Without a hub the level reads as 1, the starting level, so the price can still be worked out.
int PowerUp_Bttn::Level() const {
  const Battle_Hub* hub = Battle_Hub::Current();
  return hub ? hub->GetDeckPower(Index) : 1;
}

void PowerUp_Bttn::OnStart() {
  if (!Btn_PowerUp) Btn_PowerUp = object().GetComponent<engine::Button>();
  if (!DeckImges) DeckImges = object().GetComponent<engine::Image>();
  if (Btn_PowerUp) {
    Btn_PowerUp->click_sound = false;  // a level gain plays the power-up sound itself
    Btn_PowerUp->on_click = [this] { PowerUp(); };
  }
  if (Tx_Count) Tx_Count->SetPlainText("0");
  Init();
  SetPrice();
  SetFrameColor();
  Action_On();
}

// The hub may already be gone when the scene closes, and then there is nothing left to unsubscribe
// from.
void PowerUp_Bttn::OnDestroyed() {
  if (Battle_Hub::Current()) Action_Off();
}

void PowerUp_Bttn::Action_On() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub) return;
  hub->Ac_TowerCreate.Subscribe(this, &PowerUp_Bttn::Set_FieldTowerCount);
  hub->Ac_TowerMerge.Subscribe(this, &PowerUp_Bttn::Set_FieldTowerCount);
  hub->Ac_SeedAction.Subscribe(this, &PowerUp_Bttn::Set_FieldTowerCount);
  hub->Ac_G33Action.Subscribe(this, &PowerUp_Bttn::Set_FieldTowerCount);
}

// Must name the same four events as Action_On, or a destroyed button would stay subscribed.
void PowerUp_Bttn::Action_Off() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub) return;
  hub->Ac_TowerCreate.Unsubscribe(this, &PowerUp_Bttn::Set_FieldTowerCount);
  hub->Ac_TowerMerge.Unsubscribe(this, &PowerUp_Bttn::Set_FieldTowerCount);
  hub->Ac_SeedAction.Unsubscribe(this, &PowerUp_Bttn::Set_FieldTowerCount);
  hub->Ac_G33Action.Unsubscribe(this, &PowerUp_Bttn::Set_FieldTowerCount);
}

// Puts the button in its look for the start of a battle. Hide_On comes last so that the covers are
// up whatever RefreshBtn decided just before.
void PowerUp_Bttn::Init() {
  if (Tx_Count) Tx_Count->SetPlainText("0");
  PowerMax_Off();
  if (Tx_Price) Tx_Price->object().SetActive(true);
  if (Soul_Icon) Soul_Icon->SetActive(true);
  const Data_Manager* data = Data_Manager::inst.Get();
  Battle_Hub* hub = Battle_Hub::Current();
  if (DeckSelected() && data && hub) {
    const Tower_Type card = Tower_Ctr::DeckCard(Index);
    const int idx = data->FindTowerDevelopIdx(card);
    // A card without a picture at its index keeps the image already shown, yet still gets its name
    // below.
    if (DeckImges && idx >= 0 && idx < static_cast<int>(hub->Sp_CardImage.size()))
      DeckImges->SetSprite(hub->Sp_CardImage[idx]);
    if (Tx_Name) Tx_Name->SetPlainText(CardNameOf(card));
  }
  if (Tx_TowerPower) Tx_TowerPower->SetPlainText(PowerText(1));
  if (Tx_Price) Tx_Price->SetPlainText(std::to_string(kBasePrice));
  RefreshBtn();
  SetPrice();
  Hide_On();
}

void PowerUp_Bttn::SetPrice() {
  const Battle_Hub* hub = Battle_Hub::Current();
  Price = LevelPrice(Level(), hub ? hub->Buff_League_Upgrade_Discount : 1.0f);
}

// Every refusal comes before the first effect, so a rejected press costs nothing and makes no
// sound. Allow_PowerUp is asked last, only for a press that could otherwise succeed.
void PowerUp_Bttn::PowerUp() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub || hub->Ingame_Gold < Price || Level() >= MAX_POWER) return;
  if (Index < 0 || Index >= static_cast<int>(hub->Deck_Power.size())) return;
  if (!hub->Hooks().Allow_PowerUp(Index)) return;
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_Card_PowerUp();
  if (Ps_PowerUpEffect) Ps_PowerUpEffect->Play();
  hub->Deck_Power[Index] += 1;
  if (hub->Ac_TowerUpgrade.HasSubscribers()) hub->Ac_TowerUpgrade.Raise();
  // The gold must go before AfterLevelGain: that call replaces Price with the next level's, and
  // its refresh compares the gold left with the new price.
  hub->AddGold(-Price);
  AfterLevelGain();
  hub->Hooks().On_PoweredUp(Index);
}

// Raises the level by one without touching the gold. Unlike PowerUp it asks no hook, reports to
// none and does not raise Ac_TowerUpgrade.
void PowerUp_Bttn::FreePowerUp() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub || Level() >= MAX_POWER) return;
  if (Index < 0 || Index >= static_cast<int>(hub->Deck_Power.size())) return;
  if (Sound_2_Manager* sound = Sound_2_Manager::inst.Get()) sound->S2_Card_PowerUp();
  if (Ps_PowerUpEffect) Ps_PowerUpEffect->Play();
  hub->Deck_Power[Index] += 1;
  AfterLevelGain();
}

// Jumps straight to MAX_POWER in one step, free and without the sound. A card already there
// returns early, so the effect and the event do not repeat.
void PowerUp_Bttn::Set_PowerMax() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (!hub || Level() >= MAX_POWER) return;
  if (Index < 0 || Index >= static_cast<int>(hub->Deck_Power.size())) return;
  if (Ps_PowerUpEffect) Ps_PowerUpEffect->Play();
  hub->Deck_Power[Index] = MAX_POWER;
  if (hub->Ac_TowerUpgrade.HasSubscribers()) hub->Ac_TowerUpgrade.Raise();
  AfterLevelGain();
}

// Expects Deck_Power to hold the new level already, since the text and the price are both read
// back from it. SetPrice has to run before the price text and the refresh, which use Price.
void PowerUp_Bttn::AfterLevelGain() {
  Battle_Hub* hub = Battle_Hub::Current();
  if (Tx_TowerPower) Tx_TowerPower->SetPlainText(PowerText(Level()));
  SetPrice();
  if (hub && hub->Tower_Ctr) {
    hub->Tower_Ctr->PowerUpTower(Tower_Ctr::DeckCard(Index));
    hub->Tower_Ctr->UpdateAtt();
  }
  if (Tx_Price) Tx_Price->SetPlainText(std::to_string(Price));
  // With a controller set, the refresh is left to it; a button standing alone refreshes itself.
  if (PowerUp_Ctr)
    PowerUp_Ctr->RefreshBtn(0);
  else
    RefreshBtn();
  CheckLevel();
}

void PowerUp_Bttn::RefreshBtn() {
  const Battle_Hub* hub = Battle_Hub::Current();
  // At the top level the look belongs to CheckLevel, so gold changes must not lift the covers
  // again.
  if (!hub || Level() >= MAX_POWER) return;
  // Gold equal to the price is enough, the same test PowerUp makes, so the covers and the press
  // agree.
  const bool short_of_souls = hub->Ingame_Gold < Price;
  if (short_of_souls)
    Hide_On();
  else
    Hide_Off();
  if (Btn_PowerUp) Btn_PowerUp->interactable = !short_of_souls;
}

// Does nothing below MAX_POWER. At the top it shows the maximum marks in place of the price and
// covers the button; further presses are refused by PowerUp's own level check.
void PowerUp_Bttn::CheckLevel() {
  if (Level() < MAX_POWER) return;
  PowerMax_On();
  if (Tx_Price) Tx_Price->object().SetActive(false);
  if (Soul_Icon) Soul_Icon->SetActive(false);
  Hide_On();
}

void PowerUp_Bttn::Hide_On() {
  for (auto& hide : Hide)
    if (hide) hide->SetActive(true);
}

void PowerUp_Bttn::Hide_Off() {
  // Until the first summon of a battle the bar stays dark: there is nothing to power up yet.
  const Battle_Hub* hub = Battle_Hub::Current();
  const Data_Manager* data = Data_Manager::inst.Get();
  const bool special_4 = data && data->Game_Mode == GAMEMODE::Mode_Special_4;
  // Mode_Special_4 is exempt: there the covers can lift with CreateCount still at 0.
  if (!hub || (hub->CreateCount <= 0 && !special_4)) return;
  for (auto& hide : Hide)
    if (hide) hide->SetActive(false);
}

void PowerUp_Bttn::PowerMax_On() {
  if (MaxText) MaxText->SetActive(true);
  if (PowerMax) PowerMax->SetActive(true);
}

void PowerUp_Bttn::PowerMax_Off() {
  if (MaxText) MaxText->SetActive(false);
  if (PowerMax) PowerMax->SetActive(false);
}

void PowerUp_Bttn::SetFrameColor() {
  if (!CountFrame) return;
  if (!DeckSelected()) {
    CountFrame->SetColor(kCountFrame[0]);
    return;
  }
  const int grade = static_cast<int>(Data_Manager::GetTowerGrade(Tower_Ctr::DeckCard(Index)));
  // A grade outside the four colours leaves the frame as it was.
  if (grade >= 0 && grade < 4) CountFrame->SetColor(kCountFrame[grade]);
}

// Recounts from the tower controller on each event instead of adding or subtracting, so a missed
// event is put right by the next one.
void PowerUp_Bttn::Set_FieldTowerCount() {
  const Battle_Hub* hub = Battle_Hub::Current();
  if (!Tx_Count || !hub || !hub->Tower_Ctr) return;
  Tx_Count->SetPlainText(std::to_string(hub->Tower_Ctr->Get_FieldTowerCount(Index)));
}
