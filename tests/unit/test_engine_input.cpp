// Stage input: tap versus press-and-release elsewhere, bubbling, the gate, pass-through, handler identity, drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

// Handlers that write what they hear into a log, in the order of the calls. The current target is
// the node whose listener is running, while the target is the node that was hit; a press logs
// both, so bubbling can be read from the log.
struct Recorder {
  std::vector<std::string> log;
  void press(pf::Event& e) { log.push_back("press@" + e.currentTarget->name + " target " + e.target->name); }
  void tap(pf::Event& e) { log.push_back("tap@" + e.currentTarget->name); }
  void release(pf::Event& e) { log.push_back("release@" + e.currentTarget->name); }
  void other(pf::Event&) { log.push_back("other"); }
};

// Builds one small stage for the input tests: a button inside a panel, and an overlay over the
// whole canvas. The panel covers 100 to 500 across and 100 to 400 down, so (120, 120) hits the
// button and (300, 300) hits the panel alone. The raw pointers stay usable because the tree under
// root owns the nodes.
struct InputFixture : ::testing::Test {
  pf::NullServices services;
  pf::Engine engine{services.set()};
  Recorder rec;
  std::shared_ptr<pf::Node> root = std::make_shared<pf::Node>("root");
  pf::Node* panel = nullptr;
  pf::Node* button = nullptr;
  pf::Node* overlay = nullptr;

  void SetUp() override {
    engine.setRoot(root);
    panel = root->addChild(std::make_shared<pf::Shape>("panel", pf::Rect{0, 0, 400, 300}));
    panel->x = 100;
    panel->y = 100;
    button = panel->addChild(std::make_shared<pf::Shape>("button", pf::Rect{0, 0, 50, 50}));
    button->x = 10;
    button->y = 10;  // stage box 110..160
    // Added last, so it lies above the panel and would be hit first if it took input.
    overlay = root->addChild(std::make_shared<pf::Shape>("overlay", pf::Rect{0, 0, 960, 540}));
    overlay->mouseEnabled = false;  // like the fade: never takes input
    overlay->mouseChildren = false;
    for (pf::Node* n : {root.get(), panel, button}) {
      n->on(pf::EventType::Press, &rec, &Recorder::press);
      n->on(pf::EventType::Tap, &rec, &Recorder::tap);
    }
  }
  pf::Stage& st() { return engine.stage(); }
};

TEST_F(InputFixture, PressBubblesFromTheTopmostTargetThroughTheFadeOverlay) {
  st().pointerDown(120, 120);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"press@button target button", "press@panel target button",
                                               "press@root target button"}));
}

TEST_F(InputFixture, TapNeedsPressAndReleaseOnTheSameTarget) {
  struct Case {
    const char* what;
    pf::Point down, up;
    bool tapsButton;
  };
  // The button spans 110 to 160 both ways, so moving from (120, 120) to (150, 150) stays on it and
  // still counts as a tap. (300, 300) is on the panel but off the button.
  for (const Case& c : std::vector<Case>{{"same object", {120, 120}, {150, 150}, true},
                                         {"released on the parent", {120, 120}, {300, 300}, false},
                                         {"pressed elsewhere, released on it", {300, 300}, {120, 120}, false}}) {
    rec.log.clear();
    st().pointerDown(c.down.x, c.down.y);
    st().pointerUp(c.up.x, c.up.y);
    bool tapped = std::find(rec.log.begin(), rec.log.end(), "tap@button") != rec.log.end();
    EXPECT_EQ(tapped, c.tapsButton) << c.what;
  }
}

TEST_F(InputFixture, TheGateOnTheRootSilencesEverythingButTheStageStillHearsReleases) {
  // The listener sits on the stage itself, above the root, so closing the root does not silence
  // it.
  st().on(pf::EventType::Release, &rec, &Recorder::release);
  root->mouseEnabled = false;
  root->mouseChildren = false;
  st().pointerDown(120, 120);
  st().pointerUp(120, 120);
  EXPECT_EQ(rec.log, (std::vector<std::string>{"release@stage"}));
  root->mouseEnabled = root->mouseChildren = true;
  rec.log.clear();
  st().pointerDown(120, 120);
  // With the gate open again, one press is logged by the button, the panel and the root.
  EXPECT_EQ(rec.log.size(), 3u);
}

// Looking past a closed gate finds what a press would reach once it opens, and still honours
// everything else: an object above, a hidden one, a node that reacts as one whole.
TEST_F(InputFixture, LookingPastTheGateFindsWhatAPressWouldReachOnceItOpens) {
  // Both flags are needed to close the gate: one covers the root itself, the other everything
  // below it.
  root->mouseEnabled = false;
  root->mouseChildren = false;
  EXPECT_EQ(st().hitTarget({120, 120}), nullptr);
  EXPECT_EQ(st().hitTargetPast({120, 120}, root.get()), button);
  EXPECT_EQ(st().hitTargetPast({120, 120}, panel), nullptr);  // another node: the gate stays closed
  // The panel now answers for its whole subtree, so the same point gives the panel and no longer
  // the button.
  panel->mouseChildren = false;
  EXPECT_EQ(st().hitTargetPast({120, 120}, root.get()), panel);
  overlay->mouseEnabled = true;  // a cover that takes presses
  EXPECT_EQ(st().hitTargetPast({120, 120}, root.get()), overlay);
  overlay->visible = false;
  // Hiding the panel takes its button out of reach too, and the root has no area of its own to
  // hit, so nothing is left.
  panel->visible = false;
  EXPECT_EQ(st().hitTargetPast({120, 120}, root.get()), nullptr);
  EXPECT_EQ(rec.log, std::vector<std::string>{});  // nothing was pressed
}

TEST_F(InputFixture, ANodeWithChildrenOffReactsAsOneWhole) {
  panel->mouseChildren = false;
  st().pointerDown(120, 120);
  EXPECT_EQ(rec.log.front(), "press@panel target panel");
}

TEST_F(InputFixture, RegisteringTwiceActsOnceAndWithdrawingStopsIt) {
  // A listener is known by its event type, object and method together. Only a repeat of all three
  // is ignored; changing the object or the method adds another listener.
  button->on(pf::EventType::Press, &rec, &Recorder::press);  // already held: no change
  Recorder other;
  button->on(pf::EventType::Press, &other, &Recorder::press);  // another object: a second listener
  button->on(pf::EventType::Press, &rec, &Recorder::other);    // another method: a second listener
  st().pointerDown(120, 120);
  EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "press@button target button"), 1);
  EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "other"), 1);
  EXPECT_EQ(other.log.size(), 1u);

  rec.log.clear();
  // Withdrawing needs the same three parts and leaves the other listeners on the button in place.
  button->off(pf::EventType::Press, &rec, &Recorder::press);
  EXPECT_FALSE(button->has(pf::EventType::Press, &rec, &Recorder::press));
  EXPECT_TRUE(button->has(pf::EventType::Press, &rec, &Recorder::other));
  st().pointerDown(120, 120);
  EXPECT_EQ(std::count(rec.log.begin(), rec.log.end(), "press@button target button"), 0);
}

TEST_F(InputFixture, HiddenObjectsTakeNoPressAndHandOnlyOverPressables) {
  button->visible = false;
  st().pointerDown(120, 120);
  EXPECT_EQ(rec.log.front(), "press@panel target panel");
  button->visible = true;
  button->buttonMode = true;
  // The hand is checked after a pointer move over the button, which has button mode on; the panel
  // at (300, 300) does not, so the hand goes away there.
  st().pointerMove(120, 120);
  EXPECT_TRUE(st().handCursor());
  st().pointerMove(300, 300);
  EXPECT_FALSE(st().handCursor());
}

TEST_F(InputFixture, DragLocksTheOriginToThePointerInTheParentsSpace) {
  st().startDrag(button);
  st().pointerMove(500, 400);
  // The pointer's stage position minus the panel's offset gives the button's position: 500 - 100 =
  // 400 and 400 - 100 = 300. The button's origin jumps to the pointer, and no grab offset is kept.
  EXPECT_DOUBLE_EQ(button->x, 400);  // panel sits at (100, 100)
  EXPECT_DOUBLE_EQ(button->y, 300);
  st().stopDrag();
  st().pointerMove(10, 10);
  EXPECT_DOUBLE_EQ(button->x, 400);
  st().hidePointer();
  EXPECT_FALSE(st().pointerShown());
  st().showPointer();
  EXPECT_TRUE(st().pointerShown());
}

TEST(Geometry, BoundingBoxOverlapInStageCoordinates) {
  struct Case {
    pf::Rect a, b;
    bool overlap;
  };
  // Overlap needs a shared area: boxes that only meet at an edge do not overlap, and neither does
  // a box of zero size lying on the corner of another.
  for (const Case& c : std::vector<Case>{{{0, 0, 10, 10}, {5, 5, 10, 10}, true},
                                         {{0, 0, 10, 10}, {10, 0, 10, 10}, false},  // touching edges
                                         {{0, 0, 10, 10}, {2, 2, 3, 3}, true},      // inside
                                         {{0, 0, 10, 10}, {20, 20, 5, 5}, false},
                                         {{0, 0, 0, 0}, {0, 0, 5, 5}, false}}) {
    // The parent maps x to 100 + 2x, so a box from 0 to 10 lands on 100 to 120 and its touching
    // neighbour starts at exactly 120. Both boxes go through the same mapping, so the expected
    // answers stay as written.
    pf::Node parent;
    parent.x = 100;  // both under a moved and scaled parent
    parent.scaleX = 2;
    auto a = std::make_shared<pf::Shape>("a", c.a);
    auto b = std::make_shared<pf::Shape>("b", c.b);
    parent.addChild(a);
    parent.addChild(b);
    EXPECT_EQ(a->hitTestObject(*b), c.overlap);
  }
  pf::Node p;
  p.x = 50;
  p.scaleX = p.scaleY = 2;
  auto s = std::make_shared<pf::Shape>("s", pf::Rect{0, 0, 10, 10});
  s->x = 5;
  p.addChild(s);
  pf::Rect r = s->stageBounds();
  // The child's offset is scaled before the parent's is added: 50 + 2 * 5 = 60, and the width is 2
  // * 10 = 20.
  EXPECT_DOUBLE_EQ(r.x, 60);
  EXPECT_DOUBLE_EQ(r.w, 20);
}

}  // namespace
