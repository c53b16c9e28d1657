// The moving part of the cycle: a started prop closes the gate on its blocking frame, opens it on
// L-1 and stops on "a3" with its content armed; tool props finish their tool; taps open covers.
#include "props/prop_table.h"
#include "test_props_fixture.h"

namespace {
using S = game::MyVarStore;
}  // namespace

class PropsCycleTest : public PropsTest {
 protected:
  // Plays a started prop to its stop and records, frame by frame, whether the gate was open.
  std::vector<std::pair<int, bool>> run(props::Prop& p) {
    std::vector<std::pair<int, bool>> seen{{p.currentFrame(), gateOpen()}};
    for (int i = 0; i < 100 && p.isPlaying(); ++i) {
      frames(1);
      seen.emplace_back(p.currentFrame(), gateOpen());
    }
    return seen;
  }
  // The gate is closed exactly from `block` to release-1, open from `release` on, and the prop
  // stops on "a3".
  void expectCycle(props::Prop& p, int block, int release) {
    auto seen = run(p);
    ASSERT_FALSE(p.isPlaying());
    EXPECT_EQ(p.currentFrame(), p.totalFrames());
    EXPECT_EQ(p.frameLabel(), "a3");
    bool sawBlock = false;
    for (auto [frame, open] : seen) {
      if (frame >= block && frame < release) {
        EXPECT_FALSE(open) << p.kindName() << " frame " << frame;
        sawBlock = true;
      } else if (frame >= release) {
        EXPECT_TRUE(open) << p.kindName() << " frame " << frame;
      }
    }
    EXPECT_TRUE(sawBlock) << p.kindName() << " never reached its blocking frame";
  }
};

TEST_F(PropsCycleTest, AStartedPropBlocksWhileItMovesAndEndsOnA3WithItsContentArmed) {
  struct Case {
    const char* kind;
    std::vector<props::Flag> preset;  // the rest it is started from
    int startFrame;                   // 0: start() as item use and group checks do it
    int block, release;
    const char* offer;
  };
  const Case cases[] = {
      {"KeyRevealProp", {}, 0, 2, 14, "key"},
      {"Lord2RevealProp", {}, 0, 2, 24, "lord_2"},
      {"Kombu2RevealProp", {}, 0, 2, 19, "kombu_2"},
      {"GirlRevealProp", {}, 0, 2, 9, "girl"},
      {"HammerRevealProp", {}, 0, 2, 10, "hammer"},
      {"MualRevealProp", {}, 0, 2, 9, "mual"},
      {"Biscut4Box", {}, 0, 2, 10, "biscut_4"},
      {"SocketProp.stick2", {}, 0, 2, 7, ""},
      {"SocketProp.lord3", {}, 0, 2, 11, ""},
      // Two-phase: started while resting on the opened frame 2, it plays on from frame 3.
      {"GreenRevealBox", {&S::click8}, 0, 3, 9, "green"},
      {"PinkRevealBox", {&S::click3}, 0, 3, 9, "pink"},
      {"DialLockProp.shape", {&S::click14}, 3, 3, 9, "crowbar"},
      {"DialLockProp.symbol", {&S::click12}, 13, 13, 19, "shape4"},
      {"GemPuzzleProp", {&S::click21, &S::diamond_hit}, 4, 4, 8, "doll"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    game::MyVar.reset_fun();
    for (auto f : c.preset) game::MyVar.*f = true;
    auto& p = place(c.kind);
    int rest = p.currentFrame();
    if (c.startFrame) {
      p.gotoAndPlay(c.startFrame);
    } else {
      p.start();
      if (rest == 2) {
        EXPECT_TRUE(gateOpen()) << "frame 2 does not run again";
      }
    }
    expectCycle(p, c.block, c.release);
    if (*c.offer) {
      pf::Node* content = p.child(c.offer);
      ASSERT_NE(content, nullptr);
      EXPECT_TRUE(content->visible && content->buttonMode);
    }
    remove(p);
  }
}

TEST_F(PropsCycleTest, AToolPropWritesItsFlagAtLMinus1AndFinishesTheTool) {
  struct Case {
    const char* kind;
    props::Flag flag;
    const char* tool;
  };
  const Case cases[] = {
      {"BiscuitTrayProp", &S::crowbar1_hit, "crowbarfun"},   {"Biscut2RevealProp", &S::crowbar2_hit, "crowbarfun"},
      {"Animal2RevealProp", &S::crowbar3_hit, "crowbarfun"}, {"Coin1RevealProp", &S::hammer1_hit, "hammerfun"},
      {"BlueRevealProp", &S::hammer2_hit, "hammerfun"},      {"Kombu1RevealProp", &S::hammer3_hit, "hammerfun"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    game::MyVar.reset_fun();
    calls.clear();
    auto& p = place(c.kind);
    p.start();
    int release = p.totalFrames() - 1;
    while (p.currentFrame() < release - 1) frames(1);
    EXPECT_FALSE(game::MyVar.*c.flag) << "written only when the opening has played";
    EXPECT_TRUE(calls.empty());
    frames(1);
    EXPECT_TRUE(game::MyVar.*c.flag);
    EXPECT_TRUE(gateOpen());
    EXPECT_EQ(calls, std::vector<std::string>{c.tool});
    frames(1);
    EXPECT_EQ(p.frameLabel(), "a3");
    EXPECT_EQ(calls.size(), 1u);
    remove(p);
  }
}

// The crowbar dropped again on the mummy page's opened door replays the opening in full.
TEST_F(PropsCycleTest, AReplayedToolPropFinishesTheToolAgainAndReArmsWhatIsLeft) {
  game::MyVar.crowbar3_hit = true;
  auto& p = place("Animal2RevealProp");
  ASSERT_EQ(p.frameLabel(), "a3");
  p.start();
  EXPECT_FALSE(gateOpen());
  EXPECT_EQ(p.child("animal2"), nullptr) << "the content lives on the final frame only";
  expectCycle(p, 2, 45);
  EXPECT_EQ(calls, std::vector<std::string>{"crowbarfun"});
  EXPECT_TRUE(p.child("animal2")->buttonMode);
}

TEST_F(PropsCycleTest, ATapOnTheCoverSetsItsFlagAndOpensIt) {
  struct Case {
    const char* kind;
    std::vector<props::Flag> preset;
    const char* area;
    props::Flag flag;
    int frame;   // where the tap leaves it
    bool moves;  // plays an opening with the gate closed
  };
  const Case cases[] = {
      {"Devil2Box", {}, "click_1", &S::click1, 2, true},
      {"Coin3Box", {}, "click_20", &S::click20, 2, true},
      {"Coin4Box", {}, "click_16", &S::click16, 2, false},
      {"GreenRevealBox", {}, "click_8", &S::click8, 2, false},
      {"Magnet1RevealProp", {&S::thread_hit}, "click_19", &S::click19, 3, false},
      {"DialLockProp.arrow", {}, "click_10", &S::click10, 2, false},
      {"DialLockProp.lion", {}, "click_6", &S::click60, 2, false},
      {"DialLockProp.symbol", {}, "click_12", &S::click12, 2, true},
      {"GemPuzzleProp", {}, "click_21", &S::click21, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    game::MyVar.reset_fun();
    for (auto f : c.preset) game::MyVar.*f = true;
    auto& p = place(c.kind);
    pf::Node* area = p.child(c.area);
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->buttonMode);
    tap(*area);
    EXPECT_TRUE(game::MyVar.*c.flag);
    EXPECT_EQ(p.currentFrame(), c.frame);
    EXPECT_EQ(p.isPlaying(), c.moves);
    EXPECT_EQ(gateOpen(), !c.moves);
    EXPECT_EQ(p.child(c.area), nullptr) << "the tap area lives on its closed rest only";
    if (c.moves) frames(30);
    EXPECT_TRUE(gateOpen());
    remove(p);
  }
  EXPECT_FALSE(game::MyVar.click6) << "the lion lock's cover is click60";
}

TEST_F(PropsCycleTest, ATapThatEndsOffTheCoverOpensNothing) {
  auto& p = place("Devil2Box");
  pf::Node* area = p.child("click_1");
  auto c = center(*area);
  stage().pointerDown(c.x, c.y);
  stage().pointerUp(900, 520);
  EXPECT_FALSE(game::MyVar.click1);
  EXPECT_EQ(p.currentFrame(), 1);
  tap(*area);  // still armed: a real tap opens it
  EXPECT_TRUE(game::MyVar.click1);
}

TEST_F(PropsCycleTest, TheTappedOpeningEndsWithTheContentArmed) {
  auto& p = place("Devil2Box");
  tap(*p.child("click_1"));
  expectCycle(p, 2, 9);
  tap(*p.child("devil2"));
  EXPECT_TRUE(game::MyVar.devil2_taken);
  EXPECT_EQ(calls, std::vector<std::string>{"subtakeInv(10)"});
}

TEST_F(PropsCycleTest, TheAutoOpeningFormPlaysWhereverItIsShownAndNeverRecordsTheTap) {
  for (bool taken : {false, true}) {
    game::MyVar.biscut3 = taken;
    auto& p = place("Biscut3AutoBox");
    EXPECT_TRUE(p.isPlaying());
    expectCycle(p, 2, 9);
    EXPECT_EQ(p.child("biscut_3")->visible, !taken);
    EXPECT_FALSE(game::MyVar.click17);
    remove(p);
  }
}

// A far twin arms nothing and lets a press through to the wide view's hotspot beneath it.
TEST_F(PropsCycleTest, AFarTwinTakesNoInput) {
  auto hotspot = std::make_shared<pf::Shape>("mv1", pf::Rect{0, 0, 420, 340});
  controller().addChild(hotspot);
  game::MyVar.click1 = true;
  auto& far = place("Devil2Box.far", "far");
  EXPECT_EQ(stage().hitTarget(center(*far.child("devil2"))), hotspot.get());
  game::MyVar.reset_fun();
  auto& closed = place("Devil2Box.far", "far2");
  EXPECT_FALSE(closed.child("click_1")->buttonMode);
  EXPECT_FALSE(closed.child("click_1")->hasAnyListener(pf::EventType::Tap));
  tap(*closed.child("click_1"));
  EXPECT_FALSE(game::MyVar.click1);
  EXPECT_EQ(closed.currentFrame(), 1);
}

// The fourth gem in: item use plays the prop on from its sockets, and it stops on the puzzle at once.
TEST_F(PropsCycleTest, TheGemPuzzleMovesFromItsSocketsToThePuzzleWithoutBlocking) {
  game::MyVar.click21 = true;
  auto& p = place("GemPuzzleProp");
  ASSERT_EQ(p.currentFrame(), 2);
  game::MyVar.diamond_hit = true;
  p.start();
  frames(1);
  EXPECT_EQ(p.currentFrame(), 3);
  EXPECT_FALSE(p.isPlaying());
  EXPECT_TRUE(gateOpen());
  EXPECT_EQ(p.childAs<pf::Clip>("m7")->currentFrame(), 4);
}
