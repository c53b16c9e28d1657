// Input that meets work still under way (docs/TIMING.md): a press during a miss's fly-back, a kept
// tool's door cut off by a scene change, a second move while one is pending, the key in the exit door
// while a move waits. Each case ends with nothing half-done: the gate open, the latch free, every
// flag of the work that ran written.
#include <gtest/gtest.h>

#include "test_use_fixture.h"
#include "world/navigation.h"

namespace {

using game::MyVar;
using game::MyVarStore;
using usetest::Use;
using Overlaps = Use;

// The kept tools' doors: each scene with its tool and the flag its door writes at the end.
struct KeptDoor {
  const char* scene;
  int tool;
  bool MyVarStore::*flag;
};
const KeptDoor kKeptDoors[] = {
    {"f9", 33, &MyVarStore::crowbar1_hit}, {"f30", 33, &MyVarStore::crowbar2_hit},
    {"f11", 20, &MyVarStore::hammer1_hit}, {"f19", 20, &MyVarStore::hammer2_hit},
    {"f32", 20, &MyVarStore::hammer3_hit},
};

// A miss leaves input open during its fly-back. A kept tool dropped on its door then must not have
// that fly-back's end open the gate under the door: the player could leave with the door half open
// and the latch would never be freed again.
TEST_F(Overlaps, AKeptToolDroppedDuringAMissesFlyBackHoldsInputUntilItsDoorHasOpened) {
  for (const auto& d : kKeptDoors) {
    SCOPED_TRACE(d.scene);
    TearDown();  // a fresh game for each door
    SetUp();
    carry(42);
    carry(d.tool);
    enter(d.scene);
    drop(42, "Down_btn");  // a miss: the thread flies back
    wait(100);
    EXPECT_TRUE(gateOpen());
    drop(d.tool, "door.hit");
    EXPECT_TRUE(slot(42)->visible);  // the fly-back ended before the new press
    EXPECT_TRUE(door()->isPlaying());
    wait(300);  // past the fly-back's own end
    EXPECT_FALSE(gateOpen());
    run("tap Down_btn\n");  // deaf while the door opens
    EXPECT_EQ(ads().currentLabel(), d.scene);
    wait(3000);
    EXPECT_TRUE(MyVar.*d.flag);
    EXPECT_TRUE(gateOpen());
    EXPECT_FALSE(ads().coomonboo);
    EXPECT_TRUE(slot(d.tool)->visible);
    EXPECT_EQ(bar(), (std::vector<int>{d.tool, 42}));
  }
}

// However a scene change comes while a tool's door moves, the door finishes first: its flag is written
// and the tool comes back, so the latch is free in the next scene.
TEST_F(Overlaps, LeavingWhileAToolsDoorMovesRunsTheDoorsEndFirst) {
  for (const auto& d : kKeptDoors) {
    SCOPED_TRACE(d.scene);
    TearDown();  // a fresh game for each door
    SetUp();
    carry(d.tool);
    enter(d.scene);
    drop(d.tool, "door.hit");
    wait(200);
    ASSERT_TRUE(door()->isPlaying());
    world::changeScene(ads(), "main");
    EXPECT_TRUE(MyVar.*d.flag);
    wait(800);
    EXPECT_EQ(ads().currentLabel(), "main");
    EXPECT_TRUE(gateOpen());
    EXPECT_FALSE(ads().coomonboo);
    EXPECT_TRUE(slot(d.tool)->visible);
    pressSlot(d.tool);
    EXPECT_TRUE(dragging());
  }
}

// The mummy page: closing it while the crowbar's door on it moves finishes that door first.
TEST_F(Overlaps, ClosingThePageWhileItsDoorMovesRunsTheDoorsEndFirst) {
  carry(33);
  carry(32);
  openPage(32);
  ASSERT_EQ(panel()->currentFrame(), 2);
  drop(33, "panel.door.hit");
  wait(200);
  ads().btncloserfuns();
  EXPECT_TRUE(MyVar.crowbar3_hit);
  wait(800);
  EXPECT_TRUE(gateOpen());
  EXPECT_FALSE(ads().coomonboo);
  EXPECT_TRUE(slot(33)->visible);
}

// An arrow pressed during a miss's fly-back: the fly-back ends at once, and the gate stays closed
// until the move, so a second tap on the arrow cannot start a second move.
TEST_F(Overlaps, AnArrowDuringAFlyBackMovesOnceAndASecondTapDoesNothing) {
  carry(42);
  drop(42, "Down_btn");  // "main" has no Down exit: a miss
  wait(100);
  run("tap Right_btn\n");
  EXPECT_TRUE(slot(42)->visible);
  EXPECT_FALSE(gateOpen());
  wait(150);  // where the fly-back would have ended and opened the gate
  EXPECT_FALSE(gateOpen());
  stage().pointerDown(920, 270);  // the Right arrow again, by its place
  stage().pointerUp(920, 270);
  wait(600);
  EXPECT_EQ(ads().currentLabel(), "f1");
  EXPECT_TRUE(gateOpen());
  EXPECT_FALSE(ads().coomonboo);
}

// The key dropped while a move is pending would have its exit sequence thrown away by the move: the
// gate holds it off, the key stays in the bar, and the door is there to open after the move back.
TEST_F(Overlaps, TheKeyCannotBeUsedWhileAMoveIsPending) {
  carry(42);
  carry(35);
  enter("f26");
  drop(42, "Left_btn");  // a miss in the close-up
  wait(150);
  run("tap Down_btn\n");
  wait(160);  // the fly-back would have ended 10 ms ago
  pressSlot(35);
  EXPECT_FALSE(dragging());
  wait(500);
  EXPECT_EQ(ads().currentLabel(), "f4");
  EXPECT_EQ(bar(), (std::vector<int>{35, 42}));
  EXPECT_TRUE(ads().gametimeStart);
  EXPECT_TRUE(gateOpen());
}

// A release in the settle delay leaves the item on the pointer until the next release. The press
// before that release must not reach the room: an arrow would carry the item into another scene, a
// piece's pick-up would take the proxy over from under it.
TEST_F(Overlaps, AnItemLeftOnThePointerByTheReleaseGuardHoldsTheRoomOffUntilItIsDropped) {
  for (const char* target : {"Right_btn", "devil4"}) {
    SCOPED_TRACE(target);
    TearDown();
    SetUp();
    carry(42);
    carry(20);
    pf::Point p = node(target)->stageBounds().centre();
    drop(42, "Down_btn");  // a miss: releases are ignored for 100 ms
    wait(50);
    drop(20, "Down_btn");  // within the guard: the hammer stays on the pointer
    EXPECT_TRUE(dragging());
    EXPECT_TRUE(ads().coomonboo);
    stage().pointerDown(p.x, p.y);  // the arrow acts on a press, the pick-up on a tap
    EXPECT_FALSE(ads().movePending);
    wait(100);
    stage().pointerUp(p.x, p.y);  // this release drops the hammer: a miss
    EXPECT_FALSE(dragging());
    wait(1500);
    EXPECT_EQ(ads().currentLabel(), "main");
    EXPECT_FALSE(MyVar.devil4_taken);
    EXPECT_TRUE(gateOpen());
    EXPECT_FALSE(ads().coomonboo);
    EXPECT_EQ(bar(), (std::vector<int>{20, 42}));
    EXPECT_TRUE(slot(20)->visible);
    EXPECT_TRUE(slot(42)->visible);
  }
}

// The proxy makes one journey at a time. A new one taking it over mid-way (a tool's door handing the
// tool back, another pick-up) first lands the old one: a pick-up's bar is re-packed with the new slot
// in its place, a short flight's badge shows the new count.
TEST_F(Overlaps, AJourneyTakenOverMidWayLandsFirst) {
  carry(42);
  stage().pointerMove(600, 300);
  ads().subtakeInv(20);  // the hammer's pick-up flight, 0.8 s
  wait(300);
  ads().allhidefun();  // a fly-back takes the proxy over
  wait(1200);
  EXPECT_EQ(bar(), (std::vector<int>{20, 42}));
  EXPECT_TRUE(slot(20)->visible);
  EXPECT_DOUBLE_EQ(slot(20)->x, anchor(0)->x);
  EXPECT_DOUBLE_EQ(slot(20)->y, anchor(0)->y);
  EXPECT_TRUE(gateOpen());

  carry(41, 1);                // a stick stack, one piece carried
  game::MyVar.StickCount = 2;  // a second piece picked up: its short flight, 0.7 s
  ads().StickStartFun1();
  wait(200);
  ads().subtakeInv(30);  // a pick-up takes the proxy over
  EXPECT_EQ(badge(41), "2");
  wait(1400);
  EXPECT_EQ(badge(41), "2");
  EXPECT_TRUE(gateOpen());
  EXPECT_EQ(bar().front(), 30);
}

}  // namespace
