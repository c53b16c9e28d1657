// The bar's scroll arrows: Up acts on a press, Down only on a tap, each step of five places blocks
// input while it runs, and the limits are tested before a step.
#include <gtest/gtest.h>

#include "test_inventory_fixture.h"

namespace {

using invtest::Bar;
using Scroll = Bar;

TEST_F(Scroll, UpOnPressDownOnTapWithinTheLimits) {
  const double start = layout::kContentY;
  ASSERT_DOUBLE_EQ(content()->y, start);
  struct Step {
    const char* script;
    double y;  // content.y once the step is over
  };
  const Step steps[] = {
      {"tap pannals.Down_Arr\n", start},        // already at the top
      {"press pannals.Up_Arr\n", start - 347},  // on the press, no release needed
      {"release 500 300\n", start - 347},
      {"press pannals.Down_Arr\nrelease 500 300\n", start - 347},  // released elsewhere: no tap
      {"tap pannals.Down_Arr\n", start},
      {"tap pannals.Up_Arr\n", start - 347},
      {"tap pannals.Up_Arr\n", start - 2 * 347},
      {"tap pannals.Up_Arr\n", start - 3 * 347},
      {"tap pannals.Up_Arr\n", start - 4 * 347},  // taken above -1300, ends below it
      {"tap pannals.Up_Arr\n", start - 4 * 347},  // no further step
      {"tap pannals.Down_Arr\n", start - 3 * 347},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.script);
    run(s.script);
    wait(600);
    EXPECT_DOUBLE_EQ(content()->y, s.y);
    EXPECT_TRUE(gateOpen());
  }
}

TEST_F(Scroll, AStepBlocksInputForHalfASecond) {
  alignToFrame();
  run("tap pannals.Up_Arr\n");
  EXPECT_FALSE(gateOpen());
  wait(250);
  run("tap pannals.Up_Arr\n");  // reaches nothing while the gate is closed
  EXPECT_GT(content()->y, layout::kContentY - 347);
  wait(250);
  EXPECT_TRUE(gateOpen());
  wait(600);
  EXPECT_DOUBLE_EQ(content()->y, layout::kContentY - 347);
}

}  // namespace

namespace {

using invtest::Bar;

TEST_F(Bar, SlotsOutsideTheWindowAreNeitherSeenNorPressedUntilScrolledIn) {
  takeAll({1, 2, 3, 4, 5, 6});  // six items: the oldest sits at place 5, below the window
  pf::Point below = slot(1)->localToGlobal(slot(1)->extent.centre());
  EXPECT_NE(stage().hitTarget(below), slot(1));
  EXPECT_TRUE(slot(1)->stageBounds().empty());
  run("tap pannals.Up_Arr\nwait 600\n");
  EXPECT_EQ(stage().hitTarget(slotCentre(1)), slot(1));
  EXPECT_TRUE(slot(6)->stageBounds().empty());
}

}  // namespace
