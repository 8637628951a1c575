#pragma once
// The rules that choose the day's two package offers, on the plain record: the individual
// offer (starter pack, then three beginner packs on three days, then a pick by weekday) and
// the special offer drawn by weights. Components call these and show the result.

#include <functional>
#include <vector>

#include "core/records/UserRecord.h"

// A uniform whole number from `low` to `high`, both included.
using Offer_Draw = std::function<int(int low, int high)>;

struct Individual_Offer {
  int pack = 0;                   // the Package_Type offered
  bool beginner_changed = false;  // the beginner fields changed and want saving
};

// The individual offer of a new day, by the record's starter and beginner fields, the stars
// of stage 1-5 and `weekday` (0 Sunday to 6 Saturday). Updates the beginner fields in `record`.
Individual_Offer ChooseIndividualOffer(core::UserRecord& record, int weekday,
                                       const Offer_Draw& draw);

// The special offer for a draw `a` of 1 to the total weight: Package_Type 3 + j for the first
// weight j whose running sum reaches `a`; -1 when there is no weight to draw by.
int SpecialOfferFor(const std::vector<int>& weights, int a);
// The whole draw: -1 when the weights are empty or all 0.
int DrawSpecialOffer(const std::vector<int>& weights, const Offer_Draw& draw);

// 0 Sunday to 6 Saturday for a time in seconds since 1970 (a Thursday).
int Weekday(int64_t seconds);
