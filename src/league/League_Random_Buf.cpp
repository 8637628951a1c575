/*
 * Draws one buff from each tier, shows the three as face-down cards and turns them over tap by
 * tap. OnEnable resets the state and starts a bobbing routine, and every accepted OnTouch starts a
 * separate opening routine. Active_Count ties them together: it is the index of the last opened
 * card, so the bob moves only the cards above it. The third card's routine passes the draw to the
 * buffs, the hub and the HUD.
 */
#include "league/League_Random_Buf.h"

#include <fmt/format.h>

#include "battle/flow/Ingame_Manager.h"
#include "battle/flow/Sound_2_Manager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/TextureStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "league/League_Buffs.h"
#include "league/League_Text.h"
#include "league/StartLeagueBuff.h"

namespace {

constexpr float kFlip = 0.3f;

}  // namespace

// Tier and place both count from 1. With seven buffs to a tier, value 9 gives 9 / 7 + 1 = 2 and 9
// % 7 + 1 = 3, so "League_Buff_2_3".
std::string LeagueBuffKey(League_Buff buff, bool description) {
  const int value = static_cast<int>(buff);
  return fmt::format("League_Buff_{}{}_{}", description ? "Description_" : "",
                     value / League_Buffs::kPerTier + 1, value % League_Buffs::kPerTier + 1);
}

std::string LeagueBuffArt(League_Buff buff) {
  return fmt::format("league/buff_{:02}", static_cast<int>(buff));
}

void League_Random_Buf::OnEnable() {
  Active_Count = -1;
  handed_over_ = false;
  // The draw also records where the cards rest, which the bob uses as its base, so it comes before
  // the routine starts.
  Pick_RandomBuff();
  StartRoutine(StartAction());
  for (auto& plate : Back_Txs)
    if (plate) plate->SetLocalScale({0.0f, 0.0f, 1.0f});
  engine::TextureStore* store = engine::TextureStore::Instance();
  for (auto& icon : Buff_Icons)
    if (icon && store) icon->SetSprite(store->Get("league/buff_back"));
}

void League_Random_Buf::Pick_RandomBuff() {
  for (int tier = 0; tier < 3; ++tier) {
    const int pick = world().random().Range(0, League_Buffs::kPerTier);
    // Tiers occupy consecutive blocks of values: tier 2 with pick 4 is 2 * 7 + 4 = 18.
    Select_Types[static_cast<size_t>(tier)] =
        static_cast<League_Buff>(tier * League_Buffs::kPerTier + pick);
    if (Tx_Buff_Names[static_cast<size_t>(tier)])
      Tx_Buff_Names[static_cast<size_t>(tier)]->SetText(
          LeagueText(LeagueBuffKey(Select_Types[static_cast<size_t>(tier)], false)));
    if (const engine::RectTransform* rect = IconRect(tier))
      Save_Icon_Position[static_cast<size_t>(tier)] = rect->anchored_position;
  }
}

engine::RectTransform* League_Random_Buf::IconRect(int index) const {
  const engine::Image* icon = Buff_Icons[static_cast<size_t>(index)].Get();
  return icon ? icon->object().GetComponent<engine::RectTransform>() : nullptr;
}

engine::Routine League_Random_Buf::StartAction() {
  for (bool up = true;; up = !up) {
    // Active_Count is read afresh on each pass, so a card leaves the bob once it is tapped. After
    // the third tap this loop has nothing to move.
    for (int i = Active_Count + 1; i < 3; ++i) {
      engine::RectTransform* rect = IconRect(i);
      if (!rect) continue;
      // Each half heads for its end from where the card rests, so the bob never drifts.
      engine::tween::Kill(rect->object());
      const float to = Save_Icon_Position[static_cast<size_t>(i)].y + (up ? kBob : 0.0f);
      engine::tween::To(
          rect->object(), [rect] { return rect->anchored_position.y; },
          [rect](float y) { rect->anchored_position.y = y; }, to, kBobSeconds)
          .SetEase(engine::tween::Ease::kInOutSine);
    }
    co_await engine::Seconds(kBobSeconds);
  }
}

void League_Random_Buf::OnTouch() {
  if (Active_Count > 1) return;
  // Raised before the routine starts, so the bob's next pass no longer pulls at the card being
  // turned.
  ++Active_Count;
  StartRoutine(ActiveCardOpen(Active_Count));
}

// Counted from the tap, the face changes at 0.3 s, the plate starts growing at 0.5 s, and the last
// card hands over at 1.5 s.
engine::Routine League_Random_Buf::ActiveCardOpen(int index) {
  const size_t i = static_cast<size_t>(index);
  if (Sound_2_Manager::inst) Sound_2_Manager::inst->S2_LeagueEffect_CardOpen();
  engine::Object* card = Buff_Icons[i] ? &Buff_Icons[i]->object() : nullptr;
  if (card) {
    // Out of its bob and back where it rests, then turned.
    engine::tween::Kill(*card);
    if (engine::RectTransform* rect = IconRect(index))
      rect->anchored_position = Save_Icon_Position[i];
    engine::tween::Scale(*card, {0.0f, 1.0f, 1.0f}, kFlip).SetEase(engine::tween::Ease::kInBack);
  }
  co_await engine::Seconds(kFlip);
  // The card has shrunk to zero width by now, which hides the change of picture.
  if (card) {
    if (engine::TextureStore* store = engine::TextureStore::Instance())
      Buff_Icons[i]->SetSprite(store->Get(LeagueBuffArt(Select_Types[i])));
    engine::tween::Scale(*card, {1.0f, 1.0f, 1.0f}, kFlip).SetEase(engine::tween::Ease::kOutBack);
  }
  co_await engine::Seconds(0.2f);
  if (Back_Txs[i])
    engine::tween::Scale(*Back_Txs[i], {1.0f, 1.0f, 1.0f}, kFlip)
        .SetEase(engine::tween::Ease::kOutBack);
  if (index != 2) co_return;
  co_await engine::Seconds(kHandOver);
  if (handed_over_) co_return;
  handed_over_ = true;
  Ingame_Manager* hub = Hub.Get();
  // Without the hub nothing is handed over, while Buffs and Hud may each be absent on their own.
  if (!hub) co_return;
  if (League_Buffs* buffs = Buffs.Get())
    for (League_Buff buff : Select_Types) buffs->ActiveBuff(buff);
  hub->SetStartBuffTriple();
  if (StartLeagueBuff* hud = Hud.Get())
    hud->OnIconSetting(Select_Types[0], Select_Types[1], Select_Types[2]);
}
