#pragma once
// The boxes the web service grants only when the game offered them: the supply box, paid for
// by a watched advert whose reward id the service takes once, and the daily shop's legend and
// support boxes, each bought once per roll of the day's offers. The service sees no battle and
// no roll; these rules bound what a player can take to what honest play can be offered.

#include <optional>
#include <string>

#include "server/Store.h"
#include "server/WebService.h"

namespace server {

class RecordEdit;

// Reward ids of the game's stand-in advert, which shows no advert, start with this.
inline constexpr std::string_view kStandinAdvertPrefix = "standin-ad-";

// The offer rule of box kind `box`, taken now when the box may be granted, or the refusal.
// Other kinds have none.
//  - The supply box (10) is paid for by a watched advert: the form's "adReward", an advert
//    reward id this server can check (the stand-in's, where `accept_standin`), taken once.
//  - The daily shop's support and legend boxes (8, 9): one of each kind per roll of the day's
//    offers. A roll is the day's (from the server's midnight) or an advert refresh, which the
//    service knows from the stored refresh time: it counts when it is today, not ahead of the
//    server's clock, and six hours or more after the last refresh that bought a box (or is
//    that same refresh).
std::optional<Outcome> TakeBoxOffer(Txn& txn, RecordEdit& record, const Form& form,
                                    const std::string& uid, int box, bool accept_standin);

}  // namespace server
