// Walking the room: arrows and hotspots through the 200 ms fade, exits by the current scene alone.
#include <gtest/gtest.h>

#include "test_world_fixture.h"
#include "world/scenes.h"

namespace {

struct WorldNavigation : worldtest::Fixture {
  // Presses an arrow and lets the move finish.
  void arrow(const std::string& name) {
    pressAt(name);
    engine->stage().pointerUp(0, 0);
    engine->advanceBy(200);
  }
};

TEST_F(WorldNavigation, AMoveClosesTheGateForExactly200msThenFadesIntoTheNewScene) {
  auto* fade = ads().childAs<pf::Clip>("BlackTween");
  ASSERT_NE(fade, nullptr);
  EXPECT_FALSE(fade->visible);  // the first entry of a game hides it
  pressAt("Right_btn");
  EXPECT_FALSE(ads().gateOpen());
  EXPECT_TRUE(fade->visible);
  EXPECT_EQ(fade->currentFrame(), 1);  // shown where it rests
  engine->advanceBy(199);
  EXPECT_EQ(label(), "main");
  EXPECT_FALSE(ads().gateOpen());
  engine->advanceBy(1);
  EXPECT_EQ(label(), "f1");
  EXPECT_TRUE(ads().gateOpen());
  // Played from frame 2 (a frame tick at the same moment may already have moved it on by one).
  EXPECT_GE(fade->currentFrame(), 2);
  EXPECT_LE(fade->currentFrame(), 3);
  EXPECT_TRUE(fade->isPlaying());
  engine->advanceBy(1000);
  EXPECT_EQ(fade->currentFrame(), 12);  // the clear frame, where it stays
  EXPECT_FALSE(fade->isPlaying());
  EXPECT_TRUE(fade->visible);
}

TEST_F(WorldNavigation, WalkingRightEightTimesReachesF8AndLeftEightTimesReturnsWithTheRightArrows) {
  std::vector<std::string> strip{"main", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8"};
  auto checkArrows = [&] {
    const auto* s = world::sceneRow(label());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(node("Right_btn")->visible, !s->right.empty()) << label();
    EXPECT_EQ(node("Left_btn")->visible, !s->left.empty()) << label();
    EXPECT_FALSE(node("Down_btn")->visible) << label();
  };
  checkArrows();
  for (size_t i = 1; i < strip.size(); ++i) {
    arrow("Right_btn");
    ASSERT_EQ(label(), strip[i]);
    checkArrows();
  }
  for (size_t i = strip.size() - 1; i-- > 0;) {
    arrow("Left_btn");
    ASSERT_EQ(label(), strip[i]);
    checkArrows();
  }
}

TEST_F(WorldNavigation, DownFromEveryCloseUpReturnsToTheWideViewHoldingItsHotspot) {
  for (const auto& h : world::hotspots()) {
    SCOPED_TRACE("mv" + std::to_string(h.n));
    enter(std::string(h.opens));
    EXPECT_FALSE(node("Right_btn")->visible);
    EXPECT_FALSE(node("Left_btn")->visible);
    ASSERT_TRUE(node("Down_btn")->visible);
    arrow("Down_btn");
    EXPECT_EQ(label(), h.scene);
  }
}

TEST_F(WorldNavigation, ATapOnAHotspotOpensItsCloseUpAndTheNewSceneTakesInputWhileTheFadePlays) {
  tapAt("mv2");
  engine->advanceBy(200);
  EXPECT_EQ(label(), "f10");
  arrow("Down_btn");  // at once, the fade still running over the scene
  EXPECT_EQ(label(), "main");
  EXPECT_TRUE(ads().childAs<pf::Clip>("BlackTween")->isPlaying());
}

TEST_F(WorldNavigation, AHotspotTappedTwiceMovesOnce) {
  const size_t before = engine->timers().pending();
  tapAt("mv1");
  EXPECT_FALSE(armed(1));  // it withdrew its own handler
  // Even with the gate forced open again (another clip's EnabledFunc), a second tap does nothing.
  ads().EnabledFunc();
  tapAt("mv1");
  EXPECT_EQ(engine->timers().pending(), before + 1);
  engine->advanceBy(200);
  EXPECT_EQ(label(), "f9");
}

TEST_F(WorldNavigation, ArrowsDoNothingWhileTheGateIsClosedOrWhereTheSceneHasNoExit) {
  ads().DisabledFunc();  // a prop animation holds the gate
  arrow("Right_btn");
  engine->advanceBy(500);
  EXPECT_EQ(label(), "main");
  ads().EnabledFunc();
  // A stale press on an arrow the scene does not have: the handler finds no exit.
  pf::Event e{pf::EventType::Press};
  ads().Left_btnFun(e);
  ads().Down_btnFun(e);
  engine->advanceBy(500);
  EXPECT_EQ(label(), "main");
  EXPECT_TRUE(ads().gateOpen());
  enter("f8");
  ads().Right_btnFun(e);
  engine->advanceBy(500);
  EXPECT_EQ(label(), "f8");
}

}  // namespace
