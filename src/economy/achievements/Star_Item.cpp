/*
 * Draws one reward and passes a press on to the star track. Stage_Achive calls Set_Item with the
 * reward, then one of Open_Item, OpenGet_Item and Close_Item to set the flags, button, marks and
 * tint together. GetItem reads those flags and sends the stored reward to Stage_Achive::GetItem_2,
 * which makes the final decision.
 */
#include "economy/achievements/Star_Item.h"

#include "cards/Card_Art.h"
#include "cards/Card_Ids.h"
#include "data/Player_Manager.h"
#include "economy/achievements/Stage_Achive.h"
#include "engine/render/TextureStore.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/Main_Manager.h"

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

// Maps a reward kind to a picture name. The ranges match those in Stage_Achive::GrantReward: kind
// 12 is the third cover, kBacks[2]. A kind without a picture here gets the card back. The names
// are string literals, so the returned pointer stays valid.
const char* Star_Item::RewardArt(Product_Type type) {
  static const char* const kKeys[8] = {"boxes/key_0", "boxes/key_1", "boxes/key_2", "boxes/key_3",
                                       "boxes/key_4", "boxes/key_5", "boxes/key_6", "boxes/key_7"};
  static const char* const kBacks[4] = {"boxes/cover_grade_0", "boxes/cover_grade_1",
                                        "boxes/cover_grade_2", "boxes/cover_grade_3"};
  const int kind = static_cast<int>(type);
  if (type == Product_Type::PRODUCT_GOLD) return "battle/hud/coin";
  if (type == Product_Type::PRODUCT_DIA) return "battle/hud/gem";
  if (kind >= 2 && kind <= 9) return kKeys[kind - 2];
  if (kind >= 10 && kind <= 13) return kBacks[kind - 10];
  if (type == Product_Type::PRODUCT_SOULPIECE) return "battle/hud/soul_piece";
  if (type == Product_Type::PRODUCT_ENERGY) return "battle/hud/bolt";
  return "battle/hud/card_back";
}

void Star_Item::Set_Item(Product_Type type, int count) {
  // Kept because GetItem later claims exactly this kind and count.
  Item = type;
  Count = count;
  if (Icon) {
    // A reward that names a card shows that card's own picture; the others go through RewardArt.
    if (const auto card = CardOfReward(type))
      Icon->SetSprite(CardPicture(*card));
    else if (engine::TextureStore* store = engine::TextureStore::Instance())
      Icon->SetSprite(store->Get(RewardArt(type)));
  }
  if (Tx_Count) Tx_Count->SetPlainText(engine::Format("x{0:N0}", count));
}

void Star_Item::Tint(bool grey_pictures, bool grey_frame) {
  if (Icon) Icon->SetColor(grey_pictures ? kGrey : kWhite);
  if (IconImage) IconImage->SetColor(grey_frame ? kGrey : kWhite);
}

void Star_Item::Open_Item() {
  bOpen = true;
  bGet = false;
  if (Check) Check->SetActive(false);
  if (Item_Bttn) Item_Bttn->interactable = true;
  if (GetIcon) GetIcon->SetActive(true);
  Tint(false, false);
}

void Star_Item::OpenGet_Item() {
  bOpen = bGet = bCheck = true;
  if (Check) Check->SetActive(true);
  if (Item_Bttn) Item_Bttn->interactable = false;
  if (GetIcon) GetIcon->SetActive(false);
  Tint(true, true);
}

void Star_Item::Close_Item() {
  bOpen = bGet = bCheck = false;
  if (Check) Check->SetActive(false);
  if (Item_Bttn) Item_Bttn->interactable = false;
  if (GetIcon) GetIcon->SetActive(false);
  // The picture is grey but the frame stays white, which tells a locked slot from a claimed one,
  // where both are grey.
  Tint(true, false);
}

void Star_Item::GetItem() {
  const Player_Manager* player = Player_Manager::inst.Get();
  // The state is tested again here, so a call that doesn't come through the button can't claim a
  // locked or claimed slot.
  if (!bOpen || bGet || !player || (VIP && !player->VVIP)) return;
  Main_Manager* hub = Main_Manager::inst.Get();
  if (Stage_Achive* track = hub ? hub->Star_Achive.Get() : nullptr)
    track->GetItem_2(Item, Count, Index, VIP);
}
