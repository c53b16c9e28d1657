// The counted-set table.
#include "inventory/counted_sets.h"

namespace inventory {

using game::MyVarStore;

// Builds the table on the first call and hands out that same array ever after, so row pointers
// from countedSetOf stay valid while the program runs. Row order matters: countedSetOf casts a
// CountedSet straight to an index, so a row out of enum order would silently pair an item with
// another set's counter and flags. The place lists differ in length, two for Kombu and four for
// Stick, so callers walk the whole vector.
const std::array<CountedSetRow, 6>& countedSets() {
  static const std::array<CountedSetRow, 6> rows = {{
      {.set = CountedSet::Lord,
       .name = "Lord",
       .item = 36,
       .count = &MyVarStore::LordCount,
       .places = {&MyVarStore::lord1_hit, &MyVarStore::lord2_hit, &MyVarStore::lord3_hit},
       .group = nullptr},
      {.set = CountedSet::Lion,
       .name = "Lion",
       .item = 37,
       .count = &MyVarStore::LionCount,
       .places = {&MyVarStore::lion1_hit, &MyVarStore::lion2_hit, &MyVarStore::lion3_hit},
       .group = &MyVarStore::lion_hit},
      {.set = CountedSet::Knife,
       .name = "Knife",
       .item = 38,
       .count = &MyVarStore::KnifeCount,
       .places = {&MyVarStore::knife1_hit, &MyVarStore::knife2_hit, &MyVarStore::knife3_hit},
       .group = &MyVarStore::knife_hit},
      {.set = CountedSet::Biscuit,
       .name = "Biscut",
       .item = 39,
       .count = &MyVarStore::BiscutCount,
       .places = {&MyVarStore::biscut1_hit, &MyVarStore::biscut2_hit, &MyVarStore::biscut3_hit,
                  &MyVarStore::biscut4_hit},
       .group = &MyVarStore::biscut_hit},
      {.set = CountedSet::Kombu,
       .name = "Kombu",
       .item = 40,
       .count = &MyVarStore::KombuCount,
       .places = {&MyVarStore::kombu1_hit, &MyVarStore::kombu2_hit},
       .group = &MyVarStore::kombu_hit},
      {.set = CountedSet::Stick,
       .name = "Stick",
       .item = 41,
       .count = &MyVarStore::StickCount,
       .places = {&MyVarStore::stick1_hit, &MyVarStore::stick2_hit, &MyVarStore::stick3_hit, &MyVarStore::stick4_hit},
       .group = &MyVarStore::stick_hit},
  }};
  return rows;
}

const CountedSetRow* countedSetOf(int item) {
  const ItemKind* k = itemKind(item);
  // The kind is tested before the cast below, because only a counted item's set is a usable index.
  // Item 38, catalogued under Knife, gives index 2.
  if (!k || k->use != ItemUse::Counted) return nullptr;
  return &countedSets()[static_cast<size_t>(k->set)];
}

}  // namespace inventory
