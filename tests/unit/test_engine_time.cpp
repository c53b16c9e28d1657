// The virtual clock: timer order and intervals, frames against timers, tweens, easing and replacement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

struct TimeFixture : ::testing::Test {
  pf::NullServices services;
  pf::Engine engine{services.set()};
  std::vector<std::string> log;
  void note(const std::string& s) { log.push_back(s + "@" + std::to_string(engine.now())); }
};

TEST_F(TimeFixture, TimersFireInTimeOrderWithTiesInTheOrderTheyWereSet) {
  auto& t = engine.timers();
  t.setTimeout(300, [&] { note("c"); });
  t.setTimeout(100, [&] { note("a"); });
  t.setTimeout(100, [&] { note("b"); });
  auto gone = t.setTimeout(200, [&] { note("cleared"); });
  t.clear(gone);
  t.clear(gone);  // a second clear of a finished handle is harmless
  t.setTimeout(0, [&] {
    note("zero");
    t.setTimeout(0, [&] { note("nested"); });  // set by a timer: fires at the same instant, after it
  });
  engine.advanceTo(1000);
  EXPECT_EQ(log, (std::vector<std::string>{"zero@0", "nested@0", "a@100", "b@100", "c@300"}));
}

TEST_F(TimeFixture, IntervalsRepeatUntilStoppedEvenFromTheirOwnCallback) {
  auto& t = engine.timers();
  int ticks = 0;
  pf::TimerId id = 0;
  id = t.setInterval(1000, [&] {
    ++ticks;
    if (ticks == 3) t.clear(id);
  });
  engine.advanceTo(999);
  EXPECT_EQ(ticks, 0);
  engine.advanceTo(10000);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(t.active(id));
}

// What the game's checks read to tell a quiet moment: one-shot delays still to fire (intervals never
// end by themselves and do not count) and tweens still running (a finished or taken-over one is gone).
TEST_F(TimeFixture, PendingDelaysAndRunningTweensCountOnlyWhatIsStillToCome) {
  auto& t = engine.timers();
  t.setInterval(1000, [] {});
  EXPECT_EQ(t.pendingDelays(), 0u);
  t.setTimeout(100, [&] { t.setTimeout(50, [] {}); });  // a delay that sets another
  auto later = t.setTimeout(400, [] {});
  EXPECT_EQ(t.pendingDelays(), 2u);
  engine.advanceTo(120);
  EXPECT_EQ(t.pendingDelays(), 2u);  // the first fired, the one it set waits
  engine.advanceTo(200);
  EXPECT_EQ(t.pendingDelays(), 1u);
  t.clear(later);
  EXPECT_EQ(t.pendingDelays(), 0u);
  EXPECT_EQ(t.pending(), 1u);  // the interval goes on

  auto n = std::make_shared<pf::Node>("n");
  engine.tweens().to(n, 0.3, {{pf::Prop::X, 10}, {pf::Prop::Y, 10}});
  engine.tweens().to(n, 0.2, {{pf::Prop::X, 20}});  // takes X over; the older goes on with Y
  EXPECT_EQ(engine.tweens().count(), 2u);
  engine.tweens().to(n, 0.2, {{pf::Prop::Y, 20}});  // the older has nothing left: dropped
  EXPECT_EQ(engine.tweens().count(), 2u);
  engine.advanceBy(100);
  EXPECT_EQ(engine.tweens().count(), 2u);
  engine.advanceBy(200);
  EXPECT_EQ(engine.tweens().count(), 0u);
  EXPECT_DOUBLE_EQ(n->x, 20);
}

TEST_F(TimeFixture, FramesAdvanceAtThirtyPerSecondAfterTimersDueAtTheSameTime) {
  // Frame 3 is due at 100 ms; a timer due then fires before that frame's clips advance.
  pf::ClipKind k;
  k.name = "Counter";
  k.frames = 100;
  pf::KindRegistry::instance().add(k);
  auto c = pf::makeClip("Counter");
  engine.setRoot(c);
  c->play();
  int frameSeenByTimer = -1;
  engine.timers().setTimeout(100, [&] { frameSeenByTimer = c->currentFrame(); });
  engine.advanceTo(100);
  EXPECT_EQ(frameSeenByTimer, 3);  // two frames (33, 66 ms) had advanced
  EXPECT_EQ(c->currentFrame(), 4);
  engine.advanceTo(1100);
  EXPECT_EQ(engine.frameCount(), 33);
  EXPECT_EQ(c->currentFrame(), 34);
}

TEST_F(TimeFixture, TweensAreTimeBasedAndReachTheirEndValuesForEveryEase) {
  for (pf::Ease e : {pf::Ease::Default, pf::Ease::Linear, pf::Ease::SineIn, pf::Ease::BackOut}) {
    EXPECT_NEAR(pf::applyEase(e, 0), 0, 1e-12);
    EXPECT_NEAR(pf::applyEase(e, 1), 1, 1e-12);
  }
  EXPECT_LT(pf::applyEase(pf::Ease::SineIn, 0.5), 0.5);   // slow start
  EXPECT_GT(pf::applyEase(pf::Ease::Default, 0.5), 0.5);  // ease-out
  EXPECT_GT(pf::applyEase(pf::Ease::BackOut, 0.8), 1.0);  // overshoots before settling

  auto n = std::make_shared<pf::Node>("n");
  engine.setRoot(n);
  bool done = false;
  engine.tweens().to(n, 0.4, {{pf::Prop::X, 450}, {pf::Prop::ScaleX, 3}}, pf::Ease::Linear, [&] {
    done = true;
    note("done");
  });
  engine.advanceTo(200);
  EXPECT_NEAR(n->x, 225, 20);  // about half way (frames come every 33 ms)
  EXPECT_FALSE(done);
  engine.advanceTo(1000);
  EXPECT_DOUBLE_EQ(n->x, 450);
  EXPECT_DOUBLE_EQ(n->scaleX, 3);
  EXPECT_EQ(log, (std::vector<std::string>{"done@400"}));  // the first frame at or after 400 ms
}

TEST_F(TimeFixture, ANewerTweenOfAPropertyReplacesTheRunningOne) {
  auto n = std::make_shared<pf::Node>("n");
  engine.setRoot(n);
  int firstDone = 0, secondDone = 0;
  engine.tweens().to(n, 1.0, {{pf::Prop::Y, 100}}, pf::Ease::Default, [&] { ++firstDone; });
  engine.advanceTo(300);
  engine.tweens().to(n, 0.5, {{pf::Prop::Y, -50}}, pf::Ease::Default, [&] { ++secondDone; });
  engine.advanceTo(2000);
  EXPECT_DOUBLE_EQ(n->y, -50);
  EXPECT_EQ(firstDone, 0);  // taken over entirely: dropped without its completion
  EXPECT_EQ(secondDone, 1);

  // Taking over one property leaves the older tween running with the others.
  int both = 0;
  engine.tweens().to(n, 0.5, {{pf::Prop::X, 10}, {pf::Prop::Y, 10}}, pf::Ease::Default, [&] { ++both; });
  engine.tweens().to(n, 0.2, {{pf::Prop::Y, 20}});
  engine.advanceBy(1000);
  EXPECT_DOUBLE_EQ(n->x, 10);
  EXPECT_DOUBLE_EQ(n->y, 20);
  EXPECT_EQ(both, 1);
}

TEST_F(TimeFixture, TweensThatEndTogetherCompleteInCreationOrder) {
  auto a = std::make_shared<pf::Node>("a");
  auto b = std::make_shared<pf::Node>("b");
  engine.tweens().to(a, 0.5, {{pf::Prop::X, 1}}, pf::Ease::Default, [&] { log.push_back("a"); });
  engine.tweens().to(b, 0.5, {{pf::Prop::X, 1}}, pf::Ease::Default, [&] { log.push_back("b"); });
  engine.advanceBy(600);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

// The engine says which phase of a frame runs: a timer's callback, a frame script and a tween's
// completion each see their own, and input arrives between frames.
TEST_F(TimeFixture, ThePhaseOfTheFrameIsTheEnginesLiveState) {
  using P = pf::FramePhase;
  static std::vector<P> seen;  // a frame script is a plain function: it writes here
  seen.clear();
  pf::ClipKind k;
  k.name = "PhaseProbe";
  k.frames = 3;
  k.scripts[2] = [](pf::Clip&) { seen.push_back(pf::eng().phase()); };
  pf::KindRegistry::instance().add(k);
  auto c = pf::makeClip("PhaseProbe");
  engine.setRoot(c);
  c->play();
  engine.timers().setTimeout(10, [&] { seen.push_back(engine.phase()); });
  engine.tweens().to(c, 0.02, {{pf::Prop::X, 5}}, pf::Ease::Linear, [&] { seen.push_back(engine.phase()); });
  EXPECT_EQ(engine.phase(), P::Input);
  engine.advanceTo(100);
  (void)engine.render();
  EXPECT_EQ(seen, (std::vector<P>{P::Timers, P::Clips, P::Tweens}));
  EXPECT_EQ(engine.phase(), P::Input);
}

}  // namespace
