/*
 * Shows the rewards of the selected part and hands them out. SetAchive picks the part, fills the
 * slots from the two reward tables, draws the gauge and then sets each slot's state from the
 * part's stars and the stored claims. A press comes back through GetItem_2, which checks the
 * claim, grants the reward and, if that worked, marks and saves it. SelectWorld indexes both the
 * tables and the player's claims, so it has to be set before the other steps run.
 */
#include "economy/achievements/Stage_Achive.h"

#include <nlohmann/json.hpp>

#include "battle/flow/Bezier_Controller.h"
#include "cards/Card_Ids.h"
#include "cards/RandomCard_Pop.h"
#include "data/Player_Manager.h"
#include "economy/achievements/Star_Item.h"
#include "economy/rewards/ProductTypeReward_Pop.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/kit/Widgets.h"
#include "lobby/LanguageManager.h"
#include "lobby/LoadingPop.h"
#include "lobby/Main_Manager.h"
#include "lobby/pages/Main_Layer.h"
#include "online/DBHelper.h"

namespace {

constexpr const char* kTablePath = "tables/Star_Achive.json";
constexpr float kLightStart = -90.0f;
constexpr float kLightSpeed = 1000.0f;  // canvas pixels per second
constexpr float kLightPause = 1.0f;
constexpr int kVipShopFocus = 4;  // the shop's VIP offers

// Turns one track of the table into a list indexed by part. A part that isn't an array still adds
// an empty entry, so the parts after it keep their index.
std::vector<Star_AchiveItem> ReadTrack(const nlohmann::json& parts) {
  std::vector<Star_AchiveItem> track;
  if (!parts.is_array()) return track;
  for (const auto& part : parts) {
    Star_AchiveItem item;
    if (part.is_array())
      for (const auto& reward : part) {
        if (!reward.is_object()) continue;
        // Both lists grow together, so one index names a reward's kind and its count.
        item.Achive.push_back(static_cast<Product_Type>(reward.value("Kind", 0)));
        item.AchiveCount.push_back(reward.value("Count", 0));
      }
    track.push_back(std::move(item));
  }
  return track;
}

// Looks up the claim record of a milestone, or null when there is no player or an index is out of
// range. The pointer leads into the player's own data, so a write through it changes the profile
// in memory.
core::Star_Achive* Claim(int part, int idx) {
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player || part < 0 || part >= static_cast<int>(player->AchiveData.size())) return nullptr;
  auto& milestones = player->AchiveData[static_cast<size_t>(part)].SA;
  if (idx < 0 || idx >= static_cast<int>(milestones.size())) return nullptr;
  return &milestones[static_cast<size_t>(idx)];
}

}  // namespace

bool Stage_Achive::LoadTables() {
  // Cleared before reading, so a failed load leaves empty tables rather than those of an earlier
  // load.
  Achive_List.clear();
  VIP_Achive_List.clear();
  const auto text = engine::Assets::ReadFile(kTablePath);
  // With exceptions turned off, malformed text gives a discarded value, which isn't an object and
  // so ends in the error branch below.
  const auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!doc.is_object()) {
    engine::log::error("the star track table {} is missing or malformed", kTablePath);
    return false;
  }
  // A missing track reads as null, which ReadTrack turns into an empty list.
  Achive_List = ReadTrack(doc.value("Normal", nlohmann::json()));
  VIP_Achive_List = ReadTrack(doc.value("VIP", nlohmann::json()));
  return true;
}

void Stage_Achive::OnStart() {
  if (Achive_List.empty()) LoadTables();
  SetAchive();
}

void Stage_Achive::SetSelectWorld() {
  const Player_Manager* player = Player_Manager::inst.Get();
  // SelectPart counts from 1 and the tables from 0, so part 3 gives index 2.
  SelectWorld = player ? player->SelectPart - 1 : 0;
}

int Stage_Achive::PartStars() const {
  const Player_Manager* player = Player_Manager::inst.Get();
  return player ? player->GetPartStar(SelectWorld) : 0;
}

void Stage_Achive::SetAchive() {
  SetSelectWorld();
  const auto fill = [this](std::vector<engine::Handle<Star_Item>>& slots,
                           const std::vector<Star_AchiveItem>& tables) {
    // A part outside the table leaves this null, which hides the slots of the track.
    const Star_AchiveItem* table = SelectWorld >= 0 && SelectWorld < static_cast<int>(tables.size())
                                       ? &tables[static_cast<size_t>(SelectWorld)]
                                       : nullptr;
    for (size_t i = 0; i < slots.size(); ++i) {
      Star_Item* slot = slots[i].Get();
      if (!slot) continue;
      // A milestone the table does not name shows nothing to claim.
      const bool known = table && i < table->Achive.size() && i < table->AchiveCount.size();
      slot->object().SetActive(known);
      if (known) slot->Set_Item(table->Achive[i], table->AchiveCount[i]);
    }
  };
  fill(Item_Normal_Achive, Achive_List);
  fill(Item_VIP_Achive, VIP_Achive_List);
  Set_StarGage();
  Star_AchiveCheck();
  if (Player_Manager* player = Player_Manager::inst.Get()) player->Get_TotalStar();
  if (Tx_TotalStar) Tx_TotalStar->SetPlainText(std::to_string(PartStars()));
}

void Stage_Achive::Set_StarGage() {
  const int stars = PartStars();
  // The fill is the share of 35 stars: 14 stars give 0.4.
  if (Star_Gage && Star_Gage_Fill)
    engine::kit::BarParts{*Star_Gage, *Star_Gage_Fill}.SetAmount(float(stars) / float(kMaxStars));
  // With the default interval of 27 and offset of 0, 14 stars put the marker at x = 378.
  StarIconPos.x = offset + Interval * float(stars);
  if (Star_Icon)
    if (auto* rect = Star_Icon->GetComponent<engine::RectTransform>())
      rect->anchored_position = {StarIconPos.x, StarIconPos.y};
  if (Star_Light) {
    engine::tween::Kill(*Star_Light);
    if (auto* rect = Star_Light->GetComponent<engine::RectTransform>())
      rect->anchored_position = {kLightStart, rect->anchored_position.y};
  }
  // SetAchive can run again while the light is sweeping. Without this stop a second routine would
  // move the same light and double its speed.
  StopRoutine(light_);
  if (object().ActiveInHierarchy()) light_ = StartRoutine(UpdateStarGageLight());
}

// Moves the light along the gauge by elapsed time, so its speed doesn't depend on the frame rate:
// a frame of 0.02 seconds moves it 20 pixels. It ends at once if the gauge or the light is absent.
engine::Routine Stage_Achive::UpdateStarGageLight() {
  auto* gage = Star_Gage ? Star_Gage->GetComponent<engine::RectTransform>() : nullptr;
  auto* light = Star_Light ? Star_Light->GetComponent<engine::RectTransform>() : nullptr;
  if (!gage || !light) co_return;
  for (;;) {
    light->anchored_position.x += kLightSpeed * world().time().delta;
    // Past the gauge's right end the light goes back to its start and rests there for a second
    // before the next sweep.
    if (light->anchored_position.x > gage->size.x) {
      light->anchored_position.x = kLightStart;
      co_await engine::Seconds(kLightPause);
    }
    co_await engine::NextFrame();
  }
}

// Gives each slot one of three states. The closed state is tested first, so a VVIP slot stays
// closed without VVIP even if its claim is stored. With 12 stars, 12 / 5 is 2, so milestones 0 and
// 1 are reached and milestone 2 is not.
void Stage_Achive::Star_AchiveCheck() {
  const Player_Manager* player = Player_Manager::inst.Get();
  const int stars = PartStars();
  for (int track = 0; track < 2; ++track) {
    const bool vip = track == 1;
    auto& slots = vip ? Item_VIP_Achive : Item_Normal_Achive;
    for (size_t i = 0; i < slots.size(); ++i) {
      Star_Item* slot = slots[i].Get();
      if (!slot) continue;
      const core::Star_Achive* claim = Claim(SelectWorld, static_cast<int>(i));
      // A missing record counts as unclaimed here, but GetItem_2 refuses to grant without one.
      const bool claimed = claim && (vip ? claim->SV : claim->SN);
      if ((vip && !(player && player->VVIP)) || !Reached(static_cast<int>(i), stars))
        slot->Close_Item();
      else if (claimed)
        slot->OpenGet_Item();
      else
        slot->Open_Item();
    }
  }
}

// Hands out one reward by its kind. The result tells GetItem_2 whether to record the claim, so a
// branch that can't grant has to return false before it changes anything.
bool Stage_Achive::GrantReward(Product_Type type, int count) {
  Player_Manager* player = Player_Manager::inst.Get();
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!player || count <= 0) return false;
  const int kind = static_cast<int>(type);
  // Granted here; the shared reward popup shows it, as every other reward is shown, and closing
  // it sends the currency flying to its counter.
  const auto show = [hub, kind, count](int flight) {
    // The flight number is captured by value because the popup may run this after GrantReward has
    // returned.
    const auto fly = [flight] {
      if (Bezier_Controller* fly = Bezier_Controller::inst.Get())
        fly->StartBezier_One(flight, 5, flight);
    };
    if (hub)
      hub->ProductTypeReward_Pop_On(std::vector<ProductTypeRewardData>{{kind, count}}, fly, false);
    else
      fly();
  };
  if (type == Product_Type::PRODUCT_GOLD) {
    player->AddGold(count);
    show(0);
    return true;
  }
  if (type == Product_Type::PRODUCT_DIA) {
    player->AddDia(count);
    show(1);
    return true;
  }
  if (type == Product_Type::PRODUCT_SOULPIECE) {
    player->AddSoulPiece(count);
    show(4);
    return true;
  }
  if (type == Product_Type::PRODUCT_ENERGY) {
    player->AddEnergy_Nolimit(count);  // a gift past the cap, never a loss
    show(2);
    return true;
  }
  // Kinds 2 to 9 are keys 0 to 7, so kind 5 is key 3. The popup is opened from the save's
  // callback, not before it.
  if (kind >= 2 && kind <= 9) {
    DBHelper* db = DBHelper::inst.Get();
    if (!db) return false;
    const int key = kind - 2;
    db->SaveAddBoxKey(key, count, [key, count] {
      if (Main_Manager* h = Main_Manager::inst.Get()) h->GetKeyPop_On(key, count);
    });
    return true;
  }
  if (kind >= 10 && kind <= 13) {
    // The random-card popup draws, grants and saves the copies as it opens.
    ::RandomCard_Pop* pop = hub ? hub->RandomCard_Pop.Get() : nullptr;
    if (!pop) return false;
    hub->RandomCard_Pop_Normal(kind - 10, count, 0, {});
    // The popup does the granting, so a popup that didn't open means nothing was handed out and
    // the claim stays open.
    return pop->Open;
  }
  if (const auto card = CardOfReward(type)) {
    DBHelper* db = DBHelper::inst.Get();
    if (!db) return false;
    if (hub) {
      hub->ChecCard_Noti(Number(*card), count);
      hub->CheckNotice_Deck();
    }
    db->SaveCardAddCount(Number(*card), count);
    if (hub) hub->RefreshCardDeck();
    // Granted above; the shared reward popup only shows it.
    if (hub)
      hub->ProductTypeReward_Pop_On(std::vector<ProductTypeRewardData>{{kind, count}}, nullptr,
                                    false);
    return true;
  }
  return false;
}

void Stage_Achive::GetItem_2(Product_Type type, int count, int idx, bool vip) {
  // The stored flag decides, not the slot's drawing: a second press before the save has come
  // back must not grant the reward twice.
  const core::Star_Achive* claim = Claim(SelectWorld, idx);
  if (!claim || (vip ? claim->SV : claim->SN)) return;
  // SaveAchive_Card takes no arguments and reads the track and milestone from these two fields, so
  // they are set before it is called.
  SelectVIP = vip;
  SelectIdx = idx;
  if (!GrantReward(type, count)) return;
  SaveAchive_Card();
}

void Stage_Achive::SaveAchive_Card() {
  core::Star_Achive* claim = Claim(SelectWorld, SelectIdx);
  if (!claim) return;
  (SelectVIP ? claim->SV : claim->SN) = true;
  Star_AchiveCheck();  // the claim holds in memory at once; the save's return redraws again
  if (DBHelper* db = DBHelper::inst.Get()) db->SaveStarAchive(SelectWorld, SelectIdx);
}

// Does nothing for a player who already has VVIP, or while the page that holds the shop isn't
// there.
void Stage_Achive::VIPButton() {
  const Player_Manager* player = Player_Manager::inst.Get();
  Main_Manager* hub = Main_Manager::inst.Get();
  if (!player || player->VVIP || !hub || !hub->Main_Layer) return;
  // The track closes: the VIP offers are on the shop page behind it.
  hub->StarAchive_Pop_Off();
  hub->Main_Layer->FocusShop_Item(kVipShopFocus);
}
