// The examine panel: a press on an examined item opens its page, the close button puts it away, and
// while a page is open other items can only be dragged and fly back.
#include <gtest/gtest.h>

#include "test_inventory_fixture.h"

namespace {

using invtest::Bar;
using Examine = Bar;

TEST_F(Examine, EachExaminedItemOpensItsOwnPageAndTheButtonClosesIt) {
  const std::pair<int, int> pages[] = {{32, 2}, {34, 3}, {15, 4}, {27, 5}, {29, 6}, {21, 7}, {1, 8}};
  auto* dimmer = ads().child("WhiteTween");
  for (auto [item, page] : pages) {
    SCOPED_TRACE(item);
    take(item);  // at place 0, in view
    pressSlot(item);
    EXPECT_EQ(panel()->currentFrame(), page);
    EXPECT_DOUBLE_EQ(panel()->x, layout::kPanelOpenX);
    EXPECT_DOUBLE_EQ(panel()->y, layout::kPanelOpenY);
    EXPECT_TRUE(dimmer->visible);
    EXPECT_TRUE(ads().DragClip);
    EXPECT_FALSE(ads().coomonboo);
    EXPECT_TRUE(slot(item)->visible);
    EXPECT_FALSE(dragging());
    EXPECT_TRUE(stage().pointerShown());
    releaseAt(slotCentre(item).x, slotCentre(item).y);

    run("tap panel.btn\n");
    EXPECT_EQ(panel()->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(panel()->x, layout::kPanelClosedX);
    EXPECT_DOUBLE_EQ(panel()->y, layout::kPanelClosedY);
    EXPECT_FALSE(dimmer->visible);
    EXPECT_FALSE(ads().DragClip);
  }
}

TEST_F(Examine, ItsOwnItemKeepsThePageAndAnotherItemIsDraggedAndFliesBack) {
  takeAll({32, 34, 8});
  pressSlot(32);
  releaseAt(slotCentre(32).x, slotCentre(32).y);
  ASSERT_EQ(panel()->currentFrame(), 2);

  pressSlot(32);  // the same page: it stays as it is
  EXPECT_EQ(panel()->currentFrame(), 2);
  EXPECT_FALSE(dragging());
  releaseAt(slotCentre(32).x, slotCentre(32).y);

  for (int other : {34, 8}) {  // another examined item, and an ordinary one
    SCOPED_TRACE(other);
    wait(200);
    pressSlot(other);
    EXPECT_TRUE(dragging());
    EXPECT_FALSE(slot(other)->visible);
    releaseAt(600, 250);
    wait(400);
    EXPECT_TRUE(slot(other)->visible);
    EXPECT_DOUBLE_EQ(proxy()->x, inventory::kProxyParkX);
    EXPECT_EQ(panel()->currentFrame(), 2);
    EXPECT_TRUE(ads().DragClip);
  }
}

TEST_F(Examine, ThePageDoesNotCatchPressesMeantForTheBar) {
  take(29);
  pressSlot(29);
  releaseAt(slotCentre(29).x, slotCentre(29).y);
  ASSERT_TRUE(ads().child("WhiteTween")->visible);
  EXPECT_EQ(stage().hitTarget(slotCentre(29)), slot(29));
}

}  // namespace
