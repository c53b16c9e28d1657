// The four dial locks: a tap turns a dial on by one face, the lock opens only on its combination
// together with its clue, and the solving step blocks input, opens the lock 200 ms later and hands
// out the revealed item.
#include <initializer_list>

#include "puzzles/dial_lock.h"
#include "test_props_fixture.h"

namespace {

using S = game::MyVarStore;

struct LockCase {
  const char* kind;
  std::vector<props::Flag> cover;  // the cover's flag: the lock shows its dials
  std::vector<props::Flag> clue;
  std::vector<int> faces;  // solving faces of d1..
  props::Flag solved;
  const char* onSolve;  // the root call made on solving ("" = none)
  int faceFrame, openFrom, releaseFrame;
  const char* item;
  std::vector<std::string> taken;  // the calls its pickup makes
  bool press;                      // a piece of a counted set: taken on a press
};

const LockCase kLocks[] = {
    {"DialLockProp.arrow",
     {&S::click10},
     {&S::click16},
     {6, 5, 7, 2},
     &S::arrowdone,
     "mugfun",
     2,
     3,
     9,
     "animal1",
     {"subtakeInv(3)"},
     false},
    {"DialLockProp.lion",
     {&S::click60},
     {&S::lord1_hit, &S::lord2_hit, &S::lord3_hit},
     {9, 10, 4},
     &S::num8,
     "paperfun",
     2,
     3,
     9,
     "lion_2",
     {"textFun(37)", "subtakeInv(37)"},
     true},
    {"DialLockProp.shape",
     {&S::click14},
     {&S::symbolknow},
     {2, 3, 4, 1},
     &S::shapedone,
     "",
     2,
     3,
     9,
     "crowbar",
     {"subtakeInv(33)"},
     false},
    {"DialLockProp.symbol",
     {&S::click12},
     {&S::click18},
     {3, 1, 4, 2},
     &S::symboldone,
     "ganfun",
     12,
     13,
     19,
     "shape4",
     {"subtakeInv(12)"},
     false},
};

class DialLockTest : public PropsTest {
 protected:
  puzzles::DialLockProp& lock(const LockCase& c, const std::string& name = "door") {
    for (auto f : c.cover) game::MyVar.*f = true;
    auto* p = dynamic_cast<puzzles::DialLockProp*>(&place(c.kind, name));
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(p->currentFrame(), c.faceFrame);
    return *p;
  }
  void wait(int ms) { pf::eng().advanceBy(ms); }
  static int face(puzzles::DialLockProp& p, int n) { return p.dial(n)->currentFrame(); }
  // Taps dial n of the lock `times` times, by input.
  void turn(puzzles::DialLockProp& p, int n, int times) {
    for (int i = 0; i < times; ++i) tap(*p.dial(n));
  }
  // Every dial to its solving face, the last dial first (the order does not matter).
  void setCombination(puzzles::DialLockProp& p, const LockCase& c) {
    for (size_t i = c.faces.size(); i-- > 0;) turn(p, static_cast<int>(i) + 1, c.faces[i] - 1);
  }
  static void setClue(const LockCase& c, bool on) {
    for (auto f : c.clue) game::MyVar.*f = on;
  }
  bool dialsArmed(puzzles::DialLockProp& p, size_t n) {
    for (size_t i = 1; i <= n; ++i) {
      auto* d = p.dial(static_cast<int>(i));
      if (!d->buttonMode || !d->has(pf::EventType::Tap, &p, &puzzles::DialLockProp::FunCall)) return false;
    }
    return true;
  }
};

TEST_F(DialLockTest, TheCombinationOpensTheLockOnlyWithItsClue) {
  for (const auto& c : kLocks) {
    SCOPED_TRACE(c.kind);
    game::MyVar.reset_fun();
    calls.clear();
    auto& p = lock(c);
    ASSERT_TRUE(dialsArmed(p, c.faces.size()));

    // Without the clue the right faces are refused without a word, and the dials stay armed.
    setCombination(p, c);
    for (size_t i = 0; i < c.faces.size(); ++i) {
      EXPECT_EQ(face(p, static_cast<int>(i) + 1), c.faces[i]);
    }
    EXPECT_FALSE(game::MyVar.*c.solved);
    EXPECT_TRUE(gateOpen());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(dialsArmed(p, c.faces.size()));
    remove(p);

    // With it, the tap that completes the combination solves the lock.
    setClue(c, true);
    auto& q = lock(c, "again");
    setCombination(q, c);
    EXPECT_TRUE(game::MyVar.*c.solved);
    EXPECT_FALSE(gateOpen());
    EXPECT_EQ(calls, *c.onSolve ? std::vector<std::string>{c.onSolve} : std::vector<std::string>{});
    EXPECT_FALSE(dialsArmed(q, 1) || q.dial(1)->buttonMode);
    EXPECT_EQ(q.Fclip.lock().get(), q.dial(1)) << "the dial tapped last";

    // 200 ms later the opening runs, input blocked until its last moving frame, then the item.
    wait(199);
    EXPECT_EQ(q.currentFrame(), c.faceFrame);
    EXPECT_FALSE(q.isPlaying());
    wait(1);  // the run starts from its first frame, which the same frame tick may already leave
    EXPECT_GE(q.currentFrame(), c.openFrom);
    EXPECT_LE(q.currentFrame(), c.openFrom + 1);
    EXPECT_TRUE(q.isPlaying());
    while (q.isPlaying() && q.currentFrame() < c.releaseFrame) {
      EXPECT_FALSE(gateOpen()) << "frame " << q.currentFrame();
      frames(1);
    }
    EXPECT_TRUE(gateOpen());
    frames(1);
    EXPECT_EQ(q.frameLabel(), "a3");
    EXPECT_FALSE(q.isPlaying());

    calls.clear();
    pf::Node* item = q.child(c.item);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->visible && item->buttonMode);
    c.press ? press(*item) : tap(*item);
    if (c.press) stage().pointerUp(0, 0);
    EXPECT_EQ(calls, c.taken);
    EXPECT_FALSE(item->visible);
    remove(q);
  }
}

// Dials never wrap: a dial moved past its solving face, or a face-1 dial tapped at all, keeps the lock
// shut until the lock is built again (the scene entered anew), with every dial back on face 1.
TEST_F(DialLockTest, AnOvershotDialKeepsTheLockShutUntilItIsBuiltAgain) {
  struct Case {
    const LockCase* lock;
    int dial;   // the dial that goes wrong
    int extra;  // taps beyond its solving face
  };
  const Case cases[] = {
      {&kLocks[0], 3, 1},  // arrow d3 to 8
      {&kLocks[2], 4, 1},  // shape d4 is right on face 1: one tap spoils it
      {&kLocks[3], 2, 1},  // symbol d2 likewise
      {&kLocks[1], 1, 1},  // lion d1 to 10
  };
  for (const auto& k : cases) {
    const LockCase& c = *k.lock;
    SCOPED_TRACE(c.kind);
    game::MyVar.reset_fun();
    setClue(c, true);
    auto& p = lock(c);
    turn(p, k.dial, c.faces[k.dial - 1] - 1 + k.extra);  // past its face while the others are wrong
    for (int i = 1; i <= static_cast<int>(c.faces.size()); ++i)
      if (i != k.dial) turn(p, i, c.faces[i - 1] - 1);  // then the others right
    EXPECT_EQ(face(p, k.dial), c.faces[k.dial - 1] + k.extra);
    turn(p, k.dial, 20);  // on to its last face, and there it stays
    EXPECT_EQ(face(p, k.dial), puzzles::kDialFaces);
    EXPECT_FALSE(game::MyVar.*c.solved);
    remove(p);

    auto& fresh = lock(c, "again");
    for (size_t i = 1; i <= c.faces.size(); ++i) {
      EXPECT_EQ(face(fresh, static_cast<int>(i)), 1);
    }
    setCombination(fresh, c);
    EXPECT_TRUE(game::MyVar.*c.solved);
    wait(800);  // the opening ends with the gate open again
    EXPECT_EQ(fresh.frameLabel(), "a3");
    remove(fresh);
  }
}

// A clue met after the combination counts only at the next tap, and that tap moves its dial on, so it
// helps only on a dial already at its last face: the lion lock's d2 (face 10).
TEST_F(DialLockTest, AClueMetLaterCountsAtTheNextTapOnly) {
  const LockCase& lion = kLocks[1];
  auto& p = lock(lion);
  setCombination(p, lion);
  game::MyVar.lord1_hit = game::MyVar.lord2_hit = true;  // two lords of three are not enough
  turn(p, 2, 1);
  EXPECT_FALSE(game::MyVar.num8);
  game::MyVar.lord3_hit = true;
  EXPECT_FALSE(game::MyVar.num8) << "nothing happens until a dial is tapped";
  turn(p, 2, 1);  // d2 stays on 10, and the test runs again
  EXPECT_EQ(face(p, 2), 10);
  EXPECT_TRUE(game::MyVar.num8);
  remove(p);

  const LockCase& arrow = kLocks[0];
  auto& q = lock(arrow, "arrow");
  setCombination(q, arrow);
  game::MyVar.click16 = true;
  turn(q, 4, 1);  // d4 moves from 2 to 3: the combination is gone
  EXPECT_FALSE(game::MyVar.arrowdone);
}

// From the solving tap until the run's last moving frame the gate is closed: no tap reaches anything.
TEST_F(DialLockTest, TapsAreIgnoredWhileTheLockOpens) {
  int hits = 0;
  auto spot = std::make_shared<pf::Shape>("mv1", pf::Rect{0, 400, 200, 100});
  spot->onTagged(pf::EventType::Tap, "count", [&](pf::Event&) { ++hits; });
  controller().addChild(spot);
  const LockCase& c = kLocks[3];
  setClue(c, true);
  auto& p = lock(c);
  setCombination(p, c);
  for (int ms = 0; p.currentFrame() < c.releaseFrame; ms += 33) {
    ASSERT_LT(ms, 2000);
    tap(*spot);
    if (auto* d = p.dial(1)) {  // the dials go with the dial face
      tap(*d);
      EXPECT_EQ(d->currentFrame(), 3);
    }
    frames(1);
  }
  EXPECT_EQ(hits, 0);
  EXPECT_TRUE(gateOpen());
  tap(*spot);
  EXPECT_EQ(hits, 1);
}

// The far views show the state and arm nothing: the symbol lock's shows its dials once the cover is
// open, the others the closed box until the lock is solved.
TEST_F(DialLockTest, FarViewsShowTheStateAndArmNoDial) {
  game::MyVar.click12 = game::MyVar.click10 = true;
  auto& symbol = place("DialLockFarView.symbol", "far1");
  EXPECT_EQ(symbol.frameLabel(), "a5");
  ASSERT_NE(symbol.child("d1"), nullptr);
  EXPECT_FALSE(symbol.child("d1")->buttonMode);
  EXPECT_FALSE(symbol.child("d1")->hasAnyListener(pf::EventType::Tap));
  auto& arrow = place("DialLockFarView.arrow", "far2");
  EXPECT_EQ(arrow.currentFrame(), 1);
  game::MyVar.arrowdone = true;
  auto& open = place("DialLockFarView.arrow", "far3");
  EXPECT_EQ(open.frameLabel(), "a3");
  EXPECT_FALSE(open.child("animal1")->buttonMode);
}

}  // namespace
