// The examine panel's pages hold their own props: built from the flags each time a page opens,
// discarded when it closes, and their pickups take the examined item out of the bar once its work is
// done (the mug and the gan only when their lock is solved too).
#include <algorithm>

#include "props/prop_row.h"
#include "puzzles/panel_pages.h"
#include "test_inventory_fixture.h"

namespace {

using S = game::MyVarStore;

struct PanelPages : invtest::Bar {
  void open(int item) {
    pressSlot(item);
    releaseAt(slotCentre(item).x, slotCentre(item).y);
  }
  void close() { run("tap panel.btn\n"); }
  pf::Clip* pageProp(std::string_view instance) { return panel()->childAs<pf::Clip>(std::string(instance)); }
  bool inBar(int item) {
    auto b = bar();
    return std::find(b.begin(), b.end(), item) != b.end();
  }
};

TEST_F(PanelPages, EveryPageHoldsItsPropCentredAndOnlyWhileItIsOpen) {
  for (const auto& page : puzzles::pageRows()) {
    SCOPED_TRACE(page.kind);
    take(page.item);
    open(page.item);
    ASSERT_EQ(panel()->currentFrame(), page.frame);
    auto* prop = pageProp(page.instance);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->kindName(), page.kind);
    EXPECT_DOUBLE_EQ(prop->x, layout::kPagePropX);
    EXPECT_DOUBLE_EQ(prop->y, layout::kPagePropY);
    // The page's prop lies inside the page, clear of the close button.
    pf::Rect page_box = panel()->stageBounds(), box = prop->stageBounds();
    EXPECT_TRUE(page_box.contains({box.x, box.y}) && page_box.contains({box.right() - 1, box.bottom() - 1}));
    EXPECT_FALSE(box.intersects(panel()->child("btn")->stageBounds()));
    EXPECT_EQ(panel()->children().size(), 3u) << "one prop per page, besides the glow and the close button";
    close();
    EXPECT_EQ(pageProp(page.instance), nullptr);
  }
}

// A container opened on its page and its content left: the next opening builds it afresh, resting open
// with the content ready and without blocking input; once taken, the examined item leaves the bar.
TEST_F(PanelPages, APageIsBuiltAgainFromTheFlagsAndItsPickupTakesTheItemOut) {
  struct Case {
    int item;
    const char* instance;
    std::vector<props::Flag> preset;  // what other item use has done on the page
    const char* cover;                // "" = opened by an item, not a tap
    const char* content;
    bool piece;  // taken on a press
    bool leaves;
  };
  const Case cases[] = {
      {1, "box", {}, "click_20", "coin3", false, true},                    // pot: jarfun
      {15, "box", {}, "click_17", "biscut_3", true, true},                 // doll: dollfun
      {21, "door", {&S::thread_hit}, "click_19", "magnet1", false, true},  // magnet: magnetfun
      {32, "door", {&S::crowbar3_hit}, "", "animal2", false, true},        // mummy: mummyfun
      {34, "box", {}, "click_16", "coin4", false, false},                  // mug: the arrow lock still shut
      {27, "box", {}, "click_18", "biscut_4", true, false},                // gan: the symbol lock still shut
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    for (auto f : c.preset) game::MyVar.*f = true;
    take(c.item);
    open(c.item);
    std::string at = std::string("panel.") + c.instance + ".";
    if (*c.cover) {
      EXPECT_EQ(pageProp(c.instance)->child(c.content), nullptr);
      run("tap " + at + c.cover + "\n");
      wait(1000);
    }
    ASSERT_NE(pageProp(c.instance)->child(c.content), nullptr);
    close();

    open(c.item);
    auto* prop = pageProp(c.instance);
    EXPECT_EQ(prop->frameLabel(), "a3");
    EXPECT_FALSE(prop->isPlaying());
    EXPECT_TRUE(gateOpen());
    pf::Node* content = prop->child(c.content);
    ASSERT_TRUE(content && content->visible && content->buttonMode);
    if (c.piece) {
      run("press " + at + c.content + "\n");
      releaseAt(stage().pointer().x, stage().pointer().y);
    } else {
      run("tap " + at + c.content + "\n");
    }
    wait(1400);
    EXPECT_EQ(inBar(c.item), !c.leaves);
    EXPECT_NE(panel()->currentFrame(), 1) << "the page stays open until closed";
    close();
  }
}

// The mug and the gan serve their page and a lock: they leave the bar at whichever of the two comes last.
struct Twice {
  int item;
  const char* cover;
  const char* content;
  bool piece;
  const char* toLock;  // from "main" to the lock's close-up, its cover opened
  std::vector<int> faces;
  props::Flag solved;
  bool contentFirst;
};

const char* const kToArrow =
    "tap Right_btn\nwait 300\ntap Right_btn\nwait 300\ntap Right_btn\nwait 300\ntap Right_btn\nwait 300\n"
    "tap Right_btn\nwait 300\ntap Right_btn\nwait 300\nexpect label f6\ntap mv25\nwait 300\nexpect label f33\n"
    "tap door.click_10\n";
const char* const kToSymbol =
    "tap Right_btn\nwait 300\ntap Right_btn\nwait 300\ntap Right_btn\nwait 300\ntap Right_btn\nwait 300\n"
    "tap Right_btn\nwait 300\ntap Right_btn\nwait 300\ntap Right_btn\nwait 300\nexpect label f7\ntap mv27\n"
    "wait 300\nexpect label f35\ntap door.click_12\nwait 500\n";

struct TwiceUsed : PanelPages, ::testing::WithParamInterface<Twice> {};

TEST_P(TwiceUsed, LeavesOnlyWhenItsContentIsTakenAndItsLockSolved) {
  const Twice& c = GetParam();
  take(c.item);
  open(c.item);
  std::string at = std::string("panel.box.") + c.content;
  auto takeContent = [&] {
    run((c.piece ? "press " : "tap ") + at + "\n");
    if (c.piece) releaseAt(stage().pointer().x, stage().pointer().y);
    wait(1400);
  };
  run(std::string("tap panel.box.") + c.cover + "\n");  // opening it is the lock's clue
  wait(1000);
  if (c.contentFirst) takeContent();
  close();
  EXPECT_TRUE(inBar(c.item));

  run(c.toLock);
  std::string taps;
  for (size_t i = 0; i < c.faces.size(); ++i)
    for (int t = 1; t < c.faces[i]; ++t) taps += "tap door.d" + std::to_string(i + 1) + "\n";
  run(taps + "wait 1000\n");
  EXPECT_TRUE(game::MyVar.*c.solved);
  EXPECT_EQ(inBar(c.item), !c.contentFirst);
  if (!c.contentFirst) {
    open(c.item);
    takeContent();
    EXPECT_FALSE(inBar(c.item));
  }
}

INSTANTIATE_TEST_SUITE_P(
    MugAndGan, TwiceUsed,
    ::testing::Values(Twice{34, "click_16", "coin4", false, kToArrow, {6, 5, 7, 2}, &S::arrowdone, true},
                      Twice{34, "click_16", "coin4", false, kToArrow, {6, 5, 7, 2}, &S::arrowdone, false},
                      Twice{27, "click_18", "biscut_4", true, kToSymbol, {3, 1, 4, 2}, &S::symboldone, true},
                      Twice{27, "click_18", "biscut_4", true, kToSymbol, {3, 1, 4, 2}, &S::symboldone, false}));

}  // namespace
