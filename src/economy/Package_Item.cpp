/*
 * Shows one reward of the package popup, grants it and plays its moves. SetType fills the item for
 * a new reply, Package_List then calls Play_Effect for the reveal and Action, Move_List or
 * Zoom_Out on each tap. Action runs on through Move_Center to Move_Center_Complete, which gives
 * taps back to Package_Manager. Init has to come before SetType, because it clears Use and hides
 * the item.
 */
#include "economy/Package_Item.h"

#include "battle/flow/Sound_1_Manager.h"
#include "cards/Card_Art.h"
#include "cards/Card_Ids.h"
#include "cards/Card_Text.h"
#include "core/records/Box_Keys.h"
#include "data/Data_Manager.h"
#include "data/Player_Manager.h"
#include "economy/Package_Manager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"

namespace {

// Both tables below are indexed by type - kFirstKey, so the key kinds must stay consecutive, in
// table order and no more than eight.
constexpr int kFirstKey = static_cast<int>(Product_Type::PRODUCT_GOLDKEY);
constexpr int kLastKey = static_cast<int>(Product_Type::PRODUCT_MACHINEKEY);
constexpr const char* kKeyArt[8] = {"boxes/key_0", "boxes/key_1", "boxes/key_2", "boxes/key_3",
                                    "boxes/key_4", "boxes/key_5", "boxes/key_6", "boxes/key_7"};
// These are lookup keys for LanguageManager, so a changed spelling here would look up a different
// text.
constexpr const char* kKeyNames[8] = {"Gold_Box_Key",  "Dia_Box_Key",    "Soul_Box_Key",
                                      "Ghost_Box_Key", "Human_Box_Key",  "Animal_Box_Key",
                                      "Firay_Box_Key", "Machain_Box_Key"};

// A card's own name, from the card table.
std::string CardNameOf(Card_Index card) {
  const Data_Manager* data = Data_Manager::inst.Get();
  if (!data) return {};
  // Searches the whole table, skipping null entries; a card that isn't in it gets an empty name.
  for (const auto& info : data->TowerInfo_List)
    if (info && info->Develop_Idx == Number(card)) return CardName(*info);
  return {};
}

void Play(const engine::Handle<engine::ParticleSystem>& effect) {
  if (!effect) return;
  effect->object().SetActive(true);
  effect->Play();
}

Sound_1_Manager* Sound() {
  return Sound_1_Manager::inst.Get();
}

// Row positions are the item's anchored position in the row.
void Place(engine::Object& o, glm::vec3 at) {
  if (auto* rect = o.GetComponent<engine::RectTransform>()) rect->anchored_position = glm::vec2(at);
}

// The tween reads and writes through a handle, so a rect destroyed during the move is skipped.
engine::tween::Tween MoveTo(engine::Object& o, glm::vec3 to, float seconds) {
  const engine::Handle<engine::RectTransform> handle(o.GetComponent<engine::RectTransform>());
  return engine::tween::To(
      o, [handle] { return handle ? handle->anchored_position : glm::vec2(0.0f); },
      [handle](glm::vec2 p) {
        if (engine::RectTransform* r = handle.Get()) r->anchored_position = p;
      },
      glm::vec2(to), seconds);
}

}  // namespace

const char* Package_Item::IconArt(int type) {
  switch (static_cast<Product_Type>(type)) {
    case Product_Type::PRODUCT_GOLD:
      return "shop/gold_1";
    case Product_Type::PRODUCT_DIA:
      return "shop/dia_2";
    case Product_Type::PRODUCT_VIP:
      return "shop/pass_vip";
    case Product_Type::PRODUCT_VVIP:
      return "shop/pass_vvip";
    case Product_Type::PRODUCT_SOULPIECE:
      return "boxes/soul_piece";
    case Product_Type::PRODUCT_ENERGY:
      return "shop/energy_1";
    default:
      break;
  }
  // The range check keeps the index inside the table: kFirstKey + 2 gives "boxes/key_2", and
  // NameKey gives "Soul_Box_Key" for the same type. Other kinds get an empty string, never null,
  // so callers can test the first character.
  return type >= kFirstKey && type <= kLastKey ? kKeyArt[type - kFirstKey] : "";
}

const char* Package_Item::NameKey(int type) {
  switch (static_cast<Product_Type>(type)) {
    case Product_Type::PRODUCT_GOLD:
      return "Gold";
    case Product_Type::PRODUCT_DIA:
      return "DIamond";
    case Product_Type::PRODUCT_VIP:
      return "VIP";
    case Product_Type::PRODUCT_VVIP:
      return "VIP_Premium_Pass";
    case Product_Type::PRODUCT_SOULPIECE:
      return "SoulPiece";
    case Product_Type::PRODUCT_ENERGY:
      return "Energy";
    default:
      break;
  }
  return type >= kFirstKey && type <= kLastKey ? kKeyNames[type - kFirstKey] : "";
}

// Active_Off leaves the icon transparent. Switching the object on again brings it back, which is
// why Init ends by switching it off.
void Package_Item::OnEnable() {
  if (engine::Image* icon = Icon.Get()) icon->SetColor(engine::Color(1.0f));
}

void Package_Item::Init() {
  // Running tweens go first, or they would overwrite the position and scale restored below.
  engine::tween::Kill(object());
  Place(object(), OriginPos);
  object().SetLocalScale(glm::vec3(1.0f));
  Text_Off();
  Use = false;
  object().SetActive(false);
}

// Every call grants the reward again for all kinds but gold and dia, so it must run once per reply
// entry and not to refresh the display.
void Package_Item::SetType(int type, int count, int idx) {
  Type = static_cast<Product_Type>(type);
  Count = count;
  Index = idx;
  Use = true;
  const char* art = IconArt(type);
  const auto card = CardOfReward(Type);
  if (engine::Image* icon = Icon.Get()) {
    if (engine::TextureStore* store = engine::TextureStore::Instance(); store && *art)
      icon->SetSprite(store->Get(art));
    else if (card)
      icon->SetSprite(CardPicture(*card));
    else  // a kind this popup has no picture for shows none, not the last item's
      icon->SetSprite({});
  }
  const char* key = NameKey(type);
  const LanguageManager* language = LanguageManager::Instance();
  // A translated key comes first, then the card's own name, then an empty text. The empty text
  // also clears the name left by the slot's last item.
  SetName(*key && language ? language->translate(key) : card ? CardNameOf(*card) : std::string());
  const bool pass = Type == Product_Type::PRODUCT_VIP || Type == Product_Type::PRODUCT_VVIP;
  // Passes show no amount, nor does a kind with neither a text key nor a card. Three energy read
  // "x 3".
  SetCount(pass || (!*key && !card) ? std::string() : "x " + std::to_string(count));
  // Keys and passes are granted as they are laid out, and so is every other kind the service
  // can put in a reply (soul pieces, energy, cards); gold and dia when the popup closes.
  Player_Manager* player = Player_Manager::inst.Get();
  // Icon and texts are already set here, so without a player the item still shows but grants
  // nothing.
  if (!player) return;
  // The offset doubles as the KEY_TYPE value, so that enum must keep the same order: the third key
  // kind becomes KEY_TYPE 2.
  if (type >= kFirstKey && type <= kLastKey)
    player->AddBoxKey(static_cast<KEY_TYPE>(type - kFirstKey), count);
  else if (Type == Product_Type::PRODUCT_VIP)
    player->VIP = true;
  else if (Type == Product_Type::PRODUCT_VVIP)
    player->VVIP = true;
  else if (Type == Product_Type::PRODUCT_SOULPIECE)
    player->AddSoulPiece_Local(count);
  else if (Type == Product_Type::PRODUCT_ENERGY)
    player->AddEnergy_Local(count);
  else if (card)
    player->AddCard(Number(*card), count);
}

void Package_Item::SetName(const std::string& name) {
  itemName = name;
  if (engine::Text* t = Tx_Name.Get()) t->SetPlainText(name);
}

void Package_Item::SetCount(const std::string& count) {
  if (engine::Text* t = Tx_Count.Get()) t->SetPlainText(count);
}

void Package_Item::Play_Effect() {
  // Activation comes first because it runs OnEnable, which makes the icon opaque.
  object().SetActive(true);
  object().SetLocalScale(glm::vec3(0.2f));
  engine::tween::Scale(object(), 1.0f, 0.25f).SetEase(engine::tween::Ease::kOutBack);
  Play(Ps_Light);
}

void Package_Item::Action() {
  // A short crouch and hop, then the move to the centre.
  engine::tween::Kill(object());
  const engine::Handle<Package_Item> self(this);
  engine::tween::Scale(object(), glm::vec3{1.25f, 0.8f, 1.0f}, 0.12f)
      .SetEase(engine::tween::Ease::kOutQuad)
      .OnComplete(this, [self] {
        if (Package_Item* item = self.Get()) item->Move_Center();
      });
}

void Package_Item::Zoom_In() {
  engine::tween::Scale(object(), 1.6f, 0.3f).SetEase(engine::tween::Ease::kOutBack);
}

// The object stays active at scale zero; Active_Off then frees the slot and hides the icon.
void Package_Item::Zoom_Out() {
  Text_Off();
  const engine::Handle<Package_Item> self(this);
  engine::tween::Scale(object(), 0.0f, 0.25f)
      .SetEase(engine::tween::Ease::kInBack)
      .OnComplete(this, [self] {
        if (Package_Item* item = self.Get()) item->Active_Off();
      });
}

// SetNewPos must have set the target before this call. The 0.5 s delay lets the chosen item reach
// the centre before the rest close up.
void Package_Item::Move_List() {
  MoveTo(object(), NewPos, 0.3f).SetDelay(0.5f).SetEase(engine::tween::Ease::kOutQuad);
}

// Zoom and move both take 0.3 s and end together, so the move's completion alone can stand for
// both.
void Package_Item::Move_Center() {
  Zoom_In();
  const engine::Handle<Package_Item> self(this);
  MoveTo(object(), kCenter, 0.3f).SetEase(engine::tween::Ease::kOutQuad).OnComplete(this, [self] {
    if (Package_Item* item = self.Get()) item->Move_Center_Complete();
  });
}

// OpenItem has blocked taps since the last one, and BackLight_On allows them again. MoveItem has
// already advanced TargetIdx by now, so for the last item the same call also shows the confirm
// button.
void Package_Item::Move_Center_Complete() {
  Play(Ps_PopEffect);
  Text_On();
  if (Package_Manager* manager = Package_Manager::inst.Get()) manager->BackLight_On();
  SetResult_Sound();
}

void Package_Item::Text_On() {
  if (engine::Text* t = Tx_Name.Get()) t->object().SetActive(true);
  if (engine::Text* t = Tx_Count.Get()) t->object().SetActive(true);
}

void Package_Item::Text_Off() {
  if (engine::Text* t = Tx_Name.Get()) t->object().SetActive(false);
  if (engine::Text* t = Tx_Count.Get()) t->object().SetActive(false);
}

// Passes, cards, soul pieces and energy share the key sound.
void Package_Item::SetResult_Sound() {
  Sound_1_Manager* sound = Sound();
  if (!sound) return;
  if (Type == Product_Type::PRODUCT_GOLD)
    sound->S1_Package_Gold();
  else if (Type == Product_Type::PRODUCT_DIA)
    sound->S1_Package_Dia();
  else
    sound->S1_Package_Key();
}

void Package_Item::Active_Off() {
  Use = false;
  if (engine::Image* icon = Icon.Get()) icon->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
}
