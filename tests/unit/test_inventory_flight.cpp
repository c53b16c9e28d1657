// Taking items: the pick-up flight with the gate closed, the reflow, and the removals from the bar.
#include <gtest/gtest.h>

#include "test_inventory_fixture.h"

namespace {

using invtest::Bar;
using Flight = Bar;

// Follows one pick-up from the touch to the bar. The item is listed at once, but its slot stays at
// the start position until the proxy's flight ends, and only then slides into place.
TEST_F(Flight, GrowsOnTheWayShrinksThereAndDartsToTheBarWithTheGateClosed) {
  // Starting on a frame time lets each leg end exactly on its waypoint; otherwise the exact
  // comparisons below could fall between frames.
  alignToFrame();
  stage().pointerMove(600, 300);
  ads().subtakeInv(20);
  auto* p = proxy();
  EXPECT_EQ(p->currentFrame(), 20);
  EXPECT_EQ(bar(), std::vector<int>{20});
  EXPECT_DOUBLE_EQ(slot(20)->y, inventory::kSlotStartY);

  // Times count from the take, not from the previous waypoint: growing lasts 400 ms, then
  // shrinking and the dart to the bar take 200 ms each.
  struct Waypoint {
    int at;  // ms after the take
    double x, y, scale;
    bool gateOpen;
  };
  const Waypoint path[] = {
      {0, 600, 300, 1, false},
      {400, layout::kFlightBigX, layout::kFlightBigY, 3, false},
      {600, layout::kFlightBigX, layout::kFlightBigY, 1, false},
      {800, inventory::kProxyParkFlightX, layout::kFlightBarY, 1, true},
  };
  int now = 0;
  for (const auto& w : path) {
    SCOPED_TRACE(w.at);
    // Waits only for the difference, so the steps are 0, 400, 200 and 200 ms.
    wait(w.at - now);
    now = w.at;
    EXPECT_DOUBLE_EQ(p->x, w.x);
    EXPECT_DOUBLE_EQ(p->y, w.y);
    EXPECT_DOUBLE_EQ(p->scaleX, w.scale);
    EXPECT_DOUBLE_EQ(p->scaleY, w.scale);
    EXPECT_EQ(gateOpen(), w.gateOpen);
  }
  // Mid-way through each leg the gate is still closed.
  EXPECT_EQ(p->alpha, 1);

  // The reflow: x at once, y sliding into place 0 over 0.5 s.
  EXPECT_DOUBLE_EQ(slot(20)->x, anchor(0)->x);
  // The clock stands at 800 ms here, so the slide is sampled at 1050 ms and ends at 1300 ms. The
  // fixture's take() waits 1400 ms to cover both flight and slide.
  wait(250);
  EXPECT_GT(slot(20)->y, anchor(0)->y);
  EXPECT_LT(slot(20)->y, inventory::kSlotStartY);
  wait(250);
  EXPECT_DOUBLE_EQ(slot(20)->y, anchor(0)->y);
}

TEST_F(Flight, KeepsTheGateClosedForItsWholeLength) {
  alignToFrame();
  ads().subtakeInv(7);
  // Samples the gate from 0 to 700 ms; the last wait brings the clock to 800 ms, when it must be
  // open.
  for (int t = 0; t < 800; t += 100) {
    EXPECT_FALSE(gateOpen()) << t;
    wait(100);
  }
  EXPECT_TRUE(gateOpen());
}

TEST_F(Flight, ASecondItemPushesTheFirstToPlaceOneAndPressesWaitForTheFlight) {
  take(8);
  stage().pointerMove(500, 200);
  ads().subtakeInv(30);
  // A press on the carried slot during the flight reaches nothing.
  pressSlot(8);
  // Ends the ignored press, so no held pointer is carried into the rest of the test.
  releaseAt(slotCentre(8).x, slotCentre(8).y);
  EXPECT_FALSE(ads().coomonboo);
  EXPECT_TRUE(slot(8)->visible);
  wait(1400);
  EXPECT_EQ(bar(), (std::vector<int>{30, 8}));
  EXPECT_DOUBLE_EQ(slot(30)->y, anchor(0)->y);
  EXPECT_DOUBLE_EQ(slot(8)->y, anchor(1)->y);
  EXPECT_DOUBLE_EQ(slot(8)->x, anchor(1)->x);
}

TEST_F(Flight, AnItemTakenAgainMovesToTheFrontInsteadOfDoubling) {
  takeAll({4, 5});
  // The bar lists the newest item first, so it held 5, 4 before this; the second take moves 4 to
  // the front and leaves a single entry for it.
  take(4);
  EXPECT_EQ(bar(), (std::vector<int>{4, 5}));
}

TEST_F(Flight, GoesToPlaceZeroWhileTheBarIsScrolled) {
  // One step up moves the content to a smaller y, which puts place 0 above the window. The new
  // item still goes there, and the bar doesn't scroll back to show it.
  run("press pannals.Up_Arr\nwait 600\nrelease 500 300\n");
  const double scrolled = content()->y;
  ASSERT_LT(scrolled, layout::kContentY);
  take(26);
  EXPECT_EQ(bar(), std::vector<int>{26});
  EXPECT_DOUBLE_EQ(content()->y, scrolled);
  EXPECT_DOUBLE_EQ(slot(26)->y, anchor(0)->y);
}

using Removal = Bar;

TEST_F(Removal, ANamedRemovalParksTheSlotAndLaterItemsMoveBackOnePlace) {
  takeAll({1, 32, 15, 21});
  ASSERT_EQ(bar(), (std::vector<int>{21, 15, 32, 1}));
  ads().dollfun();
  // Item 15 was at place 1, so 32 moves from place 2 to 1 and item 1 from 3 to 2, while 21 stays
  // at place 0.
  EXPECT_EQ(bar(), (std::vector<int>{21, 32, 1}));
  EXPECT_DOUBLE_EQ(slot(15)->x, inventory::kParkRemovedX);
  wait(500);
  EXPECT_DOUBLE_EQ(slot(21)->y, anchor(0)->y);
  EXPECT_DOUBLE_EQ(slot(32)->y, anchor(1)->y);
  EXPECT_DOUBLE_EQ(slot(1)->y, anchor(2)->y);

  // A slot that has already left is only parked again.
  slot(15)->x = 0;
  ads().dollfun();
  EXPECT_EQ(bar(), (std::vector<int>{21, 32, 1}));
  EXPECT_DOUBLE_EQ(slot(15)->x, inventory::kParkRemovedX);
}

TEST_F(Removal, EachOperationTakesItsOwnSlotWhenItsConditionsHold) {
  using game::MyVar;
  // The rows marked false meet just one of an operation's two conditions, which shows that neither
  // is enough alone.
  struct Case {
    const char* what;
    void (game::Ads::*op)();
    int item;
    std::function<void()> prepare;
    bool leaves;
  };
  const Case cases[] = {
      {"obj33TakeFun", &game::Ads::obj33TakeFun, 33, [] {}, true},
      {"obj20TakeFun", &game::Ads::obj20TakeFun, 20, [] {}, true},
      {"mummyfun", &game::Ads::mummyfun, 32, [] {}, true},
      {"dollfun", &game::Ads::dollfun, 15, [] {}, true},
      {"paperfun", &game::Ads::paperfun, 29, [] {}, true},
      {"magnetfun", &game::Ads::magnetfun, 21, [] {}, true},
      {"jarfun", &game::Ads::jarfun, 1, [] {}, true},
      {"mugfun, coin only", &game::Ads::mugfun, 34, [] { MyVar.coin4_taken = true; }, false},
      {"mugfun, lock only", &game::Ads::mugfun, 34, [] { MyVar.arrowdone = true; }, false},
      {"mugfun, both", &game::Ads::mugfun, 34, [] { MyVar.coin4_taken = MyVar.arrowdone = true; }, true},
      {"ganfun, piece only", &game::Ads::ganfun, 27, [] { MyVar.biscut4 = 1; }, false},
      {"ganfun, lock only", &game::Ads::ganfun, 27, [] { MyVar.symboldone = true; }, false},
      {"ganfun, both", &game::Ads::ganfun, 27, [] { MyVar.symboldone = true, MyVar.biscut4 = 1; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Flags set by one row must not reach the next: a coin left over from "coin only" would
    // complete the pair in "lock only" and remove the mug.
    MyVar.reset_fun();
    ads().array.clear();
    // Item 42 is taken last, so it sits in front and must survive each operation, which shows that
    // only the named slot leaves.
    takeAll({c.item, 42});
    c.prepare();
    (ads().*c.op)();
    EXPECT_EQ(bar(), c.leaves ? std::vector<int>{42} : (std::vector<int>{42, c.item}));
  }
}

}  // namespace
