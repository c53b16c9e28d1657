// What a fired rule does with the dragged item, by kind: a kept tool hides until its door hands it
// back (and leaves after its third door), a consumed item leaves the bar at the drop, a piece is
// placed while its stack flies back; and the release guard after a rule and after a miss.
#include <gtest/gtest.h>

#include "test_use_fixture.h"

namespace {

using game::Ads;
using game::MyVar;
using usetest::Use;
using UseKinds = Use;

bool releaseArmed(Use& t) {
  return t.stage().has(pf::EventType::Release, &t.ads(), &Ads::hitfunscheck);
}

TEST_F(UseKinds, AKeptToolHidesWhileItsDoorOpensAndReturnsUntilItsThirdDoor) {
  carry(42);
  carry(20);
  const std::pair<const char*, bool game::MyVarStore::*> doors[] = {{"f11", &game::MyVarStore::hammer1_hit},
                                                                    {"f32", &game::MyVarStore::hammer3_hit},
                                                                    {"f19", &game::MyVarStore::hammer2_hit}};
  for (size_t i = 0; i < 3; ++i) {
    auto [scene, flag] = doors[i];
    SCOPED_TRACE(scene);
    enter(scene);
    drop(20, "door.hit");
    // The drop: the door plays, input and the latch are held, the tool is hidden where it was let go.
    EXPECT_EQ(door()->currentFrame(), 2);
    EXPECT_TRUE(door()->isPlaying());
    EXPECT_FALSE(gateOpen());
    EXPECT_TRUE(ads().coomonboo);
    EXPECT_FALSE(dragging());
    EXPECT_FALSE(releaseArmed(*this));
    EXPECT_TRUE(stage().pointerShown());
    EXPECT_EQ(proxy()->alpha, 0);
    EXPECT_GT(proxy()->x, 0);
    EXPECT_LT(proxy()->x, 960);
    EXPECT_FALSE(slot(20)->visible);
    EXPECT_FALSE(MyVar.*flag);  // the door writes it when its opening has played

    pressSlot(42);  // the gate is closed: nothing starts
    EXPECT_FALSE(dragging());
    playOut(door());
    EXPECT_EQ(door()->currentLabel(), "a3");
    EXPECT_TRUE(MyVar.*flag);
    wait(400);
    EXPECT_TRUE(gateOpen());
    EXPECT_FALSE(ads().coomonboo);
    if (i < 2) {
      EXPECT_TRUE(slot(20)->visible);
      EXPECT_EQ(bar(), (std::vector<int>{20, 42}));
    } else {
      EXPECT_EQ(bar(), std::vector<int>{42});
      EXPECT_DOUBLE_EQ(slot(20)->x, inventory::kParkRemovedX);
    }
  }
}

TEST_F(UseKinds, AConsumedItemLeavesTheBarAtTheDropAndItsTargetStarts) {
  carry(42);
  carry(28);
  enter("f36");
  drop(28, "door.hit");
  EXPECT_TRUE(MyVar.shavel_hit);
  EXPECT_EQ(door()->currentFrame(), 2);
  EXPECT_TRUE(door()->isPlaying());
  EXPECT_EQ(bar(), std::vector<int>{42});
  EXPECT_DOUBLE_EQ(slot(28)->x, inventory::kParkConsumedX);
  EXPECT_DOUBLE_EQ(proxy()->x, inventory::kProxyParkX);
  EXPECT_FALSE(dragging());
  EXPECT_FALSE(releaseArmed(*this));
  EXPECT_FALSE(ads().coomonboo);
  EXPECT_TRUE(stage().pointerShown());
  EXPECT_FALSE(gateOpen());  // closed by the door's own first moving frame
  playOut(door());
  EXPECT_EQ(door()->currentLabel(), "a3");
  EXPECT_TRUE(gateOpen());
  EXPECT_TRUE(node("door.kombu_2")->visible);
}

TEST_F(UseKinds, APlacedPieceStartsItsSocketWhileTheLighterStackFliesBack) {
  carry(38, 2);
  enter("f14");
  drop(38, "door.hit");
  EXPECT_TRUE(MyVar.knife1_hit);
  EXPECT_EQ(clip("door.d1")->currentFrame(), 2);
  EXPECT_TRUE(clip("door.d1")->isPlaying());
  EXPECT_EQ(clip("door.d2")->currentFrame(), 1);
  EXPECT_EQ(MyVar.KnifeCount, 1);
  EXPECT_EQ(badge(38), "1");
  EXPECT_EQ(proxy()->alpha, 0);
  EXPECT_FALSE(dragging());
  EXPECT_FALSE(releaseArmed(*this));
  EXPECT_FALSE(ads().coomonboo);
  EXPECT_FALSE(gateOpen());
  EXPECT_EQ(bar(), std::vector<int>{38});
  wait(300);
  EXPECT_TRUE(gateOpen());
  EXPECT_FALSE(ads().abcdefgh);
  EXPECT_TRUE(slot(38)->visible);
  EXPECT_DOUBLE_EQ(proxy()->x, inventory::kProxyParkX);
  EXPECT_EQ(clip("door.d1")->currentLabel(), "a3");
  EXPECT_EQ(door()->currentFrame(), 1);  // two sockets still empty

  // The second knife goes to the next socket while the first one rests.
  drop(38, "door.hit");
  EXPECT_TRUE(MyVar.knife2_hit);
  EXPECT_EQ(clip("door.d2")->currentFrame(), 2);
  EXPECT_EQ(bar(), std::vector<int>{});  // the last piece carried: the stack leaves at the drop
  EXPECT_DOUBLE_EQ(slot(38)->x, inventory::kParkRemovedX);
}

// A second drop is ignored for 300 ms after a rule fired and 100 ms after a miss: the item stays on
// the pointer and the next release resolves it. The coin box does not block input, so the second
// press can come at once.
struct Guard : Use, ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(Guard, TheNextReleaseIsIgnoredUntilTheSettleDelayIsOver) {
  auto [first, guardMs] = GetParam();
  MyVar.click4 = true;
  enter("f16");
  carry(17);
  carry(16);
  alignToFrame();
  drop(16, first);  // the coin's place, or the Down arrow (a miss)
  EXPECT_EQ(MyVar.coin1_hit, guardMs == 300);
  wait(40);
  lift(17, "door.hit");
  wait(guardMs - 50);
  pf::Point p = stage().pointer();
  releaseAt(p.x, p.y);  // inside the guard: nothing
  EXPECT_TRUE(dragging());
  EXPECT_TRUE(releaseArmed(*this));
  EXPECT_FALSE(MyVar.coin2_hit);
  wait(10);
  releaseAt(p.x, p.y);
  EXPECT_FALSE(dragging());
  EXPECT_TRUE(MyVar.coin2_hit);
  EXPECT_TRUE(node("door.d2")->visible);
}

INSTANTIATE_TEST_SUITE_P(AfterAUseOrAMiss, Guard,
                         ::testing::Values(std::pair{"door.hit", 300}, std::pair{"Down_btn", 100}),
                         [](const auto& info) { return info.param.second == 300 ? "use" : "miss"; });

TEST_F(UseKinds, TheLadderStandsInF5AndItsHotspotLeadsOnAtOnce) {
  enter("f5");
  carry(30);
  drop(30, "hit");
  EXPECT_TRUE(MyVar.lader_hit);
  EXPECT_TRUE(node("lader")->visible);
  EXPECT_EQ(bar(), std::vector<int>{});
  EXPECT_EQ(ads().currentLabel(), "f5");
  wait(300);
  run("tap mv21\nwait 300\nexpect label f29\n");
}

TEST_F(UseKinds, TheKeyOnTheExitDoorEndsTheGame) {
  enter("f26");
  carry(35);
  drop(35, "door.hit");
  EXPECT_EQ(bar(), std::vector<int>{});
  EXPECT_FALSE(gateOpen());
  EXPECT_TRUE(ads().gameStatus);
  run("until label finalpages 5000\n");
}

}  // namespace
