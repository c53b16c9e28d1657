// The gem puzzle's rotation board: a rotor tap carries three faces one step round its ring in a
// half-second slide, the arrangement is tested 100 ms later, and only all seven right open the prop.
#include <map>
#include <queue>
#include <set>

#include "props/prop_layout.h"
#include "puzzles/gem_puzzle.h"
#include "shell/diag.h"
#include "shell/layout.h"
#include "test_props_fixture.h"
#include "test_shell_fixture.h"

namespace {

using Faces = std::vector<int>;  // pieces 1..7
const Faces kStart{1, 2, 3, 1, 3, 2, 4};
const Faces kSolved{1, 1, 2, 4, 3, 2, 3};

Faces faces(const puzzles::GemPuzzleProp& p) {
  Faces f;
  for (int n = 1; n <= 7; ++n) f.push_back(p.piece(n)->currentFrame());
  return f;
}

class GemPuzzleTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    game::MyVar.click21 = game::MyVar.diamond_hit = true;
    game::clearDiagLines();
  }
  puzzles::GemPuzzleProp& board() {
    auto* p = dynamic_cast<puzzles::GemPuzzleProp*>(&place("GemPuzzleProp"));
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(p->currentFrame(), 3);
    return *p;
  }
  void wait(int ms) { pf::eng().advanceBy(ms); }
  static void setFaces(puzzles::GemPuzzleProp& p, const Faces& f) {
    for (int n = 1; n <= 7; ++n) p.piece(n)->gotoAndStop(f[n - 1]);
  }
  // A tap on rotor k by input, and the move and its test waited out.
  void turn(puzzles::GemPuzzleProp& p, int k) {
    tap(*p.rotor(k));
    wait(700);
  }
  // The lines as written: the board's own carry no prefix (that one marks the outside services).
  std::vector<std::string> log() { return game::diagLines(); }
};

TEST_F(GemPuzzleTest, OneTapOnEachRotorCarriesItsThreeFacesRoundItsRing) {
  const std::pair<int, Faces> cases[] = {
      {1, {1, 2, 1, 3, 3, 2, 4}},
      {2, {1, 3, 3, 2, 1, 2, 4}},
      {3, {1, 2, 3, 4, 3, 1, 2}},
  };
  for (const auto& [k, after] : cases) {
    SCOPED_TRACE(k);
    auto& p = board();
    EXPECT_EQ(faces(p), kStart);
    turn(p, k);
    EXPECT_EQ(faces(p), after);
    turn(p, k);
    turn(p, k);
    EXPECT_EQ(faces(p), kStart) << "three turns of one rotor restore the board";
    EXPECT_FALSE(game::MyVar.puzzle1);
    remove(p);
  }
}

// The move itself: the rotor pressed for 200 ms, the three pieces sliding towards their targets' homes
// while the board is deaf, back home with the new faces after 0.5 s, the gate closed for the 100 ms
// before the test.
TEST_F(GemPuzzleTest, AMoveSlidesThreePiecesWhileTheBoardIsDeafThenTheGateWaitsForTheTest) {
  auto& p = board();
  frames(1);  // on a frame time, so the half second ends on a frame
  const double homeX = p.piece(1)->x, homeY = p.piece(1)->y;
  const double targetX = p.piece(3)->x, targetY = p.piece(3)->y;  // piece 1 slides to piece 3's home
  tap(*p.rotor(1));
  EXPECT_EQ(p.rotor(1)->currentFrame(), 2);
  EXPECT_EQ(faces(p), kStart) << "faces change only when the slide ends";
  wait(100);
  double midX = p.piece(1)->x, midY = p.piece(1)->y;
  EXPECT_GT(std::abs(midX - homeX) + std::abs(midY - homeY), 1);
  EXPECT_LT(std::abs(midX - targetX) + std::abs(midY - targetY), std::abs(homeX - targetX) + std::abs(homeY - targetY));
  tap(*p.rotor(2));  // the board takes no input during a move
  tap(*p.rotor(1));
  wait(100);
  EXPECT_EQ(p.rotor(1)->currentFrame(), 1);
  EXPECT_EQ(p.rotor(2)->currentFrame(), 1);
  EXPECT_TRUE(gateOpen());

  wait(300);  // 500 ms: the slide is over
  EXPECT_EQ(faces(p), (Faces{1, 2, 1, 3, 3, 2, 4}));
  EXPECT_DOUBLE_EQ(p.piece(1)->x, homeX);
  EXPECT_DOUBLE_EQ(p.piece(1)->y, homeY);
  EXPECT_TRUE(p.mouseEnabled && p.mouseChildren);
  EXPECT_FALSE(gateOpen());
  tap(*p.rotor(3));  // ignored: the gate is closed until the test
  wait(99);
  EXPECT_FALSE(gateOpen());
  wait(1);
  EXPECT_TRUE(gateOpen());
  EXPECT_EQ(faces(p), (Faces{1, 2, 1, 3, 3, 2, 4}));
  EXPECT_EQ(log(), (std::vector<std::string>{"count=1", "count=2", "count=3"})) << "pieces 1, 5 and 6";
}

TEST_F(GemPuzzleTest, TheEightTapSolutionOpensTheBoardOnTheDoll) {
  auto& p = board();
  for (int k : {1, 3, 2, 3, 1, 1, 2}) turn(p, k);
  EXPECT_FALSE(game::MyVar.puzzle1);
  game::clearDiagLines();
  tap(*p.rotor(2));
  wait(550);
  EXPECT_EQ(faces(p), kSolved);
  EXPECT_FALSE(game::MyVar.puzzle1) << "the test waits 100 ms";
  wait(100);
  EXPECT_TRUE(game::MyVar.puzzle1);
  EXPECT_EQ(log(), (std::vector<std::string>{"count=1", "count=2", "count=3", "count=4", "count=5", "count=6",
                                             "count=7", "success"}));
  EXPECT_TRUE(p.isPlaying());
  EXPECT_GE(p.currentFrame(), 4);
  EXPECT_FALSE(gateOpen()) << "the opening blocks input";
  wait(300);
  EXPECT_EQ(p.frameLabel(), "a3");
  EXPECT_TRUE(gateOpen());
  pf::Node* doll = p.child("doll");
  ASSERT_TRUE(doll && doll->visible && doll->buttonMode);
  tap(*doll);
  EXPECT_TRUE(game::MyVar.doll_taken);
  EXPECT_EQ(calls, std::vector<std::string>{"subtakeInv(15)"});
}

// The whole board by breadth-first search over real moves: every one of the 630 arrangements of the
// seven faces is reachable, the solution lies eight taps away by exactly three sequences, and only the
// solved arrangement opens the board.
TEST_F(GemPuzzleTest, NoSequenceShorterThanEightTapsSolvesIt) {
  puzzles::GemPuzzleProp* p = &board();
  auto move = [&](const Faces& from, int k) {
    if (p->currentFrame() != 3) {  // the last move solved it: a fresh board once the opening is over
      wait(400);
      remove(*p);
      game::MyVar.puzzle1 = false;
      p = &board();
    }
    setFaces(*p, from);
    turn(*p, k);
    Faces to = p->currentFrame() == 3 ? faces(*p) : kSolved;
    EXPECT_EQ(game::MyVar.puzzle1, to == kSolved);
    return to;
  };
  std::map<Faces, int> dist{{kStart, 0}};
  std::map<Faces, std::vector<std::vector<int>>> paths{{kStart, {{}}}};  // shortest tap sequences
  std::queue<Faces> todo;
  todo.push(kStart);
  while (!todo.empty()) {
    Faces f = todo.front();
    todo.pop();
    if (f == kSolved) continue;
    for (int k = 1; k <= 3; ++k) {
      Faces g = move(f, k);
      auto [it, fresh] = dist.emplace(g, dist[f] + 1);
      if (fresh) todo.push(g);
      if (it->second != dist[f] + 1) continue;
      for (auto seq : paths[f]) {
        seq.push_back(k);
        paths[g].push_back(seq);
      }
    }
  }
  EXPECT_EQ(dist.size(), 630u);
  EXPECT_EQ(dist[kSolved], 8);
  std::set<std::vector<int>> solutions(paths[kSolved].begin(), paths[kSolved].end());
  EXPECT_EQ(solutions,
            (std::set<std::vector<int>>{{1, 3, 2, 3, 1, 1, 2, 2}, {2, 3, 1, 2, 3, 3, 1, 1}, {3, 2, 1, 3, 3, 1, 2, 2}}));
}

// Leaving the close-up throws every rotation away; a board discarded in the middle of a move leaves
// the gate as it was and nothing half done.
TEST_F(GemPuzzleTest, ABoardBuiltAgainStartsOverAndOneLeftMidMoveLeavesNoTrace) {
  auto& p = board();
  turn(p, 1);
  remove(p);
  auto& again = board();
  EXPECT_EQ(faces(again), kStart);

  game::clearDiagLines();
  tap(*again.rotor(2));
  wait(200);
  remove(again);
  wait(1000);
  EXPECT_TRUE(gateOpen());
  EXPECT_FALSE(game::MyVar.puzzle1);
  EXPECT_TRUE(log().empty()) << "no test ran for the discarded board";
  EXPECT_EQ(faces(board()), kStart);
}

// The far view always shows the start arrangement and arms no rotor.
TEST_F(GemPuzzleTest, TheFarViewShowsTheStartAndArmsNothing) {
  auto& far = *dynamic_cast<puzzles::GemPuzzleProp*>(&place("GemPuzzleFarView", "far"));
  EXPECT_EQ(faces(far), kStart);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_FALSE(far.rotor(k)->buttonMode);
    EXPECT_FALSE(far.rotor(k)->hasAnyListener(pf::EventType::Tap));
  }
}

// The board in its close-up, played by input in a whole game.
struct GemInGame : shelltest::Fixture {
  void SetUp() override {
    start();
    toMain();
    game::MyVar.click21 = game::MyVar.diamond_hit = true;  // as the four gems leave it
    run("tap Right_btn\nwait 300\ntap mv4\nwait 300\nexpect label f12\n");
  }
  puzzles::GemPuzzleProp* board() { return ads().findAs<puzzles::GemPuzzleProp>("door"); }
};

TEST_F(GemInGame, ALeftBoardStartsOverAndTheSolvedOneHandsOverTheDoll) {
  run("tap door.r1\nwait 300\ntap Down_btn\nwait 600\nexpect label f1\nexpect gate open\n");  // left mid-move
  run("tap mv4\nwait 300\nexpect label f12\n");
  ASSERT_NE(board(), nullptr);
  EXPECT_EQ(faces(*board()), kStart);
  std::string taps;
  for (int k : {1, 3, 2, 3, 1, 1, 2, 2}) taps += "tap door.r" + std::to_string(k) + "\nwait 700\n";
  run(taps + "expect MyVar.puzzle1 true\nwait 400\nexpect gate open\ntap door.doll\nwait 1400\nexpect bar [15]\n");
  EXPECT_EQ(board()->frameLabel(), "a3");
  EXPECT_FALSE(board()->child("doll")->visible);
}

// The last rotation of the solution, and the player leaves at once, during the slide: the move ends
// and the test runs before the scene goes, so the solved board is not lost with it.
TEST_F(GemInGame, LeavingDuringTheSolvingMoveKeepsTheSolution) {
  std::string taps;
  for (int k : {1, 3, 2, 3, 1, 1, 2}) taps += "tap door.r" + std::to_string(k) + "\nwait 700\n";
  run(taps + "tap door.r2\nwait 100\ntap Down_btn\n");
  EXPECT_TRUE(game::MyVar.puzzle1);
  run("wait 600\nexpect label f1\nexpect gate open\ntap mv4\nwait 300\nexpect label f12\n");
  ASSERT_NE(board(), nullptr);
  EXPECT_EQ(board()->frameLabel(), "a3");
  EXPECT_TRUE(board()->child("doll")->visible);
}

// A rotor answers a fingertip: its tap area reaches above and below the button it draws (the button
// alone is 56 x 40, under 44 CSS px tall on an 844 x 390 phone), and stops where the area ends.
TEST_F(GemInGame, ARotorTurnsOnATapAnywhereInItsTapAreaAndNowhereOutsideIt) {
  ASSERT_NE(board(), nullptr);
  const Faces afterOneTurn[] = {{1, 2, 1, 3, 3, 2, 4}, {1, 3, 3, 2, 1, 2, 4}, {1, 2, 3, 4, 3, 1, 2}};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    pf::Rect area = board()->rotor(k)->stageBounds();
    pf::Rect drawn = board()->rotor(k)->localToStage().apply(props::geo::kRotorBox);
    const double cx = area.centre().x;
    // Inside the tap area, above and below the drawn button (and its 4 px rim); then just outside it.
    for (auto [y, turns] :
         {std::pair{area.y + 2, true}, {area.bottom() - 2, true}, {area.y - 2, false}, {area.bottom() + 2, false}}) {
      SCOPED_TRACE(y);
      if (turns) {
        EXPECT_TRUE(y < drawn.y - 4 || y > drawn.bottom() + 4);
      }
      std::string at = std::to_string(cx) + " " + std::to_string(y);
      run("press " + at + "\nrelease " + at + "\nwait 700\n");
      EXPECT_EQ(faces(*board()), turns ? afterOneTurn[k - 1] : kStart);
      if (turns) run("tap door.r" + std::to_string(k) + "\nwait 700\ntap door.r" + std::to_string(k) + "\nwait 700\n");
      EXPECT_EQ(faces(*board()), kStart);
    }
  }
}

// No rotor's tap area covers another control of the close-up, the drop area or a piece.
TEST_F(GemInGame, TheRotorsTapAreasKeepClearOfEverythingElse) {
  ASSERT_NE(board(), nullptr);
  std::vector<pf::Node*> others;
  auto visit = [&](auto&& self, pf::Node& n) -> void {
    bool pressable = n.buttonMode || n.hasAnyListener(pf::EventType::Press) || n.hasAnyListener(pf::EventType::Tap);
    if (&n != &ads() && pressable && n.visibleOnScreen() && !n.stageBounds().empty()) others.push_back(&n);
    for (const auto& c : n.children()) self(self, *c);
  };
  visit(visit, ads());
  others.push_back(board()->child("hit"));
  for (int n = 1; n <= 7; ++n) others.push_back(board()->piece(n));
  for (int k = 1; k <= 3; ++k) {
    pf::Node* r = board()->rotor(k);
    for (pf::Node* o : others) {
      if (o == r || o == board()) continue;
      EXPECT_FALSE(r->stageBounds().intersects(o->stageBounds())) << r->name << " and " << o->path();
    }
  }
}

// The clue hangs in the painting wall where a player sees it whole: clear of the HUD and of every
// hotspot, and never catching a press meant for what lies beneath.
TEST_F(GemInGame, TheClueHangsClearOfTheHotspotsAndTheHud) {
  run("tap Down_btn\nwait 300\nexpect label f1\n");
  pf::Node* clue = ads().child("gemclue");
  ASSERT_NE(clue, nullptr);
  pf::Rect box = clue->stageBounds();
  EXPECT_TRUE(pf::Rect(0, 0, 960, 540).contains({box.x, box.y}));
  for (pf::Rect hud :
       {pf::Rect{0, 0, 100, 540}, layout::kLeftBtn, layout::kRightBtn, pf::Rect{640, 0, 320, 64}, layout::kBanner}) {
    EXPECT_FALSE(box.intersects(hud));
  }
  for (const auto& n : ads().children()) {
    if (n->name.rfind("mv", 0) == 0) {
      EXPECT_FALSE(box.intersects(n->stageBounds())) << n->name;
    }
  }
  EXPECT_NE(engine->stage().hitTarget(box.centre()), clue);
}

}  // namespace
