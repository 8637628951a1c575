// The package-opening popup and the day's offers in the built lobby, and the paged banner.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/ServerTime.h"
#include "economy/BannerScrollView.h"
#include "economy/Individaul_Package.h"
#include "economy/Package.h"
#include "economy/Package_Item.h"
#include "economy/Package_List.h"
#include "economy/Package_Manager.h"
#include "economy/Shop_Manager.h"
#include "economy/Special_Package.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LanguageManager.h"
#include "lobby/LobbyFixture.h"

namespace {

// Each test hands AfterPackage a row of {type, count} pairs and runs a frame. Keys, cards, energy,
// soul pieces and passes are in the record by then, while gold and dia wait in the manager until
// Pop_Off.
class PackagePopup : public LobbyFixture {
 protected:
  void SetUp() override {
    BuildLanguageManager(world);
    Build();
    manager = Package_Manager::inst.Get();
    // A fatal failure in SetUp keeps the test body from running, so the tests use manager without
    // checking it.
    ASSERT_TRUE(manager);
  }
  // Taps anywhere until the confirm button shows; how many taps it took.
  int TapThrough() {
    int taps = 0;
    // The guard ends the loop after 200 taps, so a confirm button that never shows fails the
    // caller's expectations instead of hanging the run.
    for (int guard = 0; guard < 200 && !manager->Enter_Btn->ActiveSelf(); ++guard) {
      // Time has to pass before each tap, since the popup ignores taps until isTouch is set.
      Frames(0.5);
      Tap({540.0f, 300.0f});
      ++taps;
    }
    Frames(1.0);
    return taps;
  }
  Package_Manager* manager = nullptr;
};

TEST_F(PackagePopup, KeysComeWithTheRowAndGoldAndDiaWithTheConfirm) {
  player->Gold = 5;
  player->Dia = 7;
  // Taken as a baseline, so the test does not depend on how many keys the fixture's record starts
  // with.
  const int human_keys = player->BoxKey.Key_Human;
  manager->AfterPackage({{0, 1000}, {1, 100}, {6, 2}});
  Frame();
  EXPECT_TRUE(manager->Package_Pop->ActiveSelf());
  EXPECT_EQ(player->BoxKey.Key_Human, human_keys + 2);
  EXPECT_EQ(player->Gold, 5);
  // Taps before the row has opened do nothing.
  EXPECT_FALSE(manager->isTouch);
  Tap({540.0f, 300.0f});
  // TargetIdx counts the entries revealed so far; the early tap left it at 0.
  EXPECT_EQ(manager->TargetIdx, 0);

  TapThrough();
  // All three entries are revealed: the index stands one past the last, which is 2.
  EXPECT_EQ(manager->TargetIdx, 3);
  EXPECT_TRUE(manager->Enter_Btn->ActiveSelf());
  const Package_Item* last = manager->Package_List->Package_Item_List[2].Get();
  EXPECT_EQ(last->itemName, LanguageManager::Instance()->translate("Human_Box_Key"));
  // Revealing the whole row still pays no gold; only the confirm does.
  EXPECT_EQ(player->Gold, 5);
  manager->Pop_Off();
  EXPECT_FALSE(manager->Package_Pop->ActiveSelf());
  // 5 held + 1000 from the package; the dia likewise goes from 7 to 107.
  EXPECT_EQ(player->Gold, 1005);
  EXPECT_EQ(player->Dia, 107);
  // Closing must not credit the keys a second time.
  EXPECT_EQ(player->BoxKey.Key_Human, human_keys + 2);
}

TEST_F(PackagePopup, GoldEntriesAddUpAndAPassShowsNoCount) {
  player->Gold = 0;
  // The pass stands between two gold entries, so the sum has to be gathered across the row and not
  // just from neighbours.
  manager->AfterPackage({{0, 300}, {1000, 1}, {0, 200}});
  Frame();
  EXPECT_TRUE(player->VIP);
  EXPECT_EQ(data->MAX_ENERGY_COUNT, 30);  // the pass's own completion raises the cap
  // 300 + 200, held here until Pop_Off pays it out.
  EXPECT_EQ(manager->getGoldCount, 500);
  const Package_Item* pass = manager->Package_List->Package_Item_List[1].Get();
  EXPECT_TRUE(pass->Tx_Count->GetText().empty());
  TapThrough();
  manager->Pop_Off();
  EXPECT_EQ(player->Gold, 500);
}

TEST_F(PackagePopup, AReplyOverAnOpenPopupKeepsTheGoldOfTheFirst) {
  player->Gold = 0;
  manager->AfterPackage({{0, 1000}});
  Frame();
  // The second reply arrives before the first was confirmed, so the 1000 gold is still only
  // pending. It has to be paid before the new row replaces the pending amounts.
  manager->AfterPackage({{1, 50}});
  Frame();
  EXPECT_EQ(player->Gold, 1000);
  // Only the second reply's entry is laid out now.
  EXPECT_EQ(manager->Count, 1);
  TapThrough();
  manager->Pop_Off();
  EXPECT_EQ(player->Dia, 50);
  // The gold was paid when the second reply came, so this confirm adds only the 50 dia.
  EXPECT_EQ(player->Gold, 1000);
}

// Whatever else the service can grant is credited as it is laid out, as the record holds it.
TEST_F(PackagePopup, SoulPiecesEnergyAndCardsComeWithTheRow) {
  player->Energy = 10;
  player->SoulPiece = 0;
  const int copies = player->UserCard[3].Count;
  // Card types start at 14, so 14 + 3 is the card at index 3 of UserCard.
  manager->AfterPackage({{10000, 45}, {20000, 5}, {14 + 3, 2}});
  Frame();
  EXPECT_EQ(player->SoulPiece, 45);
  EXPECT_EQ(player->Energy, 15);
  EXPECT_EQ(player->UserCard[3].Count, copies + 2);
  EXPECT_EQ(manager->Package_List->Package_Item_List[2]->Tx_Count->GetText(), "x 2");
}

TEST_F(PackagePopup, EntriesWithoutACountAreSkipped) {
  // A zero and a negative count are both dropped, which leaves the dia as the single entry.
  manager->AfterPackage({{0, 0}, {6, -3}, {1, 10}});
  Frame();
  EXPECT_EQ(manager->Count, 1);
  EXPECT_EQ(manager->getDiaCount, 10);
}

// Amounts on the shop page's cards are grouped as the other goods beside them are: a package
// card's "x10000" next to a gold card's "x1,000" reads as two different games.
TEST_F(PackagePopup, EveryAmountOnTheShopPageHasItsThousandsGrouped) {
  std::vector<std::string> ungrouped;
  int amounts = 0;
  // A std::function rather than auto, because the lambda calls itself by name for the children.
  const std::function<void(const engine::Object&)> walk = [&](const engine::Object& o) {
    if (const auto* text = o.GetComponent<engine::Text>()) {
      const std::string& t = text->GetText();
      // Only an x directly followed by a digit counts as an amount, so "x 2" with a space is
      // passed over. The size check comes first because t[1] is read after it, and the cast keeps
      // isdigit defined for bytes of non-ASCII text.
      if (t.size() > 1 && t[0] == 'x' && std::isdigit(static_cast<unsigned char>(t[1]))) {
        ++amounts;
        // Four digits in a row mean a missing separator: "x10000" matches, "x1,000" does not.
        if (std::regex_search(t, std::regex("[0-9]{4}"))) ungrouped.push_back(t);
      }
    }
    for (const engine::Object* child : o.Children()) walk(*child);
  };
  for (const engine::Object* root : world.Roots()) walk(*root);
  // Without a minimum, a walk that found no amounts would pass the next check for nothing.
  EXPECT_GT(amounts, 10);
  // front() is evaluated only when the expectation fails, and then the list has an entry.
  EXPECT_TRUE(ungrouped.empty()) << ungrouped.front();
}

// The pager, driven by its pointer handlers.
class Pager : public LobbyFixture {
 protected:
  // The pager needs no lobby, so Build is not called; three pages of 600 go on a strip of the same
  // width.
  void SetUp() override {
    engine::Object& root = world.CreateObject("Pager");
    root.AddComponent<engine::RectTransform>().Size({600.0f, 400.0f});
    view = &root.AddComponent<BannerScrollView>();
    engine::Object& strip = world.CreateObject("Content", &root);
    strip.AddComponent<engine::RectTransform>().Size({600.0f, 400.0f});
    view->content = &strip;
    for (int i = 0; i < 3; ++i) {
      engine::Object& page = world.CreateObject("Page");
      view->AddContentItem(page.AddComponent<engine::RectTransform>().Size({600.0f, 400.0f}));
    }
    view->InitScrollView(0);
  }
  float StripX() const {
    // At rest the strip stands at -600 times SelectIndex.
    return view->content->GetComponent<engine::RectTransform>()->anchored_position.x;
  }
  // One whole gesture: a negative dx pulls the strip left, towards the next page. The frames
  // afterwards let it settle, so StripX can be read at once.
  void Drag(float dx) {
    engine::PointerEvent e;
    e.canvas_position = {300.0f, 0.0f};
    view->OnPointerDown(e);
    e.canvas_position.x += dx;
    view->OnDrag(e);
    view->OnEndDrag(e);
    Frames(1.0);
  }
  BannerScrollView* view = nullptr;
};

TEST_F(Pager, ASwipePastThirtyPercentTurnsThePageAndLessSpringsBack) {
  EXPECT_EQ(view->Board_Items.size(), 3u);
  // Pages stand side by side, so the third starts at 2 * 600.
  EXPECT_FLOAT_EQ(view->Board_Items[2]->anchored_position.x, 1200.0f);
  Drag(-150.0f);  // 25 %
  EXPECT_EQ(view->SelectIndex, 0);
  EXPECT_NEAR(StripX(), 0.0f, 0.5f);
  // 200 of 600 is 33 %, just over the threshold.
  Drag(-200.0f);
  EXPECT_EQ(view->SelectIndex, 1);
  EXPECT_NEAR(StripX(), -600.0f, 0.5f);
  Drag(-200.0f);
  Drag(-200.0f);  // past the last page: springs back
  EXPECT_EQ(view->SelectIndex, 2);
  EXPECT_NEAR(StripX(), -1200.0f, 0.5f);
  Drag(250.0f);
  EXPECT_EQ(view->SelectIndex, 1);
}

TEST_F(Pager, WithTouchOffNothingMoves) {
  view->SetTouchEnable(false);
  Drag(-400.0f);
  EXPECT_EQ(view->SelectIndex, 0);
  EXPECT_NEAR(StripX(), 0.0f, 0.5f);
}

TEST_F(Pager, TheFirstPageOnlySpringsBackToTheRight) {
  // 67 % is far past the threshold, but there is no page before the first.
  Drag(400.0f);
  EXPECT_EQ(view->SelectIndex, 0);
  EXPECT_NEAR(StripX(), 0.0f, 0.5f);
  view->InitScrollView(7);  // an index past the pages shows the last
  EXPECT_EQ(view->SelectIndex, 2);
}

}  // namespace

namespace {

// The day's offers as the lobby starts: restored on the shop's day, chosen anew after it.
class DailyOffers : public LobbyFixture {
 protected:
  // Clock and record must be in place before Build, because the offers are restored or chosen
  // while the lobby starts. Both stored offers are marked bought, so a test can tell a kept offer
  // from a new one.
  void StartOn(bool same_day) {
    clock_ = &world.CreateObject("ServerTime").AddComponent<ServerTime>();
    const core::TimeSeconds now = clock_->Now();
    // 86400 seconds back is the same time yesterday, which makes the stored shop day an old one.
    player->Time_DayilyShop = ServerTime::Parse_ToString(same_day ? now : now - 86400);
    player->Stage_Star[0].Stars[4] = 1;  // past the starter pack
    player->Beginner_State = false;
    player->individual_Package = {true, int(Package_Type::PACKAGE_GOLD_2)};
    player->special_Package = {true, int(Package_Type::PACKAGE_DIA_SOUL)};
    Build();
    shop = Shop_Manager::inst.Get();
    ASSERT_TRUE(shop);
  }
  // Returns the pool's one active card, or null when none is shown; a second active card fails the
  // test.
  const Package* Shown(const std::vector<engine::Handle<Package>>& pool) const {
    const Package* shown = nullptr;
    for (const auto& card : pool)
      if (card && card->object().ActiveSelf()) {
        EXPECT_FALSE(shown) << "two cards shown";
        shown = card.Get();
      }
    return shown;
  }
  ServerTime* clock_ = nullptr;
  Shop_Manager* shop = nullptr;
};

TEST_F(DailyOffers, TheSameDayShowsTheStoredOffersStillSold) {
  StartOn(true);
  const Package* individual = Shown(shop->IndividaulPackage->List_Package_Pooling);
  const Package* special = Shown(shop->SpecialPackage->List_Package_Pooling);
  ASSERT_TRUE(individual && special);
  EXPECT_EQ(individual->Type, Package_Type::PACKAGE_GOLD_2);
  EXPECT_EQ(special->Type, Package_Type::PACKAGE_DIA_SOUL);
  // The stored offers were already bought, so their cards stay on show but cannot be pressed.
  EXPECT_FALSE(individual->button->interactable);
  EXPECT_TRUE(individual->Hide_List[0]->ActiveSelf());
  EXPECT_FALSE(special->button->interactable);
}

TEST_F(DailyOffers, ANewDayChoosesAgainAndTheCardsAreBuyable) {
  StartOn(false);
  EXPECT_FALSE(player->individual_Package.Buy);
  EXPECT_FALSE(player->special_Package.Buy);
  const Package* individual = Shown(shop->IndividaulPackage->List_Package_Pooling);
  const Package* special = Shown(shop->SpecialPackage->List_Package_Pooling);
  ASSERT_TRUE(individual && special);
  // The card on show and the pack written to the record must agree.
  EXPECT_EQ(int(individual->Type), player->individual_Package.pack);
  EXPECT_EQ(int(special->Type), player->special_Package.pack);
  EXPECT_GE(player->special_Package.pack, kFirstSpecialPackage);
  EXPECT_TRUE(individual->button->interactable);
  EXPECT_FALSE(individual->Hide_List[0]->ActiveSelf());
  // The shop's day is now today: a second start the same day keeps these offers.
  EXPECT_EQ(ServerTime::Parse_ToDateTime(player->Time_DayilyShop).value_or(0) / 86400,
            clock_->Now() / 86400);
}

TEST_F(DailyOffers, ANewDayOffersGoldToAPlayerWithCardsWaitingOnALevelUp) {
  // Three cards past level 7 (not 9) with copies to spare: the smaller gold pack.
  for (size_t card : {0u, 1u, 2u}) {
    // Set before StartOn, since the choice looks at the cards during Build.
    player->UserCard[card].Level = 8;
    player->UserCard[card].Count = 5000;
  }
  StartOn(false);
  EXPECT_EQ(player->individual_Package.pack, int(Package_Type::PACKAGE_GOLD_1));
  const Package* individual = Shown(shop->IndividaulPackage->List_Package_Pooling);
  ASSERT_TRUE(individual);
  EXPECT_EQ(individual->Type, Package_Type::PACKAGE_GOLD_1);
}

}  // namespace
