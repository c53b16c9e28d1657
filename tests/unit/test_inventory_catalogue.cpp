// The item catalogue and the bar it builds: every kind once, the examined pages, the counted sets,
// and the 42 slots and anchors of the bar.
#include <gtest/gtest.h>

#include <map>

#include "inventory/catalogue.h"
#include "inventory/counted_sets.h"
#include "test_inventory_fixture.h"

namespace {

using inventory::ItemUse;

// Checks the catalogue in both directions: each id in the two tables must show its trait, and each
// other id must not. A kind that becomes examined or counted therefore needs its row here too.
TEST(Catalogue, EveryKindOnceWithItsUse) {
  // Item id to the panel frame of its page. Pages start at 2 because the closed panel rests on
  // frame 1, and an item without a page reports 0.
  const std::map<int, int> examined = {{32, 2}, {34, 3}, {15, 4}, {27, 5}, {29, 6}, {21, 7}, {1, 8}};
  const std::map<int, size_t> stackPlaces = {{36, 3}, {37, 3}, {38, 3}, {39, 4}, {40, 2}, {41, 4}};
  for (int id = 1; id <= inventory::kItemCount; ++id) {
    SCOPED_TRACE(id);
    const auto* k = inventory::itemKind(id);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->id, id);
    EXPECT_STRNE(k->name, "");
    EXPECT_EQ(k->use == ItemUse::Examined, examined.count(id) == 1);
    EXPECT_EQ(inventory::panelFrameOf(id), examined.count(id) ? examined.at(id) : 0);
    const auto* set = inventory::countedSetOf(id);
    EXPECT_EQ(set != nullptr, stackPlaces.count(id) == 1);
    if (set) {
      EXPECT_EQ(set->item, id);
      EXPECT_EQ(set->places.size(), stackPlaces.at(id));
      EXPECT_NE(set->count, nullptr);
    }
  }
  // Ids start at 1, so 0 and 43 are the nearest ids outside the range, and both give null.
  EXPECT_EQ(inventory::itemKind(0), nullptr);
  EXPECT_EQ(inventory::itemKind(43), nullptr);
  EXPECT_EQ(inventory::countedSetOf(35), nullptr);
}

// A set's enum value is also its index in the table. The pairwise check keeps two stacks from
// sharing a counter, where using up one would drain the other.
TEST(Catalogue, CountedSetsKeepSeparateCounters) {
  const auto& sets = inventory::countedSets();
  for (size_t i = 0; i < sets.size(); ++i) {
    EXPECT_EQ(static_cast<size_t>(sets[i].set), i);
    for (size_t j = i + 1; j < sets.size(); ++j) EXPECT_NE(sets[i].count, sets[j].count) << i << " " << j;
  }
}

using invtest::Bar;

TEST_F(Bar, HoldsFortyTwoSlotsWithTheirIdsAndFortyTwoAnchors) {
  EXPECT_TRUE(bar().empty());
  for (int n = 1; n <= 42; ++n) {
    SCOPED_TRACE(n);
    auto* s = slot(n);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->id, n);
    EXPECT_TRUE(s->has(pf::EventType::Press, &ads(), &game::Ads::pannalscontentclicks));
    // Only the counted stacks, ids 36 to 41, carry a text field for their number.
    EXPECT_EQ(s->child("gtxt") != nullptr, n >= 36 && n <= 41);
    // Slots count from 1 and anchors from 0, so slot 42 is checked beside anchor 41.
    auto* a = anchor(n - 1);
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->y, layout::anchorY(n - 1));
  }
}

TEST_F(Bar, ASecondGameStartsWithAnEmptyBarArmedAgain) {
  takeAll({8, 30});
  ads().gotoAndStop("finalpages");  // the HUD goes with the end of the game
  run("tap again_btn\n");
  toMain();
  EXPECT_TRUE(bar().empty());
  take(4);
  EXPECT_EQ(bar(), std::vector<int>{4});
  pressSlot(4);
  EXPECT_TRUE(dragging());
  EXPECT_EQ(proxy()->id, 4);
  // A miss, so the item flies back; the 400 ms wait outlasts that flight.
  releaseAt(600, 300);
  wait(400);
  EXPECT_TRUE(slot(4)->visible);
  EXPECT_DOUBLE_EQ(slot(30)->x, layout::kSlotRestX);  // a fresh bar: the old game's slots are gone
}

}  // namespace
