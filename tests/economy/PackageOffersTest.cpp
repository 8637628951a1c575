#include <gtest/gtest.h>

#include <map>

#include "economy/Package_Offers.h"
#include "economy/Package_Types.h"

namespace {

constexpr int kStarter = static_cast<int>(Package_Type::PACKAGE_STARTER);

// A record past the starter pack: stage 1-5 holds a star.
core::UserRecord PastStarter() {
  core::UserRecord r;
  r.Stage_Star = {{{3, 3, 3, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}};
  return r;
}

int Lowest(int low, int /*high*/) {
  return low;
}

TEST(PackageOffers, TheStarterPackUntilStageFiveHasAStarOrItWasBought) {
  core::UserRecord fresh;
  fresh.Stage_Star = {{{3, 3, 3, 3, 0}}};
  for (int day = 0; day < 5; ++day)
    EXPECT_EQ(ChooseIndividualOffer(fresh, day, Lowest).pack, kStarter);
  EXPECT_EQ(fresh.Beginner_Idx, -1);
  fresh.Starter_Buy = true;
  EXPECT_EQ(ChooseIndividualOffer(fresh, 1, Lowest).pack, 0);
  core::UserRecord no_stars;  // a record without any part
  EXPECT_EQ(ChooseIndividualOffer(no_stars, 1, Lowest).pack, kStarter);
}

TEST(PackageOffers, ThreeBeginnerDaysThenTheWeekdayPick) {
  core::UserRecord r = PastStarter();
  std::vector<int> offers;
  for (int day = 0; day < 5; ++day) offers.push_back(ChooseIndividualOffer(r, 1, Lowest).pack);
  // Monday's pick is an opo pack (3 to 7).
  EXPECT_EQ(offers, (std::vector<int>{0, 1, 2, 3, 3}));
  EXPECT_FALSE(r.Beginner_State);
}

TEST(PackageOffers, ABoughtBeginnerPackLeadsToItsFamilyForGood) {
  const struct {
    int last_offered;
    int low, high;
  } cases[] = {{0, 3, 7}, {1, 13, 17}, {2, 8, 12}};
  for (const auto& c : cases) {
    core::UserRecord r = PastStarter();
    r.Beginner_Idx = c.last_offered;
    r.Beginner_Buy = true;
    for (int day = 0; day < 7; ++day) {
      int asked_low = -1, asked_high = -1;
      const auto offer = ChooseIndividualOffer(r, day, [&](int low, int high) {
        asked_low = low;
        asked_high = high;
        return high;
      });
      EXPECT_EQ(asked_low, c.low);
      EXPECT_EQ(asked_high, c.high);
      EXPECT_EQ(offer.pack, c.high);
      EXPECT_TRUE(r.Beginner_State);
    }
  }
}

TEST(PackageOffers, TheWeekdayPickDrawsFromEachDaysFamily) {
  const std::pair<int, int> families[7] = {{23, 25}, {3, 7},   {18, 20}, {13, 17},
                                           {3, 7},   {18, 20}, {13, 17}};
  for (int day = 0; day < 7; ++day) {
    core::UserRecord r = PastStarter();
    r.Beginner_State = false;
    std::pair<int, int> asked;
    ChooseIndividualOffer(r, day, [&](int low, int high) {
      asked = {low, high};
      return low;
    });
    EXPECT_EQ(asked, families[day]) << "weekday " << day;
  }
}

TEST(PackageOffers, DiaSpentAndWaitingLevelUpsComeBeforeTheWeekdayPick) {
  // Three cards at level `at`, each with copies to spare: they count for any level below `at`.
  const auto three_at = [](int at) {
    return [at](int level, int count) { return count <= 3 && level < at; };
  };
  const auto none = [](int, int) { return false; };
  const struct {
    int dia_spent;
    Upgrade_Check upgradable;
    int pack;
  } cases[] = {
      {499, none, 3},  // Monday's opo pack
      {500, none, 18},
      {999, none, 18},
      {1000, none, 19},
      {2999, none, 19},
      {3000, none, 20},
      {0, three_at(10), 22},  // past level 9 (and so past 7): the larger gold pack
      {0, three_at(8), 21},   // past level 7 only
      {0, three_at(7), 3},
      {0, {}, 3},
      {3000, three_at(10), 20},  // the dia rule is asked first
  };
  for (const auto& c : cases) {
    for (const bool chain_ends_today : {false, true}) {
      core::UserRecord r = PastStarter();
      r.Collection.Before_Use_Dia = c.dia_spent;
      if (chain_ends_today)
        r.Beginner_Idx = 2;  // the third beginner pack was yesterday's
      else
        r.Beginner_State = false;
      EXPECT_EQ(ChooseIndividualOffer(r, 1, Lowest, c.upgradable).pack, c.pack)
          << c.dia_spent << (chain_ends_today ? ", the chain ending today" : "");
    }
  }
  // Neither rule cuts the starter pack or the beginner chain short.
  core::UserRecord fresh;
  fresh.Collection.Before_Use_Dia = 5000;
  EXPECT_EQ(ChooseIndividualOffer(fresh, 1, Lowest, three_at(15)).pack, kStarter);
  core::UserRecord beginner = PastStarter();
  beginner.Collection.Before_Use_Dia = 5000;
  EXPECT_EQ(ChooseIndividualOffer(beginner, 1, Lowest, three_at(15)).pack, 0);
}

TEST(PackageOffers, TheSpecialOfferFollowsItsWeights) {
  // Weights 1, 1, 2: draws 1, 2 and 3 or 4 give types 3, 4 and 5.
  const std::vector<int> weights = {1, 1, 2};
  std::map<int, int> drawn;
  for (int a = 1; a <= 4; ++a) ++drawn[SpecialOfferFor(weights, a)];
  EXPECT_EQ(drawn, (std::map<int, int>{{3, 1}, {4, 1}, {5, 2}}));
  // A zero weight is never drawn; nothing to draw by gives none.
  EXPECT_EQ(SpecialOfferFor({0, 2}, 1), 4);
  EXPECT_EQ(DrawSpecialOffer({}, Lowest), -1);
  EXPECT_EQ(DrawSpecialOffer({0, 0}, Lowest), -1);
  EXPECT_EQ(DrawSpecialOffer({0, 3}, Lowest), 4);
}

TEST(PackageOffers, WeekdaysFromTheClock) {
  EXPECT_EQ(Weekday(0), 4);           // 1 January 1970 was a Thursday
  EXPECT_EQ(Weekday(1767225600), 4);  // 1 January 2026
  EXPECT_EQ(Weekday(1767225600 + 86399), 4);
  EXPECT_EQ(Weekday(1767225600 + 3 * 86400), 0);
  EXPECT_EQ(Weekday(-1), 3);
}

}  // namespace
