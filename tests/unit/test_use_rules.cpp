// The rule table at work: an item dragged by input over a target in a given state either fires the
// one rule that holds first (and its flag is written), or misses and flies back to the bar.
#include <gtest/gtest.h>

#include <functional>

#include "inventory/catalogue.h"
#include "test_use_fixture.h"

namespace {

using game::MyVar;
using game::MyVarStore;
using V = MyVarStore;

struct Case {
  const char* what;
  int item;
  const char* scene;
  std::vector<bool V::*> flags;  // set before the scene is entered (the props restore from them)
  const char* target;
  int rule;          // 0: a miss
  int count = 1;     // pieces carried of a counted stack
  int pageItem = 0;  // an examined item whose page is open during the drop
};

std::ostream& operator<<(std::ostream& o, const Case& c) {
  return o << c.what;
}

struct Rules : usetest::Use, ::testing::WithParamInterface<Case> {};

TEST_P(Rules, TheFirstRuleThatHoldsFiresOrTheItemFliesBack) {
  const Case& c = GetParam();
  for (auto f : c.flags) MyVar.*f = true;
  enter(c.scene);
  if (c.pageItem) carry(c.pageItem);
  carry(c.item, c.count);
  if (c.pageItem) {
    openPage(c.pageItem);
    ASSERT_TRUE(ads().DragClip);
  }
  auto before = dump();

  lift(c.item, c.target);
  EXPECT_EQ(ruleNow(), c.rule);
  pf::Point p = stage().pointer();
  releaseAt(p.x, p.y);
  EXPECT_FALSE(dragging());
  EXPECT_TRUE(ads().abcdefgh);

  if (c.rule != 0) {
    const auto& r = inventory::useRules()[c.rule - 1];
    if (r.sets) {
      EXPECT_TRUE(MyVar.*r.sets);
    }
    return;
  }
  // A miss changes no flag; the item is back in its place, a piece back on its stack.
  wait(400);
  auto after = dump();
  for (const auto& f : MyVarStore::fields()) {
    std::string key = std::string("MyVar.") + f.name;
    EXPECT_EQ(after[key], before[key]) << key;
  }
  EXPECT_TRUE(slot(c.item)->visible);
  EXPECT_EQ(after["bar"], before["bar"]);
}

const Case kCases[] = {
    // Kept tools on their doors, and on doors they have opened already.
    {"crowbar_opens_the_tray", 33, "f9", {}, "door.hit", 1},
    {"crowbar_on_the_opened_tray", 33, "f9", {&V::crowbar1_hit}, "door.hit", 0},
    {"crowbar_opens_the_f30_door", 33, "f30", {}, "door.hit", 2},
    {"hammer_opens_the_f11_box", 20, "f11", {}, "door.hit", 3},
    {"hammer_on_the_opened_f11_box", 20, "f11", {&V::hammer1_hit}, "door.hit", 0},
    {"hammer_opens_the_f19_door", 20, "f19", {}, "door.hit", 4},
    {"hammer_opens_the_f32_door", 20, "f32", {}, "door.hit", 5},
    {"hammer_on_the_tray", 20, "f9", {}, "door.hit", 0},
    {"crowbar_beside_the_door", 33, "f9", {}, "Right_btn", 0},
    // One-off items on their doors.
    {"shovel", 28, "f36", {}, "door.hit", 6},
    {"blue_gem_on_the_closed_cover", 23, "f12", {}, "door.hit", 0},
    {"blue_gem", 23, "f12", {&V::click21}, "door.hit", 7},
    {"pink_gem", 24, "f12", {&V::click21}, "door.hit", 8},
    {"green_gem", 25, "f12", {&V::click21}, "door.hit", 9},
    {"violet_gem", 26, "f12", {&V::click21}, "door.hit", 10},
    {"kombu", 31, "f39", {}, "door.hit", 11},
    {"kombu_on_the_opened_door", 31, "f39", {&V::bigkombu_hit}, "door.hit", 0},
    {"second_magnet", 22, "f22", {}, "door.hit", 20},
    // Each one-off piece into its own socket, and only while that socket is empty.
    {"shape_11", 11, "f13", {}, "door.hit", 12},
    {"shape_12", 12, "f13", {&V::shape1_hit}, "door.hit", 13},
    {"shape_13", 13, "f13", {}, "door.hit", 14},
    {"shape_14", 14, "f13", {}, "door.hit", 15},
    {"shape_11_into_its_full_socket", 11, "f13", {&V::shape1_hit}, "door.hit", 0},
    {"devil_7", 7, "f21", {}, "door.hit", 16},
    {"devil_8", 8, "f21", {}, "door.hit", 17},
    {"devil_9", 9, "f21", {}, "door.hit", 18},
    {"devil_10", 10, "f21", {}, "door.hit", 19},
    {"devil_7_among_the_shapes", 7, "f13", {}, "door.hit", 0},
    {"mual", 6, "f23", {}, "door.hit", 21},
    {"girl", 5, "f23", {&V::mual_hit}, "door.hit", 22},
    {"animal_2", 2, "f25", {}, "door.hit", 23},
    {"animal_3", 3, "f25", {}, "door.hit", 24},
    {"animal_4", 4, "f25", {}, "door.hit", 25},
    // Coins: the places exist on the opened box only; a place already shown takes nothing more.
    {"coin_16_on_the_closed_box", 16, "f16", {}, "door.hit", 0},
    {"coin_16", 16, "f16", {&V::click4}, "door.hit", 26},
    {"coin_17", 17, "f16", {&V::click4}, "door.hit", 27},
    {"coin_18", 18, "f16", {&V::click4}, "door.hit", 28},
    {"coin_19", 19, "f16", {&V::click4}, "door.hit", 29},
    {"coin_17_on_its_shown_place", 17, "f16", {&V::click4, &V::coin2_hit}, "door.hit", 0},
    // The ladder and the key.
    {"ladder", 30, "f5", {}, "hit", 30},
    {"ladder_in_another_view", 30, "f4", {}, "Right_btn", 0},
    {"key", 35, "f26", {}, "door.hit", 31},
    // Counted pieces: the lowest free place.
    {"biscuit_on_the_closed_tray", 39, "f9", {}, "door.hit", 0},
    {"biscuit", 39, "f9", {&V::crowbar1_hit}, "door.hit", 32},
    {"biscuit_third_place", 39, "f9", {&V::crowbar1_hit, &V::biscut1_hit, &V::biscut2_hit}, "door.hit", 34},
    {"biscuit_only_the_second_place_free",
     39,
     "f9",
     {&V::crowbar1_hit, &V::biscut1_hit, &V::biscut3_hit, &V::biscut4_hit},
     "door.hit",
     33},
    {"knife", 38, "f14", {}, "door.hit", 36, 2},
    {"knife_first_socket_full", 38, "f14", {&V::knife1_hit}, "door.hit", 37},
    {"knife_every_socket_full", 38, "f14", {&V::knife1_hit, &V::knife2_hit, &V::knife3_hit}, "door.hit", 0},
    {"lion_on_the_closed_box", 37, "f15", {}, "door.hit", 0, 2},
    {"lion", 37, "f15", {&V::click3}, "door.hit", 39},
    {"lion_last_place", 37, "f15", {&V::click3, &V::lion1_hit, &V::lion2_hit}, "door.hit", 41},
    {"stick", 41, "f24", {}, "door.hit", 42, 3},
    {"stick_last_socket", 41, "f24", {&V::stick1_hit, &V::stick2_hit, &V::stick3_hit}, "door.hit", 45},
    {"kombu_piece_on_the_closed_box", 40, "f29", {}, "door.hit", 0},
    {"kombu_piece", 40, "f29", {&V::click8}, "door.hit", 46},
    {"kombu_piece_second_place", 40, "f29", {&V::click8, &V::kombu1_hit}, "door.hit", 47},
    // With a page open the scene's targets take nothing; the page's own do.
    {"crowbar_on_the_tray_with_a_page_open", 33, "f9", {}, "door.hit", 0, 1, 34},
    {"knife_on_the_pot_with_a_page_open", 38, "f14", {}, "door.hit", 0, 2, 32},
    {"crowbar_on_the_mummy_page", 33, "main", {}, "panel.door.hit", 48, 1, 32},
    {"crowbar_on_the_opened_mummy_page", 33, "main", {&V::crowbar3_hit}, "panel.door.hit", 48, 1, 32},
    {"thread_on_the_magnet_page", 42, "main", {}, "panel.door.hit", 49, 1, 21},
    {"thread_on_the_mummy_page", 42, "main", {}, "panel.door.hit", 0, 1, 32},
    {"lord_on_the_paper_page", 36, "main", {}, "panel.door", 50, 1, 29},
    {"lord_second_socket", 36, "main", {&V::lord1_hit}, "panel.door", 51, 1, 29},
    {"lord_third_socket", 36, "main", {&V::lord1_hit, &V::lord2_hit}, "panel.door", 52, 1, 29},
};

INSTANTIATE_TEST_SUITE_P(Table, Rules, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

// Every rule names a real item that is not examined, acts on a scene or on a page, and a piece
// rule marks the very place it requires free.
TEST(UseRuleTable, RulesStandInTheirOrderOverItemsThatCanBeDropped) {
  auto rules = inventory::useRules();
  ASSERT_EQ(rules.size(), 52u);
  for (size_t i = 0; i < rules.size(); ++i) {
    const auto& r = rules[i];
    SCOPED_TRACE(r.n);
    EXPECT_EQ(r.n, static_cast<int>(i) + 1);
    const auto* kind = inventory::itemKind(r.item);
    ASSERT_NE(kind, nullptr);
    EXPECT_NE(kind->use, inventory::ItemUse::Examined);
    EXPECT_EQ(kind->use == inventory::ItemUse::Counted, r.kind == inventory::UseKind::Piece);
    EXPECT_NE(r.scene == nullptr, r.panelFrame == 0);
    EXPECT_EQ(r.panelFrame != 0, r.n >= 48);
    if (r.kind == inventory::UseKind::Piece) {
      EXPECT_EQ(r.unset, r.sets);
    }
  }
}

}  // namespace
