/*
 * Picks the individual offer from the player's record, the weekday and a draw supplied by the
 * caller, and the special offer from a list of weights. ChooseIndividualOffer tries the starter
 * pack, then the beginner sequence, then DayPick. It also writes its progress into the record, so
 * a second call can move the sequence on and give another pack. The helpers answer -1 for no
 * offer.
 */
#include "economy/Package_Offers.h"

#include <numeric>

#include "economy/Package_Types.h"

namespace {

// Each family must stay consecutive in the enum, since a draw can land on any value between the
// two ends.
int Pick(const Offer_Draw& draw, Package_Type first, Package_Type last) {
  return draw(static_cast<int>(first), static_cast<int>(last));
}

int OpoPack(const Offer_Draw& draw) {
  return Pick(draw, Package_Type::PACKAGE_OPO_HUMAN, Package_Type::PACKAGE_OPO_FAIRY);
}
int DiaKeyPack(const Offer_Draw& draw) {
  return Pick(draw, Package_Type::PACKAGE_DIA_HUMAN, Package_Type::PACKAGE_DIA_FAIRY);
}
int PremiumPack(const Offer_Draw& draw) {
  return Pick(draw, Package_Type::PACKAGE_PREMIUM_HUMAN, Package_Type::PACKAGE_PREMIUM_FAIRY);
}

// Weekday counts from Sunday as 0, so Monday and Thursday share one family, Tuesday and Friday
// another, and Wednesday and Saturday fall to the default.
int WeekdayPick(int weekday, const Offer_Draw& draw) {
  switch (weekday) {
    case 0:
      return Pick(draw, Package_Type::PACKAGE_PREMIUM_SOUL, Package_Type::PACKAGE_OPO_SOUL);
    case 1:
    case 4:
      return OpoPack(draw);
    case 2:
    case 5:
      return Pick(draw, Package_Type::PACKAGE_DIA_1, Package_Type::PACKAGE_DIA_3);
    default:
      return PremiumPack(draw);
  }
}

// The rules in their order: dia spent, card level-ups, then the weekday's family.
int DayPick(const core::UserRecord& record, int weekday, const Offer_Draw& draw,
            const Upgrade_Check& upgradable) {
  if (const int pack = DiaSpendingOffer(record.Collection.Before_Use_Dia); pack >= 0) return pack;
  if (const int pack = CardUpgradeOffer(upgradable); pack >= 0) return pack;
  return WeekdayPick(weekday, draw);
}

// Missing part or stage data counts as no star, so an empty record still gets the starter pack.
bool StageFiveOfPartOneHasAStar(const core::UserRecord& record) {
  if (record.Stage_Star.empty()) return false;
  const auto& stars = record.Stage_Star[0].Stars;
  return stars.size() > 4 && stars[4] >= 1;
}

}  // namespace

// The highest limit is tested first: 1200 gives PACKAGE_DIA_2, and 499 gives no offer.
int DiaSpendingOffer(int before_use_dia) {
  if (before_use_dia >= 3000) return static_cast<int>(Package_Type::PACKAGE_DIA_3);
  if (before_use_dia >= 1000) return static_cast<int>(Package_Type::PACKAGE_DIA_2);
  if (before_use_dia >= 500) return static_cast<int>(Package_Type::PACKAGE_DIA_1);
  return -1;
}

// The (9, 3) check goes first and wins when both hold. An empty callback means no offer, as
// calling it would throw.
int CardUpgradeOffer(const Upgrade_Check& upgradable) {
  if (!upgradable) return -1;
  if (upgradable(9, 3)) return static_cast<int>(Package_Type::PACKAGE_GOLD_2);
  if (upgradable(7, 3)) return static_cast<int>(Package_Type::PACKAGE_GOLD_1);
  return -1;
}

Individual_Offer ChooseIndividualOffer(core::UserRecord& record, int weekday,
                                       const Offer_Draw& draw, const Upgrade_Check& upgradable) {
  if (!record.Starter_Buy && !StageFiveOfPartOneHasAStar(record))
    return {static_cast<int>(Package_Type::PACKAGE_STARTER), false};
  if (record.Beginner_State) {
    // Beginner_State and Beginner_Idx stay as they are here, so later calls keep to the same
    // family.
    if (record.Beginner_Buy) {
      // A bought beginner pack leads on to a family of packs for good.
      const int pack = record.Beginner_Idx == 1   ? PremiumPack(draw)
                       : record.Beginner_Idx == 2 ? DiaKeyPack(draw)
                                                  : OpoPack(draw);
      return {pack, true};
    }
    // Index 2 means the third beginner pack was already offered and not bought, so the sequence
    // ends for good.
    if (record.Beginner_Idx > 1) {
      record.Beginner_State = false;
      return {DayPick(record, weekday, draw, upgradable), true};
    }
    // From -1, three calls without a purchase give indices 0, 1 and 2, so PACKAGE_BEGINNER_1 to 3
    // in turn. The max lifts a stored value below -1, so the first index is never negative.
    record.Beginner_Idx = std::max(record.Beginner_Idx, -1) + 1;
    return {static_cast<int>(Package_Type::PACKAGE_BEGINNER_1) + record.Beginner_Idx, true};
  }
  return {DayPick(record, weekday, draw, upgradable), false};
}

// Walks the running sum until it reaches a. With weights 10, 0 and 30, a = 10 gives the first
// package and a = 11 the third; a zero or negative weight is never chosen, and a value above the
// sum gives -1.
int SpecialOfferFor(const std::vector<int>& weights, int a) {
  int sum = 0;
  for (size_t j = 0; j < weights.size(); ++j) {
    sum += std::max(0, weights[j]);
    if (sum >= a && weights[j] > 0) return kFirstSpecialPackage + int(j);
  }
  return -1;
}

int DrawSpecialOffer(const std::vector<int>& weights, const Offer_Draw& draw) {
  int total = 0;
  for (const int w : weights) total += std::max(0, w);
  // Stops before the draw, which would otherwise get an upper bound below its lower one.
  if (total < 1) return -1;
  return SpecialOfferFor(weights, draw(1, total));
}

int Weekday(int64_t seconds) {
  // Division in C++ cuts toward zero, so times before 1970 are shifted to round down: -1 second
  // becomes day -1, not day 0.
  const int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
  // Day 0 was a Thursday, hence the 4. The second modulo keeps negative days within 0 to 6: day
  // -10 gives -6, then 1, a Monday.
  return int(((days + 4) % 7 + 7) % 7);
}
