/*
 * Runs the six daily offers and their refresh button. Load_Item shows the offers stored in the
 * player's record; Refresh_Item rolls new ones, stores and shows them. Both remove the old widgets
 * first and build the new ones through Create_Item, which needs Pre_Item and the slot anchors to
 * be set. Check_Item_Refresh either frees the button or starts a countdown that calls it again at
 * the end.
 */
#include "economy/daily_shop/DayilyShop_Ctr.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ServerTime.h"
#include "data/Player_Manager.h"
#include "economy/daily_shop/Dayily_Item.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/Ad_Manager.h"
#include "online/DBHelper.h"
#include "online/InstallTracking.h"

engine::Handle<DayilyShop_Ctr> DayilyShop_Ctr::inst;

namespace {

void Track(std::string_view event) {
  if (InstallTracking* tracking = InstallTracking::inst.Get()) tracking->TrackEvent(event);
}

}  // namespace

void DayilyShop_Ctr::OnCreated() {
  // The first shop created keeps the shared handle. Roll tables that were already set are not
  // replaced by the default ones.
  if (!inst) inst = this;
  if (ItemLists.empty()) ItemLists = dayily_rules::Tables();
}

void DayilyShop_Ctr::OnStart() {
  Check_Item_Refresh();
}

core::TimeSeconds DayilyShop_Ctr::Now() const {
  const ServerTime* clock = ServerTime::inst.Get();
  return clock ? clock->Now() : 0;
}

void DayilyShop_Ctr::Clear() {
  // A widget may already be gone with its parent, so each handle is tested before its object is
  // destroyed.
  for (auto& widget : DayilyItem_List)
    if (widget) world().Destroy(*widget);
  DayilyItem_List.clear();
}

void DayilyShop_Ctr::Create_Item(int slot, const core::Dayily_Data& data) {
  const DAYILY_TYPE kind = dayily_rules::KindOf(data);
  engine::Object* anchor = Tr_Item[size_t(slot)].Get();
  // An offer of no known kind leaves its slot empty; it isn't an error.
  if (kind == DAYILY_TYPE::END || !anchor || !Pre_Item) return;
  Dayily_Item* item = Pre_Item(*anchor, kind);
  if (!item) return;
  item->Set_Item(slot, data);
  DayilyItem_List.emplace_back(&item->object());
}

void DayilyShop_Ctr::Load_Item() {
  Clear();
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  // A record with fewer than six offers shows just those it has.
  for (int slot = 0; slot < kDayilySlots && size_t(slot) < player->Dayily_Datas.size(); ++slot)
    Create_Item(slot, player->Dayily_Datas[size_t(slot)]);
}

void DayilyShop_Ctr::Refresh_Item() {
  Clear();
  Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  // Only ever grows the list, so the writes by slot below stay in range.
  if (player->Dayily_Datas.size() < size_t(kDayilySlots))
    player->Dayily_Datas.resize(size_t(kDayilySlots));
  for (int slot = 0; slot < kDayilySlots; ++slot) {
    // A slot whose roll falls in a gap of its table has no offer today.
    core::Dayily_Data offer;
    if (size_t(slot) < ItemLists.size())
      if (auto rolled = dayily_rules::Roll(ItemLists[size_t(slot)], world().random()))
        offer = *rolled;
    // An empty offer is written too, or the slot's earlier offer would come back at the next
    // Load_Item.
    player->Dayily_Datas[size_t(slot)] = offer;
    Create_Item(slot, offer);
  }
  if (DBHelper* db = DBHelper::inst.Get()) db->SaveDayilyShopItem();
  Check_Item_Refresh();
}

void DayilyShop_Ctr::Check_Item_Refresh() {
  const Player_Manager* player = Player_Manager::inst.Get();
  if (!player) return;
  const bool ready = dayily_rules::RefreshReady(player->Time_DayilyShop_Refresh, Now());
  // An earlier countdown is stopped before the button is set, so repeated calls don't leave
  // several of them running.
  if (countdown_) StopRoutine(countdown_);
  countdown_ = {};
  if (engine::Object* cover = Btn_Hide.Get()) cover->SetActive(!ready);
  if (engine::Button* button = Btn_Refresh.Get()) button->interactable = ready;
  if (ready) {
    Track("REWARDVIDEO_ON_DAILY");
    return;
  }
  countdown_ = StartRoutine(Update_Refresh_Btn());
}

engine::Routine DayilyShop_Ctr::Update_Refresh_Btn() {
  while (true) {
    const Player_Manager* player = Player_Manager::inst.Get();
    if (!player) co_return;
    // The time left is worked out anew from the stored refresh on each pass, so a late tick
    // doesn't add up to an error. 3725 seconds are shown as 01:02:05.
    const int64_t left = dayily_rules::RefreshLeft(player->Time_DayilyShop_Refresh, Now());
    // Never more than the six hours, even when the stored refresh lies ahead of the clock.
    const int64_t shown = std::clamp<int64_t>(left, 0, dayily_rules::kRefreshHours * 3600);
    if (engine::Text* t = Btn_Text.Get())
      t->SetPlainText(fmt::format("{:02}:{:02}:{:02}", shown / 3600, shown / 60 % 60, shown % 60));
    // Past the six hours by a second at least: the button is free again.
    if (dayily_rules::RefreshReady(player->Time_DayilyShop_Refresh, Now())) break;
    co_await engine::RealSeconds(1.0f);
  }
  // Cleared first, because Check_Item_Refresh stops the routine in countdown_, and that would be
  // this one while it is still running.
  countdown_ = {};
  Check_Item_Refresh();
}

void DayilyShop_Ctr::ShowAdRefresh() {
  const Player_Manager* player = Player_Manager::inst.Get();
  // Checked again at the press, so the six hours hold whatever the button shows.
  if (!player || !dayily_rules::RefreshReady(player->Time_DayilyShop_Refresh, Now())) return;
  Ad_Manager* ads = Ad_Manager::inst.Get();
  if (!ads) return;
  // The video can outlast the shop. The callback holds a handle and gives up if the shop is gone,
  // where a plain pointer would dangle.
  const engine::Handle<DayilyShop_Ctr> self(this);
  ads->ShowRewardVideo([self] {
    DayilyShop_Ctr* shop = self.Get();
    if (!shop) return;
    Track("REWARDVIDEO_SHOW_DAILY");
    // The time is recorded before the roll because Refresh_Item ends in Check_Item_Refresh, which
    // reads it to start the countdown.
    const std::string now = ServerTime::Parse_ToString(shop->Now());
    if (DBHelper* db = DBHelper::inst.Get())
      db->SaveDayilyShopRefreshTime(now);
    else if (Player_Manager* p = Player_Manager::inst.Get())
      p->Time_DayilyShop_Refresh = now;
    shop->Refresh_Item();
  });
}
