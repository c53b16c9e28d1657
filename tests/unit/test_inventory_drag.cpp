// The press on a slot, the drag of the proxy and its release: the miss path with its fly-back, the
// press latch, the release guard, counted stacks during a drag, consumption and the kept tools.
#include <gtest/gtest.h>

#include "shell/my_var.h"
#include "test_inventory_fixture.h"

namespace {

using game::MyVar;
using invtest::Bar;
using Drag = Bar;

TEST_F(Drag, APressLiftsTheItemOntoThePointerAndAMissFliesItBack) {
  takeAll({23, 8});
  pf::Point press = slotCentre(8);
  pressSlot(8);
  auto* p = proxy();
  EXPECT_TRUE(ads().coomonboo);
  EXPECT_TRUE(dragging());
  EXPECT_FALSE(slot(8)->visible);
  EXPECT_TRUE(slot(23)->visible);
  EXPECT_FALSE(stage().pointerShown());
  EXPECT_EQ(p->currentFrame(), 8);
  EXPECT_EQ(p->id, 8);
  EXPECT_EQ(p->alpha, 1);
  EXPECT_EQ(ads().valx, static_cast<int>(press.x));
  EXPECT_EQ(ads().valy, static_cast<int>(press.y));

  moveTo(500, 300);
  EXPECT_DOUBLE_EQ(p->x, 500);
  EXPECT_DOUBLE_EQ(p->y, 300);

  alignToFrame();
  releaseAt(520, 310);
  // The miss: the pointer is back, the latch and the gate are free at once, releases settle.
  EXPECT_FALSE(dragging());
  EXPECT_TRUE(stage().pointerShown());
  EXPECT_FALSE(ads().coomonboo);
  EXPECT_TRUE(gateOpen());
  EXPECT_TRUE(ads().abcdefgh);
  EXPECT_FALSE(stage().has(pf::EventType::Release, &ads(), &game::Ads::hitfunscheck));
  EXPECT_FALSE(slot(8)->visible);

  wait(100);
  EXPECT_FALSE(ads().abcdefgh);
  EXPECT_GT(p->x, ads().valx);  // on its way back, still visible
  EXPECT_LT(p->x, 520);
  EXPECT_EQ(p->alpha, 1);
  wait(200);
  EXPECT_DOUBLE_EQ(p->x, inventory::kProxyParkX);
  EXPECT_TRUE(slot(8)->visible);
  EXPECT_EQ(bar(), (std::vector<int>{8, 23}));
}

TEST_F(Drag, ReleasesSoonAfterAMissAreIgnoredAndTheLatchHoldsOffOtherSlots) {
  takeAll({5, 6, 7});
  pressSlot(7);
  releaseAt(500, 300);  // a miss: the guard runs for 100 ms, the gate and the latch are free
  wait(30);
  pressSlot(6);
  ASSERT_TRUE(dragging());
  EXPECT_EQ(proxy()->id, 6);
  wait(30);
  releaseAt(480, 280);  // inside the guard: nothing happens, the item stays on the pointer
  EXPECT_TRUE(dragging());
  EXPECT_TRUE(ads().coomonboo);
  EXPECT_FALSE(stage().pointerShown());
  EXPECT_TRUE(stage().has(pf::EventType::Release, &ads(), &game::Ads::hitfunscheck));

  pressSlot(5);  // the latch: the press on another slot is ignored
  EXPECT_EQ(proxy()->id, 6);
  EXPECT_TRUE(slot(5)->visible);

  wait(100);
  releaseAt(480, 280);  // the guard is over: this release resolves (a miss)
  EXPECT_FALSE(dragging());
  EXPECT_FALSE(ads().coomonboo);
  wait(400);
  for (int n : {5, 6, 7}) EXPECT_TRUE(slot(n)->visible) << n;
  EXPECT_EQ(bar(), (std::vector<int>{7, 6, 5}));
}

TEST_F(Drag, ACountedStackLendsOnePieceForTheDragAndTakesItBackOnAMiss) {
  struct Case {
    int count;
    bool visibleDuringDrag;
  };
  for (const Case c : {Case{1, false}, Case{2, true}, Case{3, true}}) {
    SCOPED_TRACE(c.count);
    MyVar.LionCount = c.count;
    ads().LiontextFun();
    if (ads().array.empty()) take(37);
    auto* badge = slot(37)->childAs<pf::TextField>("gtxt");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text, std::to_string(c.count));

    pressSlot(37);
    EXPECT_TRUE(dragging());
    EXPECT_EQ(MyVar.LionCount, c.count - 1);
    EXPECT_EQ(badge->text, std::to_string(c.count - 1));
    EXPECT_EQ(slot(37)->visible, c.visibleDuringDrag);

    releaseAt(600, 200);
    EXPECT_EQ(MyVar.LionCount, c.count);
    EXPECT_EQ(badge->text, std::to_string(c.count));
    wait(400);
    EXPECT_TRUE(slot(37)->visible);
    EXPECT_EQ(bar(), std::vector<int>{37});
  }
}

TEST_F(Drag, ACountNeverGoesBelowZero) {
  MyVar.KnifeCount = 0;
  ads().KnifeCountFun1();
  EXPECT_EQ(MyVar.KnifeCount, 0);
}

TEST_F(Drag, AConsumedItemLeavesTheBarAndItsReleaseIsNoLongerHeard) {
  takeAll({11, 12, 13});
  pressSlot(12);
  moveTo(700, 250);
  ads().coomonremo();  // as a consuming use does
  EXPECT_TRUE(stage().pointerShown());
  EXPECT_FALSE(dragging());
  EXPECT_FALSE(ads().coomonboo);
  EXPECT_DOUBLE_EQ(proxy()->x, inventory::kProxyParkX);
  EXPECT_DOUBLE_EQ(slot(12)->x, inventory::kParkConsumedX);
  EXPECT_EQ(bar(), (std::vector<int>{13, 11}));
  releaseAt(700, 250);
  EXPECT_FALSE(ads().abcdefgh);  // no resolution ran
  wait(500);
  EXPECT_DOUBLE_EQ(slot(11)->y, anchor(1)->y);
}

TEST_F(Drag, AKeptToolComesBackUntilItsThirdDoorAndThenLeaves) {
  struct Case {
    const char* what;
    int item;
    void (game::Ads::*finish)();
    std::vector<bool game::MyVarStore::*> uses;
  };
  const Case cases[] = {
      {"crowbar",
       33,
       &game::Ads::crowbarfun,
       {&game::MyVarStore::crowbar1_hit, &game::MyVarStore::crowbar2_hit, &game::MyVarStore::crowbar3_hit}},
      {"hammer",
       20,
       &game::Ads::hammerfun,
       {&game::MyVarStore::hammer1_hit, &game::MyVarStore::hammer2_hit, &game::MyVarStore::hammer3_hit}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MyVar.reset_fun();
    ads().array.clear();
    takeAll({c.item, 42});
    for (size_t done = 1; done <= c.uses.size(); ++done) {
      SCOPED_TRACE(done);
      // A use on a door: the drag ends, the proxy is invisible, the latch stays set, the gate closed.
      pressSlot(c.item);
      stage().stopDrag();
      stage().off(pf::EventType::Release, &ads(), &game::Ads::hitfunscheck);
      proxy()->alpha = 0;
      ads().DisabledFunc();
      MyVar.*(c.uses[done - 1]) = true;
      (ads().*c.finish)();
      EXPECT_FALSE(ads().coomonboo);
      wait(400);
      EXPECT_TRUE(gateOpen());
      if (done < c.uses.size()) {
        EXPECT_TRUE(slot(c.item)->visible);
        EXPECT_EQ(bar(), (std::vector<int>{42, c.item}));
      } else {
        EXPECT_EQ(bar(), std::vector<int>{42});
        EXPECT_DOUBLE_EQ(slot(c.item)->x, inventory::kParkRemovedX);
      }
    }
  }
}

}  // namespace
