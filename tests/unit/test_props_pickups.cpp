// The pickups: every one-off item has one row and one place, a tap takes it by the one pickup rule,
// a press takes a piece of a counted set by the piece rule.
#include <set>

#include "props/pickups.h"
#include "props/prop_table.h"
#include "test_props_fixture.h"

namespace {
using S = game::MyVarStore;

// Which prop rows offer a child, by kind.
std::vector<std::string> offeredBy(const std::string& child) {
  std::vector<std::string> out;
  for (const auto* row : props::propRows())
    for (auto& rest : row->rests)
      for (auto& o : rest.offers)
        if (o.child == child) out.push_back(row->kind);
  return out;
}
}  // namespace

TEST(PropsPickupTable, EveryOneOffItemHasOneRowAndOnePlace) {
  pf::NullServices services;
  pf::Engine engine(services.set());
  props::install();
  puzzles::install();
  std::set<int> ids;
  std::set<std::string> children;
  std::vector<props::Flag> flags;
  for (auto& r : props::pickups()) {
    ids.insert(r.id);
    children.insert(r.child);
    for (auto f : flags) EXPECT_NE(f, r.taken) << r.child << " shares a taken flag";
    flags.push_back(r.taken);
    EXPECT_EQ(std::string(r.handler), std::string(r.child) + "Fun");
    auto offered = offeredBy(r.child);
    if (r.onRoot) {
      EXPECT_TRUE(offered.empty()) << r.child << " lies in its scene";
    } else {
      EXPECT_EQ(offered, std::vector<std::string>{r.where}) << r.child;
    }
  }
  std::set<int> expected;
  for (int i = 1; i <= 35; ++i) expected.insert(i);
  expected.insert(42);
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(children.size(), 36u);
  for (auto& p : props::propPieces()) {
    std::vector<std::string> where{p.where};
    if (where[0] == "Biscut3Box") where.push_back("Biscut3AutoBox");  // the doll page's two forms
    EXPECT_EQ(offeredBy(p.child), where) << p.child;
    EXPECT_NE(props::setByItem(p.set), nullptr);
  }
  // Every child a prop offers is a known pickup or piece.
  for (const auto* row : props::propRows())
    for (auto& rest : row->rests)
      for (auto& o : rest.offers) EXPECT_TRUE(props::pickupByChild(o.child) || props::pieceByChild(o.child)) << o.child;
}

TEST_F(PropsTest, ATapTakesAnItemOnceByThePickupRule) {
  struct Case {
    const char* kind;
    std::vector<props::Flag> preset;
    const char* child;
    props::Flag taken;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"Coin1RevealProp", {&S::hammer1_hit}, "coin1", &S::coin1_taken, {"subtakeInv(17)"}},
      {"MugLordProp", {}, "mug", &S::mug_taken, {"subtakeInv(34)"}},
      {"DialLockProp.shape", {&S::click14, &S::shapedone}, "crowbar", &S::crowbar_taken, {"subtakeInv(33)"}},
      // The four whose page is then used up.
      {"Animal2RevealProp", {&S::crowbar3_hit}, "animal2", &S::animal2_taken, {"subtakeInv(2)", "mummyfun"}},
      {"Coin3Box", {&S::click20}, "coin3", &S::coin3_taken, {"subtakeInv(18)", "jarfun"}},
      {"Coin4Box", {&S::click16}, "coin4", &S::coin4_taken, {"subtakeInv(19)", "mugfun"}},
      {"Magnet1RevealProp",
       {&S::thread_hit, &S::click19},
       "magnet1",
       &S::magnet1_taken,
       {"subtakeInv(22)", "magnetfun"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    game::MyVar.reset_fun();
    calls.clear();
    for (auto f : c.preset) game::MyVar.*f = true;
    auto& p = place(c.kind);
    pf::Node* item = p.child(c.child);
    ASSERT_NE(item, nullptr);
    tap(*item);
    EXPECT_TRUE(game::MyVar.*c.taken);
    EXPECT_FALSE(item->visible);
    EXPECT_FALSE(item->buttonMode);
    EXPECT_FALSE(item->hasAnyListener(pf::EventType::Tap));
    EXPECT_EQ(calls, c.calls);
    // Shown again (as a stray tap could find it): nothing happens a second time.
    item->visible = true;
    tap(*item);
    EXPECT_EQ(calls, c.calls);
    remove(p);
  }
}

TEST_F(PropsTest, APressThatIsReleasedElsewhereTakesNoItem) {
  game::MyVar.click6 = true;
  auto& p = place("PaperBox");
  press(*p.child("paper"));
  stage().pointerUp(5, 5);
  EXPECT_FALSE(game::MyVar.paper_taken);
  EXPECT_TRUE(p.child("paper")->visible);
  EXPECT_TRUE(calls.empty());
}

TEST_F(PropsTest, APressTakesAPieceByTheCountedSetRule) {
  struct Case {
    const char* kind;
    std::vector<props::Flag> preset;
    const char* child;
    int carried;  // pieces of the set already carried
    int S::*piece;
    int S::*count;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      // The stack was empty: it enters the bar with the full flight, badge first.
      {"Kombu1RevealProp",
       {&S::hammer3_hit},
       "kombu_1",
       0,
       &S::kombu1,
       &S::KombuCount,
       {"textFun(40)", "subtakeInv(40)"}},
      // Already in the bar: the short flight only.
      {"Lord3Box", {&S::click11}, "lord_3", 2, &S::lord3, &S::LordCount, {"StartFun1(36)"}},
      {"DialLockProp.lion",
       {&S::click60, &S::num8},
       "lion_2",
       0,
       &S::lion2,
       &S::LionCount,
       {"textFun(37)", "subtakeInv(37)"}},
      // The examined items' pieces use the page up afterwards, whichever branch ran.
      {"Biscut3Box",
       {&S::click17},
       "biscut_3",
       0,
       &S::biscut3,
       &S::BiscutCount,
       {"textFun(39)", "subtakeInv(39)", "dollfun"}},
      {"Biscut3Box", {&S::click17}, "biscut_3", 1, &S::biscut3, &S::BiscutCount, {"StartFun1(39)", "dollfun"}},
      {"Biscut4Box", {&S::click18}, "biscut_4", 3, &S::biscut4, &S::BiscutCount, {"StartFun1(39)", "ganfun"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " carrying " + std::to_string(c.carried));
    game::MyVar.reset_fun();
    calls.clear();
    for (auto f : c.preset) game::MyVar.*f = true;
    game::MyVar.*c.count = c.carried;
    auto& p = place(c.kind);
    pf::Node* piece = p.child(c.child);
    ASSERT_NE(piece, nullptr);
    press(*piece);  // no release needed
    EXPECT_EQ(game::MyVar.*c.piece, 1);
    EXPECT_EQ(game::MyVar.*c.count, c.carried + 1);
    EXPECT_FALSE(piece->visible);
    EXPECT_FALSE(piece->hasAnyListener(pf::EventType::Press));
    EXPECT_EQ(calls, c.calls);
    stage().pointerUp(5, 5);
    remove(p);
  }
}

TEST_F(PropsTest, WithoutTheShortFlightAPieceStillRefreshesTheBadge) {
  props::rootOps().setStartFun1 = nullptr;
  game::MyVar.click11 = true;
  game::MyVar.LordCount = 1;
  auto& p = place("Lord3Box");
  press(*p.child("lord_3"));
  EXPECT_EQ(game::MyVar.LordCount, 2);
  EXPECT_EQ(calls, std::vector<std::string>{"textFun(36)"});
}

TEST_F(PropsTest, ALooseItemIsArmedOnceAndHiddenOnceTaken) {
  auto devil = std::make_shared<pf::Shape>("devil4", pf::Rect{0, 0, 80, 80});
  devil->x = 500;
  controller().addChild(devil);
  props::armLoosePickup(*devil);
  props::armLoosePickup(*devil);  // a scene entry arming it again changes nothing
  EXPECT_TRUE(devil->buttonMode);
  tap(*devil);
  EXPECT_TRUE(game::MyVar.devil4_taken);
  EXPECT_FALSE(devil->visible);
  EXPECT_EQ(calls, std::vector<std::string>{"subtakeInv(8)"});

  auto again = std::make_shared<pf::Shape>("devil4", pf::Rect{0, 0, 80, 80});
  props::armLoosePickup(*again);
  EXPECT_FALSE(again->visible);
  EXPECT_FALSE(again->hasAnyListener(pf::EventType::Tap));
}
