// A group whose last place is filled opens its prop: 300 ms after the drop for one-off pieces
// (the settle delay), 100 ms after it for counted sets (the set's completion); a scene left before
// its settle delay ends completes at the next drop there.
#include <gtest/gtest.h>

#include "test_use_fixture.h"

namespace {

using game::MyVar;
using V = game::MyVarStore;
using usetest::Use;

struct Last {
  const char* scene;
  std::vector<bool V::*> before;  // flags set before the scene is entered
  int item;                       // the piece that fills the last place
  int count;                      // pieces carried of a counted stack
  bool V::*group;
  const char* holder;  // the prop that starts
  int delayMs;
};

std::ostream& operator<<(std::ostream& o, const Last& l) {
  return o << l.scene;
}

struct Groups : Use, ::testing::WithParamInterface<Last> {};

TEST_P(Groups, TheLastPlaceFilledStartsTheHolderAfterItsDelay) {
  const Last& g = GetParam();
  for (auto f : g.before) MyVar.*f = true;
  enter(g.scene);
  carry(g.item, g.count);
  pf::Clip* holder = clip(g.holder);
  ASSERT_NE(holder, nullptr);
  const int restFrame = holder->currentFrame();
  alignToFrame();
  drop(g.item, "door.hit");
  wait(g.delayMs - 1);
  EXPECT_FALSE(MyVar.*g.group);
  EXPECT_EQ(holder->currentFrame(), restFrame);
  EXPECT_FALSE(holder->isPlaying());
  wait(1);
  EXPECT_TRUE(MyVar.*g.group);
  // Started: playing on (the gem door may already stand on its puzzle, frame 3).
  EXPECT_TRUE(holder->isPlaying() || holder->currentFrame() > restFrame);
}

const Last kLast[] = {
    {"f13", {&V::shape1_hit, &V::shape2_hit, &V::shape3_hit}, 14, 1, &V::shape_hit, "door", 300},
    {"f16", {&V::click4, &V::coin1_hit, &V::coin2_hit, &V::coin4_hit}, 18, 1, &V::coin_hit, "door", 300},
    {"f21", {&V::devil2_hit, &V::devil3_hit, &V::devil4_hit}, 7, 1, &V::devil_hit, "door", 300},
    {"f23", {&V::girl_hit}, 6, 1, &V::hhh, "door", 300},
    {"f25", {&V::animal1_hit, &V::animal3_hit}, 3, 1, &V::animal_hit, "door", 300},
    {"f12", {&V::click21, &V::blue_hit, &V::pink_hit, &V::green_hit}, 26, 1, &V::diamond_hit, "door", 300},
    {"f14", {&V::knife1_hit, &V::knife2_hit}, 38, 1, &V::knife_hit, "door", 100},
    {"f15", {&V::click3, &V::lion1_hit, &V::lion3_hit}, 37, 1, &V::lion_hit, "door", 100},
    {"f24", {&V::stick1_hit, &V::stick2_hit, &V::stick4_hit}, 41, 1, &V::stick_hit, "door", 100},
    {"f29", {&V::click8, &V::kombu1_hit}, 40, 1, &V::kombu_hit, "door", 100},
    {"f9", {&V::crowbar1_hit, &V::biscut1_hit, &V::biscut2_hit, &V::biscut4_hit}, 39, 1, &V::biscut_hit, "ss", 100},
};

INSTANTIATE_TEST_SUITE_P(Last, Groups, ::testing::ValuesIn(kLast),
                         [](const auto& info) { return std::string(info.param.scene); });

using GroupEdges = Use;

TEST_F(GroupEdges, TheBiscuitTrayKeepsItsFourBiscuitsWhileTheSecondPropRevealsTheMual) {
  for (auto f : {&V::crowbar1_hit, &V::biscut1_hit, &V::biscut2_hit, &V::biscut3_hit}) MyVar.*f = true;
  enter("f9");
  carry(39);
  drop(39, "door.hit");
  wait(100);
  EXPECT_TRUE(MyVar.biscut_hit);
  EXPECT_EQ(door()->currentLabel(), "a3");
  EXPECT_FALSE(door()->isPlaying());
  for (const char* b : {"door.b1", "door.b2", "door.b3", "door.b4"}) EXPECT_TRUE(node(b)->visible) << b;
  playOut(clip("ss"));
  EXPECT_EQ(clip("ss")->currentLabel(), "a3");
  EXPECT_TRUE(node("ss.mual")->visible);
}

TEST_F(GroupEdges, TheThirdLordMovesNothingAndTheStackLeavesTheBar) {
  MyVar.lord1_hit = MyVar.lord2_hit = true;
  carry(29);
  carry(36);
  openPage(29);
  drop(36, "panel.door");
  EXPECT_TRUE(MyVar.lord3_hit);
  EXPECT_EQ(bar(), std::vector<int>{29});
  wait(400);
  EXPECT_EQ(clip("panel.door")->currentFrame(), 1);
  EXPECT_EQ(clip("panel.door.d3")->currentLabel(), "a3");
  EXPECT_TRUE(gateOpen());
}

// The coin box blocks no input, so the player can leave before the settle delay is over: leaving
// runs the settle at once, so the group completes as the scene is left (with the last coin there may
// be no drop left to complete it later), and the next visit shows the box opened.
TEST_F(GroupEdges, AGroupLeftBeforeItsSettleDelayCompletesAsTheSceneIsLeft) {
  for (auto f : {&V::click4, &V::coin1_hit, &V::coin2_hit, &V::coin3_hit}) MyVar.*f = true;
  enter("f16");
  carry(19);
  drop(19, "door.hit");
  EXPECT_TRUE(MyVar.coin4_hit);
  EXPECT_TRUE(gateOpen());
  run("tap Down_btn\n");
  EXPECT_TRUE(MyVar.coin_hit);
  EXPECT_FALSE(ads().abcdefgh);
  run("wait 250\nexpect label f2\nwait 400\n");

  enter("f16");
  ASSERT_NE(door(), nullptr);
  EXPECT_EQ(door()->currentLabel(), "a3");
  EXPECT_FALSE(door()->isPlaying());
}

}  // namespace
