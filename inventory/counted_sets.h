// The six counted sets (items 36..41): the counter each keeps in MyVar, its places and its group flag.
#pragma once

#include <array>
#include <vector>

#include "inventory/catalogue.h"
#include "shell/my_var.h"

namespace inventory {

struct CountedSetRow {
  CountedSet set = CountedSet::None;
  const char* name = "";                         // family name, as in the set's operation names
  int item = 0;                                  // the stack's item number and slot md<item>
  int game::MyVarStore::*count = nullptr;        // pieces carried
  std::vector<bool game::MyVarStore::*> places;  // placement flags, in place order
  bool game::MyVarStore::*group = nullptr;       // set when every place is filled (none for the lords)
};

// One row per set, indexed by CountedSet.
const std::array<CountedSetRow, 6>& countedSets();

// The set row of a stack item (36..41), or nullptr for any other item.
const CountedSetRow* countedSetOf(int item);

}  // namespace inventory

namespace game {
class Ads;
}

namespace inventory {

// The badge `gtxt` of the stack's slot shows the count as a bare number.
void refreshBadge(game::Ads& a, const CountedSetRow& set);
// Takes one piece off for a drag (only while the count is at least 1), badge refreshed.
void takeOnePiece(game::Ads& a, const CountedSetRow& set);
// Puts the dragged piece back after a miss, badge refreshed.
void putPieceBack(game::Ads& a, const CountedSetRow& set);

}  // namespace inventory
