// The room model and the search over it: the game's tables give a model with a move for every rule
// and every item, the search finds no dead end, and it does find one where a small made-up room has
// one; the judge tells reachable states from ones that no play allows, and finishing from stuck ones.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "analysis/room_model.h"
#include "analysis/room_search.h"
#include "inventory/use_rules.h"

namespace {

using namespace analysis::room;

TEST(RoomModel, HasAMoveForEveryUseRuleAndAWayToGetEveryItem) {
  const Model& m = roomModel();
  EXPECT_TRUE(m.problems.empty()) << m.problems.front();
  std::set<int> rules, items;
  for (const Move& mv : m.moves) {
    if (mv.kind == Move::Use) rules.insert(mv.rule);
    if (mv.kind == Move::Pickup) items.insert(mv.item);
  }
  for (const auto& r : inventory::useRules()) EXPECT_TRUE(rules.count(r.n)) << "rule " << r.n;
  for (int n = 1; n <= 42; ++n) EXPECT_TRUE(items.count(n)) << "item " << n;
}

TEST(RoomSearch, TheGameHasNoDeadEndAndEveryRandomOrderReachesTheExit) {
  SearchOptions o;
  o.playouts = 300;
  SearchReport r = searchRoom(roomModel(), o);
  EXPECT_TRUE(r.complete);
  EXPECT_EQ(r.deadEnds, 0u) << formatReport(r);
  EXPECT_GT(r.finishingStates, 0u);
  EXPECT_EQ(r.playoutsFinished, r.playouts) << formatReport(r);
}

// A closure makes the eager moves in one pass over an order where each comes after what enables it;
// closing the result again must add nothing, from any state that play reaches.
TEST(RoomSearch, OneClosureReachesItsFixpointFromStatesOfRandomPlay) {
  Explorer ex(roomModel());
  std::mt19937_64 rng(7);
  for (int k = 0; k < 40; ++k) {
    Bits s;
    for (std::vector<int> en = ex.enabledMoves(s); !en.empty() && !ex.finished(s); en = ex.enabledMoves(s)) {
      s = ex.apply(en[rng() % en.size()], s);
      Bits once = ex.close(s);
      ASSERT_EQ(ex.close(once), once) << roomModel().describe(s);
    }
  }
}

// A made-up room of one close-up that holds a lid and a key beside it, where taking the lid spends
// the close-up's hotspot: taking the lid first strands the key, and the search says so.
Model strandedKey() {
  Model m;
  for (const char* f : {"lid_taken", "key_taken", "door open"}) m.facts.push_back({f, {}});
  m.exitFact = 2;
  auto move = [&](const char* text, std::vector<int> need, std::vector<std::vector<int>> blocks, int sets) {
    Move mv;
    mv.text = text;
    for (int i : need) mv.need.set(i);
    for (const auto& b : blocks) {
      Bits bb;
      for (int i : b) bb.set(i);
      mv.blocks.push_back(bb);
    }
    mv.effect.set(sets);
    m.moves.push_back(mv);
  };
  move("take the lid", {}, {}, 0);
  move("take the key", {}, {{0}}, 1);  // its close-up is spent once the lid is taken
  move("open the door", {1}, {}, 2);
  return m;
}

TEST(RoomSearch, FindsTheDeadEndOfAStrandedKeyWithTheMovesThatLeadThere) {
  Model m = strandedKey();
  SearchReport r = searchRoom(m);
  EXPECT_EQ(r.deadEnds, 1u);
  EXPECT_EQ(r.firstDeadEnd, std::vector<std::string>{"take the lid"});
  ASSERT_FALSE(r.notes.empty());
  EXPECT_NE(r.notes.front().find("take the key"), std::string::npos) << r.notes.front();
  EXPECT_GT(r.playoutsFinished, 0);
  EXPECT_LT(r.playoutsFinished, r.playouts) << "some random orders take the lid first";
  EXPECT_FALSE(r.stuckPlayout.empty());

  Judge j(m);
  Bits lifted;
  lifted.set(0);
  EXPECT_TRUE(j.reachable(lifted));
  EXPECT_FALSE(j.finishes(lifted));
  EXPECT_TRUE(j.finishes(Bits{}));
}

TEST(RoomJudge, TellsPlayableStatesFromImpossibleAndStuckOnes) {
  const Model& m = roomModel();
  Judge j(m);
  struct Case {
    const char* what;
    std::vector<const char*> facts;
    int lost;  // an item the bar lost (0: none)
    bool reachable, finishes;
    const char* why;  // what the judge names as impossible
  };
  const std::vector<Case> cases = {
      {"the start", {}, 0, true, true, ""},
      {"a mask and the ladder picked up", {"devil4_taken", "lader_taken"}, 0, true, true, ""},
      {"the ladder standing", {"lader_taken", "lader_hit", "click8"}, 0, true, true, ""},
      {"a mask placed that was never picked up", {"devil1_hit"}, 0, false, true, "devil1_hit"},
      {"the coin box open on its reward with no coin placed", {"coin_hit"}, 0, false, true, "coin_hit"},
      {"the green box tapped open before the ladder stands", {"click8"}, 0, false, true, "click8"},
      {"the mask taken but gone from the bar", {"devil4_taken"}, 8, true, false, ""},
      {"the ladder taken but gone from the bar", {"lader_taken"}, 30, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bits s;
    for (const char* f : c.facts) {
      ASSERT_GE(m.factOf(f), 0) << f;
      s.set(m.factOf(f));
    }
    if (c.lost) s.set(m.items[static_cast<size_t>(c.lost)].lost);
    std::string why;
    EXPECT_EQ(j.reachable(s, &why), c.reachable);
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_EQ(j.finishes(s), c.finishes);
  }
}

}  // namespace
