#pragma once
// The rules that choose the day's two package offers, on the plain record: the individual
// offer (starter pack, then three beginner packs on three days, then a pack that answers the
// player's dia spending or waiting level-ups, else a pick by weekday) and
// the special offer drawn by weights. Components call these and show the result.

#include <functional>
#include <vector>

#include "core/records/UserRecord.h"

// A uniform whole number from `low` to `high`, both included.
using Offer_Draw = std::function<int(int low, int high)>;
// Whether at least `count` owned cards above level `level` hold more copies than their next
// level asks for (the profile's Check_UpdagrePossible). None: no card counts.
using Upgrade_Check = std::function<bool(int level, int count)>;

struct Individual_Offer {
  int pack = 0;                   // the Package_Type offered
  bool beginner_changed = false;  // the beginner fields changed and want saving
};

// The individual offer of a new day, by the record's starter and beginner fields, the stars
// of stage 1-5 and, once the beginner packs are behind the player, what it answers first: dia
// spent the day before, then cards ready for a costly level-up, else the pick of `weekday`
// (0 Sunday to 6 Saturday). Updates the beginner fields in `record`.
Individual_Offer ChooseIndividualOffer(core::UserRecord& record, int weekday,
                                       const Offer_Draw& draw,
                                       const Upgrade_Check& upgradable = {});

// The dia pack for the dia spent during the previous server day; -1 below 500.
int DiaSpendingOffer(int before_use_dia);
// The gold pack for cards waiting on a level-up past level 9 or 7; -1 for neither.
int CardUpgradeOffer(const Upgrade_Check& upgradable);

// The special offer for a draw `a` of 1 to the total weight: Package_Type 3 + j for the first
// weight j whose running sum reaches `a`; -1 when there is no weight to draw by.
int SpecialOfferFor(const std::vector<int>& weights, int a);
// The whole draw: -1 when the weights are empty or all 0.
int DrawSpecialOffer(const std::vector<int>& weights, const Offer_Draw& draw);

// 0 Sunday to 6 Saturday for a time in seconds since 1970 (a Thursday).
int Weekday(int64_t seconds);
