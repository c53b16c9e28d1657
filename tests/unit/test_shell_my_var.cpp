// The game state store: every field resets, and the piece lookup by family word reaches its flags.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/my_var.h"

using game::MyVarStore;

namespace {

// The store's fields as the game's design lists them, section by section.
const std::vector<std::string> kFlags = {
    // 1. dialog and play-state flags
    "yes_Clicked", "no_Clicked", "screenDismiss", "monopen", "monVal", "Hint_clicked",
    // 3. taken flags
    "pot_taken", "animal2_taken", "animal1_taken", "animal3_taken", "girl_taken", "mual_taken", "devil1_taken",
    "devil4_taken", "devil3_taken", "devil2_taken", "shape2_taken", "shape4_taken", "shape3_taken", "shape1_taken",
    "doll_taken", "coin2_taken", "coin1_taken", "coin3_taken", "coin4_taken", "hammer_taken", "magnet_taken",
    "magnet1_taken", "blue_taken", "pink_taken", "green_taken", "violet_taken", "gan_taken", "shavel_taken",
    "paper_taken", "lader_taken", "kombu_taken", "mummy_taken", "crowbar_taken", "mug_taken", "key_taken",
    "thread_taken",
    // 4. use flags
    "shape1_hit", "shape2_hit", "shape3_hit", "shape4_hit", "shape_hit", "devil1_hit", "devil2_hit", "devil3_hit",
    "devil4_hit", "devil_hit", "coin1_hit", "coin2_hit", "coin3_hit", "coin4_hit", "coin_hit", "animal1_hit",
    "animal2_hit", "animal3_hit", "animal_hit", "mual_hit", "girl_hit", "hhh", "blue_hit", "pink_hit", "green_hit",
    "violet_hit", "diamond_hit", "knife1_hit", "knife2_hit", "knife3_hit", "knife_hit", "lion1_hit", "lion2_hit",
    "lion3_hit", "lion_hit", "stick1_hit", "stick2_hit", "stick3_hit", "stick4_hit", "stick_hit", "biscut1_hit",
    "biscut2_hit", "biscut3_hit", "biscut4_hit", "biscut_hit", "kombu1_hit", "kombu2_hit", "kombu_hit", "lord1_hit",
    "lord2_hit", "lord3_hit", "crowbar1_hit", "crowbar2_hit", "crowbar3_hit", "hammer1_hit", "hammer2_hit",
    "hammer3_hit", "magnet_hit", "shavel_hit", "bigkombu_hit", "thread_hit", "lader_hit",
    // 5. opened flags
    "click1", "click3", "click4", "click5", "click6", "click8", "click9", "click10", "click11", "click12", "click13",
    "click14", "click15", "click16", "click17", "click18", "click19", "click20", "click21", "click60",
    // 6. puzzle and progress flags
    "puzzle1", "num8", "arrowdone", "symboldone", "shapedone", "symbolknow"};
// These names must be int members of the store: the test below takes each one out of the field
// table as an int, so a bool listed here fails it.
const std::vector<std::string> kNumbers = {
    // 2. set counters and piece markers
    "LordCount", "LionCount", "KnifeCount", "BiscutCount", "KombuCount", "StickCount", "lord1",   "lord2",   "lord3",
    "lion1",     "lion2",     "lion3",      "knife1",      "knife2",     "knife3",     "biscut1", "biscut2", "biscut3",
    "biscut4",   "kombu1",    "kombu2",     "stick1",      "stick2",     "stick3",     "stick4"};

// Scans the table in order and returns a pointer into it, or nullptr when no entry has that name,
// so callers check before they dereference. The comparison is by content, not by address.
const MyVarStore::Field* field(const std::string& name) {
  for (const auto& f : MyVarStore::fields())
    if (name == f.name) return &f;
  return nullptr;
}

// Works in three passes over one store: check each default and then dirty the field, compare the
// table with the two lists, reset and check again. Without the dirtying, a reset that did nothing
// would still pass.
TEST(MyVarStore, EveryFieldIsThereStartsAtItsDefaultAndComesBackFromReset) {
  MyVarStore store;
  std::set<std::string> seen;
  for (const auto& name : kFlags) {
    const auto* f = field(name);
    // ASSERT rather than EXPECT, because the next line dereferences the pointer.
    ASSERT_NE(f, nullptr) << name;
    // std::get throws std::bad_variant_access if the field is not a bool, so the test also pins
    // the type of each field.
    auto m = std::get<bool MyVarStore::*>(f->member);
    EXPECT_FALSE(store.*m) << name;
    store.*m = true;
    seen.insert(name);
  }
  for (const auto& name : kNumbers) {
    const auto* f = field(name);
    ASSERT_NE(f, nullptr) << name;
    auto m = std::get<int MyVarStore::*>(f->member);
    EXPECT_EQ(store.*m, 0) << name;
    // Any nonzero value would do; it has to differ from the default for the reset to show.
    store.*m = 3;
    seen.insert(name);
  }
  // Nothing in the table that the design does not know (a misspelt twin would hide here).
  for (const auto& f : MyVarStore::fields()) EXPECT_TRUE(seen.count(f.name)) << "unexpected field " << f.name;

  store.reset_fun();
  // The visitor takes both member types: EXPECT_FALSE accepts false for a flag and 0 for a
  // counter, so a counter left at 3 fails under its own name.
  for (const auto& f : MyVarStore::fields()) std::visit([&](auto m) { EXPECT_FALSE(store.*m) << f.name; }, f.member);
}

TEST(MyVarStore, PieceLookupByFamilyReachesTheNamedFlag) {
  struct Case {
    const char* family;
    int n;
    bool MyVarStore::*flag;
  };
  // The cases take the first and last piece of coin, kombu and lion, where a lookup that is off by
  // one would show.
  const Case cases[] = {
      {"coin", 1, &MyVarStore::coin1_hit},     {"coin", 3, &MyVarStore::coin3_hit},
      {"coin", 4, &MyVarStore::coin4_hit},     {"kombu", 1, &MyVarStore::kombu1_hit},
      {"kombu", 2, &MyVarStore::kombu2_hit},   {"biscut", 2, &MyVarStore::biscut2_hit},
      {"biscut", 4, &MyVarStore::biscut4_hit}, {"lion", 1, &MyVarStore::lion1_hit},
      {"lion", 3, &MyVarStore::lion3_hit},
  };
  for (const auto& c : cases) {
    // A fresh store for each case keeps the count below at one.
    MyVarStore store;
    // The assignment must write through to the store's own member; a lookup that handed back a
    // copy would fail the next check.
    store.piece(c.family, c.n) = true;
    EXPECT_TRUE(store.*c.flag) << c.family << c.n;
    int set = 0;
    // Counts the flags that are set. get_if yields null for the int counters, which are skipped,
    // and each bool adds 0 or 1: for coin 3, only coin3_hit may count.
    for (const auto& f : MyVarStore::fields())
      if (auto* m = std::get_if<bool MyVarStore::*>(&f.member)) set += store.**m;
    EXPECT_EQ(set, 1) << c.family << c.n << " set another flag too";
  }
}

// Pieces are numbered from 1, and the upper limit depends on the family: 4 for coin, 2 for kombu,
// 3 for lion. A number outside that range throws instead of reaching a neighbouring flag.
TEST(MyVarStore, PieceLookupRefusesWhatNoFamilyHas) {
  MyVarStore store;
  EXPECT_THROW(store.piece("coin", 0), std::invalid_argument);
  EXPECT_THROW(store.piece("coin", 5), std::invalid_argument);
  EXPECT_THROW(store.piece("kombu", 3), std::invalid_argument);
  EXPECT_THROW(store.piece("lion", 4), std::invalid_argument);
  // The flag shape1_hit does exist in the store, yet the family word is refused.
  EXPECT_THROW(store.piece("shape", 1), std::invalid_argument);  // read by name only
}

}  // namespace
