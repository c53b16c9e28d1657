// A prop created with its flags already set rests on the frame they select, with its content shown,
// armed in the near twin only, and without ever closing the input gate.
#include <set>

#include "props/pickups.h"
#include "props/prop_table.h"
#include "test_props_fixture.h"

namespace {

using S = game::MyVarStore;

// One prop and the state that finishes it. Two tests loop over these rows, one with the flags set
// and one without, and EveryRowIsCovered reads the kinds.
struct Done {
  const char* kind;
  // Compared with both the current and the total frame, so "a3" has to be the last frame, and a
  // far twin has to be as long as its near one.
  int frames;                      // L, labelled "a3"
  // All of them are needed together: DialLockProp.lion with num8 but without click60 stays on
  // frame 1.
  std::vector<props::Flag> flags;  // what brings a fresh prop to "a3"
  // Tested by its first character, so a row without an offer holds an empty string and never a
  // null pointer.
  const char* offer;               // "" = nothing offered
  // Has to equal the row's own farKind, which is empty too when there is no twin.
  const char* far;                 // "" = no far twin
};

// A newly registered prop row needs an entry here, in kSockets or in the short list of
// EveryRowIsCovered, or that test fails.
const Done kDone[] = {
    {"BiscuitTrayProp", 48, {&S::crowbar1_hit}, "", "BiscuitTrayProp.far"},
    {"Biscut2RevealProp", 40, {&S::crowbar2_hit}, "biscut_2", "Biscut2RevealProp.far"},
    {"Animal2RevealProp", 46, {&S::crowbar3_hit}, "animal2", ""},
    {"Coin1RevealProp", 40, {&S::hammer1_hit}, "coin1", "Coin1RevealProp.far"},
    {"BlueRevealProp", 41, {&S::hammer2_hit}, "blue", "BlueRevealProp.far"},
    {"Kombu1RevealProp", 35, {&S::hammer3_hit}, "kombu_1", "Kombu1RevealProp.far"},
    {"Kombu2RevealProp", 20, {&S::shavel_hit}, "kombu_2", "Kombu2RevealProp.far"},
    {"KeyRevealProp", 15, {&S::bigkombu_hit}, "key", "KeyRevealProp.far"},
    {"Lord2RevealProp", 25, {&S::magnet_hit}, "lord_2", "Lord2RevealProp.far"},
    {"Magnet1RevealProp", 3, {&S::thread_hit, &S::click19}, "magnet1", ""},
    {"GirlRevealProp", 10, {&S::shape_hit}, "girl", "GirlRevealProp.far"},
    {"GanRevealProp", 10, {&S::devil_hit}, "gan", "GanRevealProp.far"},
    {"Shape3RevealProp", 10, {&S::animal_hit}, "shape3", "Shape3RevealProp.far"},
    {"KombuRevealProp", 10, {&S::mual_hit, &S::girl_hit}, "kombu", "KombuRevealProp.far"},
    {"PotRevealProp", 10, {&S::knife_hit}, "pot", "PotRevealProp.far"},
    {"HammerRevealProp", 11, {&S::stick_hit}, "hammer", "HammerRevealProp.far"},
    {"MualRevealProp", 10, {&S::biscut_hit}, "mual", ""},
    {"GreenRevealBox", 10, {&S::click8, &S::kombu_hit}, "green", "GreenRevealBox.far"},
    {"Shape1RevealBox", 10, {&S::click4, &S::coin_hit}, "shape1", "Shape1RevealBox.far"},
    {"PinkRevealBox", 10, {&S::click3, &S::lion_hit}, "pink", "PinkRevealBox.far"},
    {"Devil2Box", 10, {&S::click1}, "devil2", "Devil2Box.far"},
    {"Devil3Box", 10, {&S::click5}, "devil3", "Devil3Box.far"},
    {"PaperBox", 10, {&S::click6}, "paper", "PaperBox.far"},
    {"MagnetBox", 10, {&S::click15}, "magnet", "MagnetBox.far"},
    {"ThreadBox", 10, {&S::click9}, "thread", "ThreadBox.far"},
    {"Lord3Box", 10, {&S::click11}, "lord_3", "Lord3Box.far"},
    {"Shape2Box", 10, {&S::click13}, "shape2", "Shape2Box.far"},
    {"Coin3Box", 25, {&S::click20}, "coin3", ""},
    {"Biscut3Box", 10, {&S::click17}, "biscut_3", ""},
    {"Biscut4Box", 11, {&S::click18}, "biscut_4", ""},
    {"Coin4Box", 2, {&S::click16}, "coin4", ""},
    {"DialLockProp.arrow", 10, {&S::click10, &S::arrowdone}, "animal1", "DialLockFarView.arrow"},
    {"DialLockProp.lion", 10, {&S::click60, &S::num8}, "lion_2", "DialLockFarView.lion"},
    {"DialLockProp.shape", 10, {&S::click14, &S::shapedone}, "crowbar", "DialLockFarView.shape"},
    {"DialLockProp.symbol", 20, {&S::click12, &S::symboldone}, "shape4", "DialLockFarView.symbol"},
    {"GemPuzzleProp", 9, {&S::click21, &S::diamond_hit, &S::puzzle1}, "doll", "GemPuzzleFarView"},
};

// A socket has just two rests, frame 1 while empty and its last frame once filled, so one flag and
// one length describe it.
struct Sock {
  const char* kind;
  props::Flag placed;
  int frames;
};
// The length goes by family: 8 frames for the sticks, 12 for the lords, 10 for the rest.
const Sock kSockets[] = {
    {"SocketProp.shape1", &S::shape1_hit, 10},   {"SocketProp.shape2", &S::shape2_hit, 10},
    {"SocketProp.shape3", &S::shape3_hit, 10},   {"SocketProp.shape4", &S::shape4_hit, 10},
    {"SocketProp.devil1", &S::devil1_hit, 10},   {"SocketProp.devil2", &S::devil2_hit, 10},
    {"SocketProp.devil3", &S::devil3_hit, 10},   {"SocketProp.devil4", &S::devil4_hit, 10},
    {"SocketProp.mual", &S::mual_hit, 10},       {"SocketProp.girl", &S::girl_hit, 10},
    {"SocketProp.animal1", &S::animal1_hit, 10}, {"SocketProp.animal2", &S::animal2_hit, 10},
    {"SocketProp.animal3", &S::animal3_hit, 10}, {"SocketProp.knife1", &S::knife1_hit, 10},
    {"SocketProp.knife2", &S::knife2_hit, 10},   {"SocketProp.knife3", &S::knife3_hit, 10},
    {"SocketProp.stick1", &S::stick1_hit, 8},    {"SocketProp.stick2", &S::stick2_hit, 8},
    {"SocketProp.stick3", &S::stick3_hit, 8},    {"SocketProp.stick4", &S::stick4_hit, 8},
    {"SocketProp.lord1", &S::lord1_hit, 12},     {"SocketProp.lord2", &S::lord2_hit, 12},
    {"SocketProp.lord3", &S::lord3_hit, 12},
};

// Taken or not, for the content a rest offers.
void setTaken(const std::string& child, bool taken) {
  // An item records being taken as a bool, a piece as an int of 0 or 1, so the name is tried in
  // both tables. Only the piece's own field is written; the count of its set stays as it was.
  if (auto* item = props::pickupByChild(child)) game::MyVar.*item->taken = taken;
  if (auto* piece = props::pieceByChild(child)) game::MyVar.*piece->piece = taken ? 1 : 0;
}

// Looks for the prop's own handler, on a tap for an item or on a press for a piece. Either one is
// enough, so this does not tell which of the two a child ought to have.
bool armed(props::Prop& p, pf::Node& n) {
  return n.has(pf::EventType::Tap, &p, &props::Prop::itemFun) ||
         n.has(pf::EventType::Press, &p, &props::Prop::pieceFun);
}

}  // namespace

TEST_F(PropsTest, EveryRowRestoresToA3WithItsContentInBothTwins) {
  for (const auto& d : kDone) {
    // For a row that offers nothing, such as BiscuitTrayProp, the two passes are the same.
    for (bool taken : {false, true}) {
      SCOPED_TRACE(std::string(d.kind) + (taken ? " taken" : " lying"));
      // The store is global, so flags of the row before would otherwise still select frames here.
      // Everything is set before place(), because the frame is expected as soon as the prop is in
      // the scene.
      game::MyVar.reset_fun();
      for (auto f : d.flags) game::MyVar.*f = true;
      if (*d.offer) setTaken(d.offer, taken);
      std::vector<std::string> twins = {d.kind};
      if (*d.far) twins.push_back(d.far);
      // Checks the link between the twins in the registered row as well, since the loop below
      // takes the far kind from this table.
      EXPECT_EQ(props::rowByKind(d.kind)->farKind, d.far);
      for (auto& kind : twins) {
        bool far = kind != d.kind;
        auto& p = place(kind);
        EXPECT_EQ(p.currentFrame(), d.frames) << kind;
        EXPECT_EQ(p.totalFrames(), d.frames) << kind;
        EXPECT_EQ(p.frameLabel(), "a3") << kind;
        EXPECT_FALSE(p.isPlaying());
        EXPECT_TRUE(gateOpen()) << "a restore never blocks input";
        if (*d.offer) {
          // Visibility follows the taken flag alone, while button mode and listener also need the
          // near twin. With PaperBox and the paper lying, both twins show it but only the near one
          // arms it; once taken, it is hidden and unarmed in both.
          pf::Node* content = p.child(d.offer);
          ASSERT_NE(content, nullptr) << kind;
          EXPECT_EQ(content->visible, !taken) << kind;
          EXPECT_EQ(content->buttonMode, !taken && !far) << kind;
          EXPECT_EQ(armed(p, *content), !taken && !far) << kind;
        }
        if (far) {
          // Either switch left on fails: one is for the prop itself, the other for its children.
          EXPECT_FALSE(p.mouseEnabled || p.mouseChildren) << "a far twin takes no input";
        }
        // The scene holds the prop after place() returns, so the reference must not be used past
        // this point.
        remove(p);
      }
      // The list is not cleared between rows, so one stray call makes this and every later pass
      // fail; the first trace reported is the one to look at.
      EXPECT_TRUE(calls.empty()) << "a restore calls no root operation";
    }
  }
}

// The counterpart of the test above: with no flag set, no row may start beyond frame 1, which
// catches a rest that is selected without its flags.
TEST_F(PropsTest, EveryRowRestsClosedOnAFreshGame) {
  for (const auto& d : kDone) {
    game::MyVar.reset_fun();
    for (std::string kind : {std::string(d.kind), std::string(d.far)}) {
      // An empty far name means there is no twin to build.
      if (kind.empty()) continue;
      auto& p = place(kind);
      EXPECT_EQ(p.currentFrame(), 1) << kind;
      EXPECT_FALSE(p.isPlaying()) << kind;
      remove(p);
    }
  }
}

// The intermediate rests: what part of a prop's flags selects, near and far.
TEST_F(PropsTest, PartialFlagsSelectTheIntermediateRest) {
  struct Case {
    const char* kind;
    std::vector<props::Flag> flags;
    // The twins are listed apart because they can read the same flags differently: click10 alone
    // puts the arrow lock on 2 near but leaves it on 1 far.
    int nearFrame, farFrame;  // farFrame 0: no far twin
  };
  // Flags count in order. For GemPuzzleProp, click21 gives 2 and diamond_hit added to it gives 3,
  // but puzzle1 without diamond_hit still gives 2.
  const Case cases[] = {
      {"Magnet1RevealProp", {&S::thread_hit}, 2, 0},
      {"Magnet1RevealProp", {&S::click19}, 1, 0},  // the tap area comes only after the thread
      {"GreenRevealBox", {&S::click8}, 2, 2},
      {"GreenRevealBox", {&S::kombu_hit}, 1, 1},
      {"KombuRevealProp", {&S::mual_hit}, 1, 1},
      {"KombuRevealProp", {&S::hhh}, 1, 1},
      {"DialLockProp.arrow", {&S::click10}, 2, 1},  // the far view shows the closed box until solved
      {"DialLockProp.lion", {&S::num8}, 1, 10},
      {"DialLockProp.lion", {&S::click6}, 1, 1},  // click6 is the paper box's, not the lion lock's
      {"PaperBox", {&S::click60}, 1, 1},
      {"DialLockProp.symbol", {&S::click12}, 12, 12},
      {"DialLockProp.symbol", {&S::symboldone}, 1, 1},
      {"GemPuzzleProp", {&S::click21}, 2, 2},
      {"GemPuzzleProp", {&S::click21, &S::diamond_hit}, 3, 3},
      {"GemPuzzleProp", {&S::click21, &S::puzzle1}, 2, 2},
  };
  for (const auto& c : cases) {
    game::MyVar.reset_fun();
    for (auto f : c.flags) game::MyVar.*f = true;
    auto& near = place(c.kind);
    EXPECT_EQ(near.currentFrame(), c.nearFrame) << c.kind;
    remove(near);
    if (!c.farFrame) continue;
    // The far kind comes from the registered row, so the table needs to name only the near one.
    auto& far = place(props::rowByKind(c.kind)->farKind);
    EXPECT_EQ(far.currentFrame(), c.farFrame) << c.kind << " far";
    remove(far);
  }
}

TEST_F(PropsTest, SocketsRestoreFromTheirPlacementFlag) {
  for (const auto& s : kSockets) {
    for (bool placed : {false, true}) {
      game::MyVar.reset_fun();
      // Assigned in both passes, so the empty case is checked against an explicit false.
      game::MyVar.*s.placed = placed;
      auto& p = place(s.kind, "d1");
      EXPECT_EQ(p.totalFrames(), s.frames) << s.kind;
      EXPECT_EQ(p.currentFrame(), placed ? s.frames : 1) << s.kind;
      EXPECT_TRUE(gateOpen());
      remove(p);
    }
  }
}

// The holders place their sockets as d1..d4, and each restores from its own flag, far twin too.
TEST_F(PropsTest, HoldersShowEachSocketByItsOwnFlag) {
  // Sockets 1 and 3 are filled and 2 and 4 left empty, so a socket reading its neighbour's flag
  // would show the wrong frame.
  game::MyVar.shape1_hit = game::MyVar.shape3_hit = true;
  for (const char* kind : {"GirlRevealProp", "GirlRevealProp.far"}) {
    auto& p = place(kind);
    EXPECT_EQ(p.currentFrame(), 1);
    // For d1 to d4: 10 is the last frame of a shape socket, 1 the empty one. The holder itself
    // stays on 1, as shape_hit is not set.
    int expect[] = {10, 1, 10, 1};
    for (int i = 1; i <= 4; ++i) {
      auto* d = p.childAs<pf::Clip>("d" + std::to_string(i));
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->kindName(), "SocketProp.shape" + std::to_string(i));
      EXPECT_EQ(d->currentFrame(), expect[i - 1]) << kind << " d" << i;
    }
    remove(p);
  }
  // Lord sockets have 12 frames, so the filled d2 rests on 12 while d1 stays on 1.
  game::MyVar.lord2_hit = true;
  auto& paper = place("PaperSocketsProp");
  EXPECT_EQ(paper.child("hit"), nullptr) << "the whole paper page door is the target";
  EXPECT_EQ(paper.childAs<pf::Clip>("d1")->currentFrame(), 1);
  EXPECT_EQ(paper.childAs<pf::Clip>("d2")->currentFrame(), 12);
}

// Pictures of placed pieces: shown exactly by their flags; the tray leaves all four once complete.
TEST_F(PropsTest, PicturesFollowTheirPlacementFlags) {
  game::MyVar.crowbar1_hit = true;
  // Only the second and fourth pieces are placed, which gives the pattern false, true, false, true
  // below.
  game::MyVar.biscut2_hit = game::MyVar.biscut4_hit = true;
  for (const char* kind : {"BiscuitTrayProp", "BiscuitTrayProp.far"}) {
    auto& p = place(kind);
    EXPECT_EQ(p.frameLabel(), "a3");
    std::vector<bool> shown;
    for (const char* b : {"b1", "b2", "b3", "b4"}) shown.push_back(p.child(b)->visible);
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true})) << kind;
    remove(p);
  }
  // The flags of pieces 1 and 3 are still false, so b1 and b3 being visible shows that the single
  // flags no longer decide.
  game::MyVar.biscut_hit = true;  // complete: left as drawn, all shown
  auto& tray = place("BiscuitTrayProp");
  for (const char* b : {"b1", "b2", "b3", "b4"}) EXPECT_TRUE(tray.child(b)->visible) << b;
  remove(tray);

  // A socket box tapped open with one kombu piece placed: opened rest, that piece's picture only.
  game::MyVar.click8 = game::MyVar.kombu2_hit = true;
  for (const char* kind : {"GreenRevealBox", "GreenRevealBox.far"}) {
    auto& box = place(kind);
    EXPECT_EQ(box.currentFrame(), 2);
    EXPECT_FALSE(box.child("d1")->visible);
    EXPECT_TRUE(box.child("d2")->visible);
    // The hidden picture must still exist as a clip on its first frame.
    EXPECT_EQ(box.childAs<pf::Clip>("d1")->currentFrame(), 1) << "a place that item use may fill";
    remove(box);
  }
  // The gems on the puzzle's second rest.
  game::MyVar.click21 = game::MyVar.pink_hit = true;
  // blue_hit is still false, so of the two gems only the pink one may show.
  auto& gem = place("GemPuzzleFarView");
  EXPECT_EQ(gem.currentFrame(), 2);
  EXPECT_FALSE(gem.child("blue")->visible);
  EXPECT_TRUE(gem.child("pink")->visible);
}

// This prop has no "a3" and offers two things at once, a piece and an item, so it does not fit the
// kDone table.
TEST_F(PropsTest, MugLordPropArmsBothLooseThingsOnItsOnlyFrame) {
  // The near twin is built with the piece taken and the mug lying, the far one the other way
  // round, so each child is seen both shown and hidden.
  game::MyVar.lord1 = 1;
  auto& near = place("MugLordProp");
  EXPECT_EQ(near.totalFrames(), 1);
  EXPECT_FALSE(near.child("lord_1")->visible);
  EXPECT_TRUE(near.child("mug")->visible);
  EXPECT_TRUE(near.child("mug")->has(pf::EventType::Tap, &near, &props::Prop::itemFun));
  game::MyVar.lord1 = 0;
  game::MyVar.mug_taken = true;
  auto& far = place("MugLordProp.far", "mugfar");
  EXPECT_TRUE(far.child("lord_1")->visible);
  EXPECT_FALSE(far.child("lord_1")->buttonMode);
  EXPECT_FALSE(far.child("mug")->visible);
}

TEST_F(PropsTest, TheGemPuzzleShowsTheStartArrangementOnItsThirdRest) {
  // puzzle1 stays false: with it the prop would rest on its last frame, 9, instead of 3.
  game::MyVar.click21 = game::MyVar.diamond_hit = true;
  for (const char* kind : {"GemPuzzleProp", "GemPuzzleFarView"}) {
    auto& p = place(kind);
    // Stops the test here on a wrong rest, before the m clips are looked up and dereferenced.
    ASSERT_EQ(p.currentFrame(), 3);
    std::vector<int> faces;
    for (int n = 1; n <= 7; ++n) faces.push_back(p.childAs<pf::Clip>("m" + std::to_string(n))->currentFrame());
    // The current frame of each clip is its face, read from m1 to m7. Faces repeat, as with m1 and
    // m4 both on 1, so the whole sequence is compared.
    EXPECT_EQ(faces, (std::vector<int>{1, 2, 3, 1, 3, 2, 4})) << kind;
    remove(p);
  }
}

// Every registered row is one that these tests know, so none slips through untested.
TEST_F(PropsTest, EveryRowIsCovered) {
  // Kinds that are in neither table, because their frames or contents do not fit its columns.
  std::set<std::string> known = {"MugLordProp", "Biscut3AutoBox", "PaperSocketsProp"};
  for (auto& d : kDone) known.insert(d.kind);
  for (auto& s : kSockets) known.insert(s.kind);
  // Checked both ways: a registered row missing from the lists fails here, and a listed kind that
  // is no longer registered fails in the next loop.
  for (const auto* row : props::propRows()) EXPECT_TRUE(known.count(row->kind)) << row->kind;
  for (auto& k : known) EXPECT_NE(props::rowByKind(k), nullptr) << k;
}
