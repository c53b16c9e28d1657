// Counted stacks picked up and placed by input: the short flight of a further piece, places taken
// in their numbered order whichever piece came first, and a stack that empties leaving the bar and
// coming back with the full flight.
#include <gtest/gtest.h>

#include "shell/layout.h"
#include "test_use_fixture.h"

namespace {

using game::MyVar;
using V = game::MyVarStore;
using usetest::Use;

struct TwoPieces {
  const char* what;
  int item;
  const char* firstScene;
  const char* first;  // path of the first piece in its scene
  const char* secondScene;
  const char* second;
  std::vector<bool V::*> flags;  // what lays the second piece open
};

std::ostream& operator<<(std::ostream& o, const TwoPieces& t) {
  return o << t.what;
}

struct ShortFlight : Use, ::testing::WithParamInterface<TwoPieces> {};

TEST_P(ShortFlight, AFurtherPieceGrowsShrinksAndVanishesThenTheBadgeCountsUp) {
  const TwoPieces& t = GetParam();
  for (auto f : t.flags) MyVar.*f = true;
  enter(t.firstScene);
  pick(t.first, 1400);  // the flight and the reflow
  ASSERT_EQ(bar(), std::vector<int>{t.item});
  EXPECT_EQ(badge(t.item), "1");
  const double slotY = slot(t.item)->y;

  enter(t.secondScene);
  pf::Point at = node(t.second)->stageBounds().centre();
  alignToFrame();
  pick(t.second, 0);
  EXPECT_FALSE(node(t.second)->visible);
  EXPECT_FALSE(gateOpen());
  EXPECT_EQ(proxy()->currentFrame(), t.item);
  EXPECT_EQ(proxy()->alpha, 1);
  EXPECT_NEAR(proxy()->x, at.x, 1);
  EXPECT_NEAR(proxy()->y, at.y, 1);
  EXPECT_EQ(badge(t.item), "1");  // not yet

  wait(500);
  EXPECT_NEAR(proxy()->x, layout::kShortFlightX, 0.01);
  EXPECT_NEAR(proxy()->y, layout::kShortFlightY, 0.01);
  EXPECT_NEAR(proxy()->scaleX, 3, 0.01);
  EXPECT_NEAR(proxy()->scaleY, 3, 0.01);
  EXPECT_FALSE(gateOpen());
  EXPECT_EQ(badge(t.item), "1");

  wait(200);
  EXPECT_NEAR(proxy()->scaleX, 1, 0.01);
  EXPECT_DOUBLE_EQ(proxy()->x, inventory::kProxyParkFlightX);
  EXPECT_EQ(badge(t.item), "2");
  EXPECT_TRUE(gateOpen());
  // No reflow: the stack stays where it was.
  EXPECT_EQ(bar(), std::vector<int>{t.item});
  EXPECT_DOUBLE_EQ(slot(t.item)->y, slotY);
}

const TwoPieces kTwo[] = {
    {"sticks_lying_in_scenes", 41, "f16", "stick_1", "f28", "stick_2", {}},
    {"lords_inside_props", 36, "f17", "door.lord_1", "f22", "door.lord_2", {&V::magnet_hit}},
    {"kombu_pieces_inside_props", 40, "f32", "door.kombu_1", "f36", "door.kombu_2", {&V::hammer3_hit, &V::shavel_hit}},
};

INSTANTIATE_TEST_SUITE_P(Pickups, ShortFlight, ::testing::ValuesIn(kTwo),
                         [](const auto& info) { return std::string(info.param.what); });

using Counted = Use;

TEST_F(Counted, PlacesFillInTheirOrderAndAStackThatStillHoldsPiecesStays) {
  enter("f35");
  pick("lion_3");
  enter("f23");
  pick("lion_1");
  ASSERT_EQ(MyVar.LionCount, 2);
  MyVar.click3 = true;
  enter("f15");

  lift(37, "door.hit");
  EXPECT_TRUE(slot(37)->visible);
  EXPECT_EQ(badge(37), "1");
  pf::Point p = stage().pointer();
  releaseAt(p.x, p.y);
  // lion_3 came first, yet the first place takes it.
  EXPECT_TRUE(MyVar.lion1_hit);
  EXPECT_FALSE(MyVar.lion3_hit);
  EXPECT_TRUE(node("door.d1")->visible);
  EXPECT_FALSE(node("door.d2")->visible);
  EXPECT_EQ(badge(37), "1");
  wait(400);
  EXPECT_EQ(bar(), std::vector<int>{37});
  EXPECT_TRUE(slot(37)->visible);
  EXPECT_FALSE(MyVar.lion_hit);
}

TEST_F(Counted, AStackOfOnePlacedLeavesTheBarAndTheNextPieceBringsItBackWithTheFullFlight) {
  enter("f22");
  pick("knife_1");
  enter("f14");
  drop(38, "door.hit");
  EXPECT_TRUE(MyVar.knife1_hit);
  EXPECT_EQ(MyVar.KnifeCount, 0);
  EXPECT_EQ(bar(), std::vector<int>{});
  EXPECT_DOUBLE_EQ(slot(38)->x, inventory::kParkRemovedX);
  wait(400);
  EXPECT_DOUBLE_EQ(slot(38)->x, inventory::kParkRemovedX);  // the fly-back's end leaves it parked

  enter("f30");
  alignToFrame();
  pick("knife_2", 0);
  EXPECT_EQ(bar(), std::vector<int>{38});
  EXPECT_EQ(badge(38), "1");
  wait(400);
  EXPECT_NEAR(proxy()->x, layout::kFlightBigX, 0.01);  // the full flight, not the short one
  EXPECT_NEAR(proxy()->scaleX, 3, 0.01);
  wait(400);
  EXPECT_TRUE(gateOpen());
  EXPECT_DOUBLE_EQ(slot(38)->x, anchor(0)->x);
  wait(500);
  EXPECT_DOUBLE_EQ(slot(38)->y, anchor(0)->y);
  EXPECT_TRUE(slot(38)->visible);
}

}  // namespace

namespace {

struct Pick {
  const char* what;
  const char* scene;
  const char* piece;
  int item;   // what the pick-up hands over
  int carry;  // a stack carried already, so that the short flight runs (0: none)
};

std::ostream& operator<<(std::ostream& o, const Pick& p) {
  return o << p.what;
}

struct FlightAfterMiss : usetest::Use, ::testing::WithParamInterface<Pick> {};

// A miss leaves input open while the item flies back, so a pick-up can start at once: its flight
// takes the proxy over, and the fly-back's end (every slot shown again) must still happen.
TEST_P(FlightAfterMiss, APickUpDuringAFlyBackStillBringsTheMissedItemBack) {
  const Pick& c = GetParam();
  enter(c.scene);
  if (c.carry) carry(c.carry);
  carry(42);
  drop(42, "Down_btn");  // a miss
  wait(50);
  EXPECT_TRUE(gateOpen());
  pick(c.piece, 1400);
  EXPECT_TRUE(gateOpen());
  EXPECT_TRUE(slot(42)->visible);
  EXPECT_TRUE(slot(c.item)->visible);
  EXPECT_FALSE(ads().coomonboo);
}

INSTANTIATE_TEST_SUITE_P(Flights, FlightAfterMiss,
                         ::testing::Values(Pick{"full_flight", "f7", "mummy", 32, 0},
                                           Pick{"short_flight", "f16", "stick_1", 41, 41}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
