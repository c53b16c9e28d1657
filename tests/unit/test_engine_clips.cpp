// Clips: frame scripts on play, jump and same frame; jumps inside scripts; children on frame ranges; labels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

// What the frame scripts did, in order (scripts are plain functions: they write here).
std::vector<std::string> trace;

template <int F>
void markFrame(pf::Clip&) {
  trace.push_back("f" + std::to_string(F));
}
constexpr void (*kMarks[])(pf::Clip&) = {markFrame<1>, markFrame<2>, markFrame<3>,
                                         markFrame<4>, markFrame<5>, markFrame<6>};

struct ClipFixture : ::testing::Test {
  pf::NullServices services;
  pf::Engine engine{services.set()};

  void SetUp() override {
    trace.clear();
    pf::ClipKind child;
    child.name = "TestChild";
    child.frames = 3;
    child.scripts[1] = [](pf::Clip& c) { trace.push_back("child1:" + c.name); };
    pf::KindRegistry::instance().add(child);

    pf::ClipKind k;
    k.name = "TestClip";
    k.frames = 6;
    k.labels = {{"start", 1}, {"mid", 3}, {"end", 6}};
    for (int f = 1; f <= 6; ++f) k.scripts[f] = kMarks[f - 1];
    k.children.push_back(pf::Placement{.name = "kid", .kind = "TestChild", .from = 2, .to = 4});
    k.children.push_back(pf::Placement{.name = "always", .kind = "TestChild", .from = 1, .to = 0});
    pf::KindRegistry::instance().add(k);
  }
};

TEST_F(ClipFixture, FrameScriptsRunOnEntryByPlayOrJumpButNotOnTheSameFrame) {
  auto c = pf::makeClip("TestClip", "c");
  engine.setRoot(c);
  trace.clear();
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> want;
    int frame;
  };
  std::vector<Case> cases = {
      {"jump into the child's range", [&] { c->gotoAndStop(3); }, {"child1:kid", "f3"}, 3},
      {"jump to the frame it shows", [&] { c->gotoAndStop(3); }, {}, 3},
      {"jump by label", [&] { c->gotoAndStop("end"); }, {"f6"}, 6},
      {"same frame by label", [&] { c->gotoAndPlay("end"); }, {}, 6},
      {"playing wraps to frame 1", [&] { engine.stepFrame(); }, {"f1"}, 1},
      {"playing advances one frame a tick", [&] { engine.stepFrame(); }, {"child1:kid", "f2"}, 2},
      {"stop holds the frame",
       [&] {
         c->stop();
         engine.stepFrame();
         engine.stepFrame();
       },
       {},
       2},
  };
  for (auto& cs : cases) {
    trace.clear();
    cs.act();
    // A new child's frame-1 script runs before the parent's script for the frame.
    EXPECT_EQ(trace, cs.want) << cs.what;
    EXPECT_EQ(c->currentFrame(), cs.frame) << cs.what;
  }
}

TEST_F(ClipFixture, AJumpInsideAFrameScriptRunsTheTargetScriptAtOnce) {
  pf::ClipKind k;
  k.name = "Jumper";
  k.frames = 5;
  k.labels = {{"a3", 5}};
  k.scripts[1] = [](pf::Clip& c) {
    trace.push_back("1 before");
    c.stop();
    c.gotoAndStop("a3");
    trace.push_back("1 after, on " + std::to_string(c.currentFrame()));
  };
  k.scripts[5] = [](pf::Clip&) { trace.push_back("5"); };
  pf::KindRegistry::instance().add(k);
  auto c = pf::makeClip("Jumper");
  EXPECT_EQ(trace, (std::vector<std::string>{"1 before", "5", "1 after, on 5"}));
  EXPECT_EQ(c->currentFrame(), 5);
  EXPECT_FALSE(c->isPlaying());
}

TEST_F(ClipFixture, ChildrenLiveOnTheirFrameRangeAndComeBackFresh) {
  auto c = pf::makeClip("TestClip", "c");
  engine.setRoot(c);
  EXPECT_EQ(c->child("kid"), nullptr);
  ASSERT_NE(c->child("always"), nullptr);

  c->gotoAndStop(2);
  auto* kid = dynamic_cast<pf::Clip*>(c->child("kid"));
  ASSERT_NE(kid, nullptr);
  EXPECT_EQ(kid->currentFrame(), 1);
  kid->gotoAndStop(3);  // state of this life
  std::weak_ptr<pf::Node> first = kid->self();

  c->gotoAndStop(4);  // still in range: the same child, as it was
  EXPECT_EQ(c->child("kid"), first.lock().get());
  EXPECT_EQ(kid->currentFrame(), 3);

  c->gotoAndStop(5);  // out of range: discarded
  EXPECT_EQ(c->child("kid"), nullptr);
  EXPECT_TRUE(first.expired());

  trace.clear();
  c->gotoAndStop(3);  // back in range: a new child on its frame 1, its frame-1 script run
  auto* again = dynamic_cast<pf::Clip*>(c->child("kid"));
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->currentFrame(), 1);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "child1:kid"), trace.end());
  // Timeline depth follows placement order: "kid" is placed before "always", so it lies beneath it.
  EXPECT_EQ(c->children().front()->name, "kid");
}

TEST_F(ClipFixture, LabelsAreLoudWhenMissingAndCurrentLabelIsTheLatestAtOrBefore) {
  auto c = pf::makeClip("TestClip", "c");
  EXPECT_THROW(c->gotoAndStop("nowhere"), std::invalid_argument);
  EXPECT_THROW(c->gotoAndPlay("nowhere"), std::invalid_argument);
  EXPECT_THROW(pf::makeClip("NoSuchKind"), std::invalid_argument);
  c->gotoAndStop(4);
  EXPECT_EQ(c->currentLabel(), "mid");
  EXPECT_EQ(c->frameLabel(), "");
  c->gotoAndStop("end");
  EXPECT_EQ(c->currentLabel(), "end");
  EXPECT_EQ(c->frameLabel(), "end");
}

// A stopped scripted root holding a playing clip of a plain kind of `frames` frames and, inside a
// plain node, a stopped scripted clip: the stage of the two motion tables below.
struct SmallTree {
  std::shared_ptr<pf::Clip> root, plain;
  std::shared_ptr<pf::Node> holder;
  std::shared_ptr<pf::Clip> deep;
};

SmallTree smallTree(pf::Engine& engine, const char* kind, int frames) {
  pf::ClipKind k;
  k.name = kind;
  k.frames = frames;
  pf::KindRegistry::instance().add(k);
  SmallTree t{pf::makeClip("TestClip", "root"), pf::makeClip(kind, "plain"), std::make_shared<pf::Node>("holder"),
              pf::makeClip("TestChild", "deep")};
  t.root->stop();
  t.deep->stop();
  t.holder->addChild(t.deep);
  t.root->addChild(t.plain);
  t.root->addChild(t.holder);
  engine.setRoot(t.root);
  return t;
}

// What counts as motion for the game's quiet moments, in words and as the quick yes/no the keeper asks
// for at every look: the two must agree in every state.
TEST_F(ClipFixture, MotionInWordsAndAsAYesOrNoAgree) {
  auto [root, loop, holder, deep] = smallTree(engine, "PlainLoop", 4);
  auto& t = engine.timers();
  pf::TimerId delay = 0;
  struct Case {
    const char* what;
    std::function<void()> act;
    bool moving;
  };
  std::vector<Case> cases = {
      {"a plain clip looping its pictures", [&] { loop->play(); }, false},
      {"an interval", [&] { t.setInterval(1000, [] {}); }, false},
      {"a scripted clip deep down plays", [&] { deep->play(); }, true},
      {"it stops", [&] { deep->stop(); }, false},
      {"a delay", [&] { delay = t.setTimeout(100, [] {}); }, true},
      {"the delay cleared", [&] { t.clear(delay); }, false},
      {"a tween",
       [&] {
         engine.tweens().to(holder, 0.1, {{pf::Prop::X, 10}});
       },
       true},
      {"the tween done", [&] { engine.advanceBy(200); }, false},
      {"the root plays", [&] { root->play(); }, true},
  };
  for (auto& cs : cases) {
    cs.act();
    EXPECT_EQ(pf::inMotion(engine), cs.moving) << cs.what;
    EXPECT_EQ(!pf::motion(engine).empty(), cs.moving) << cs.what << ": " << pf::motion(engine);
  }
}

// When a host may stop ticking: nothing a frame would move. A timer does not count (the host wakes
// for it); a clip of one frame playing has nothing to play.
TEST_F(ClipFixture, TheEngineIsStillWhenAFrameWouldMoveNothing) {
  auto [root, single, holder, deep] = smallTree(engine, "OneFrame", 1);
  struct Case {
    const char* what;
    std::function<void()> act;
    bool still;
  };
  std::vector<Case> cases = {
      {"nothing plays", [] {}, true},
      {"a one-frame clip plays", [&] { single->play(); }, true},
      {"a delay and an interval wait",
       [&] {
         engine.timers().setTimeout(500, [] {});
         engine.timers().setInterval(250, [] {});
       },
       true},
      {"a clip deep down plays", [&] { deep->play(); }, false},
      {"it stops", [&] { deep->stop(); }, true},
      {"a tween runs",
       [&] {
         engine.tweens().to(holder, 0.1, {{pf::Prop::X, 10}});
       },
       false},
      {"the tween is done", [&] { engine.advanceBy(200); }, true},
  };
  for (auto& cs : cases) {
    cs.act();
    EXPECT_EQ(engine.still(), cs.still) << cs.what;
  }
}

}  // namespace
