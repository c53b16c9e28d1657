// canFinish and itemPlaces on a live game: a mask and a lord carried, then one thing broken at a time
// (or a moment of a flight or a drag, which is no breach).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/solver.h"
#include "inventory/bar.h"
#include "platform/text.h"
#include "props/pickups.h"
#include "test_inventory_fixture.h"

namespace {

using game::MyVar;

struct Live : invtest::Bar {
  // The mask of "main" (item 8) and the lord of "f17" (a stack of one, item 36) in the bar.
  void carryMaskAndLord() {
    MyVar.devil4_taken = true;
    take(8);
    MyVar.lord1 = 1;
    MyVar.LordCount = 1;
    take(36);
    ads().LordtextFun();
  }
};

TEST_F(Live, EachBrokenPlaceIsNamedAndMovingOnesAreNot) {
  struct Case {
    const char* what;
    std::function<void(Live&)> change;
    const char* finishWhy;  // nullptr: canFinish holds
    const char* placesWhy;  // nullptr: itemPlaces holds
  };
  const std::vector<Case> cases = {
      {"nothing broken", [](Live&) {}, nullptr, nullptr},
      {"a slot hidden", [](Live& t) { t.slot(8)->visible = false; }, nullptr, "item 8 is in the bar but hidden"},
      {"a slot that cannot be pressed", [](Live& t) { t.slot(8)->buttonMode = false; }, nullptr,
       "item 8 shows in the bar but cannot be pressed"},
      {"a slot off its place", [](Live& t) { t.slot(8)->y += 30; }, nullptr, "item 8 is not at its place 1"},
      {"a badge that lies", [](Live& t) { t.slot(36)->childAs<pf::TextField>("gtxt")->text = "3"; }, nullptr,
       "item 36's badge shows 3, the count is 1"},
      {"an item twice in the bar", [](Live& t) { t.ads().array.push_back(t.ads().array.back()); },
       "item 8 is in the bar 2 times", "item 8 is in the bar 2 times"},
      {"a count above the pieces picked up", [](Live&) { MyVar.LordCount = 2; }, "the count says 2 carried",
       "the count says 2 carried"},
      {"an item in the bar that lies in the world", [](Live&) { MyVar.devil4_taken = false; },
       "item 8 is in the bar but in the world", "item 8 is in the bar but in the world"},
      {"an untaken item's slot in the bar's window",
       [](Live& t) {
         t.slot(20)->x = t.anchor(2)->x;
         t.slot(20)->y = t.anchor(2)->y;
       },
       nullptr, "item 20 is not in the bar but its slot shows there"},
      {"a flag that no play sets this early", [](Live&) { MyVar.coin_hit = true; },
       "outside the reachable states: no play that the tables allow sets coin_hit", nullptr},
      // A needed item gone from the bar without its use: the exit can no longer be reached.
      {"a carried item gone from the bar", [](Live& t) { inventory::removeFromBar(t.ads(), 8); },
       "the exit door can no longer be reached", "item 8 is carried by the store but not in the bar"},
      // Moments in between, which the checks must let pass.
      {"a pick-up flight under way",
       [](Live& t) {
         MyVar.devil1_taken = true;
         t.ads().subtakeInv(7);
       },
       nullptr, nullptr},
      {"a lord lifted from its stack",
       [](Live& t) {
         t.pressSlot(36);
         t.moveTo(480, 270);
       },
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    toMain();
    carryMaskAndLord();
    ASSERT_TRUE(analysis::settled(ads()));
    c.change(*this);
    analysis::Verdict finish = analysis::canFinish(ads()), places = analysis::itemPlaces(ads());
    EXPECT_EQ(finish.ok, c.finishWhy == nullptr) << finish.why;
    EXPECT_EQ(places.ok, c.placesWhy == nullptr) << places.why;
    if (c.finishWhy) {
      EXPECT_NE(finish.why.find(c.finishWhy), std::string::npos) << finish.why;
    }
    if (c.placesWhy) {
      EXPECT_NE(places.why.find(c.placesWhy), std::string::npos) << places.why;
    }
  }
}

// Places 0 to 24 can be scrolled into the bar's window, place 25 cannot: an item pushed that far down
// (26 carried at once) is in the bar but out of the player's reach.
TEST_F(Live, AnItemNoScrollCanShowIsNamed) {
  for (int n = 2; n <= 27; ++n) {
    MyVar.*(props::pickupById(n)->taken) = true;
    ads().subtakeInv(n);
    wait(900);
  }
  wait(600);
  ASSERT_TRUE(analysis::settled(ads()));
  analysis::Verdict places = analysis::itemPlaces(ads());
  EXPECT_FALSE(places.ok);
  EXPECT_NE(places.why.find("item 2 is at place 25, which no scroll brings into view"), std::string::npos)
      << places.why;
  EXPECT_EQ(places.why.find("item 3 is at place 24"), std::string::npos) << places.why;
}

}  // namespace
