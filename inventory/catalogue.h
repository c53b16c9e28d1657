// The 42 item kinds the game knows: their numbers, names and how the player uses each of them.
#pragma once

#include <array>
#include <cstdint>

namespace inventory {

constexpr int kItemCount = 42;

enum class ItemUse : uint8_t {
  Dropped,   // dragged onto a target in a scene or on a page (the use rules decide)
  Examined,  // a press opens its page in the examine panel; it never starts a use
  Counted,   // a stack of identical pieces with a count badge (items 36..41)
};

// Which counted set a stack item belongs to (index into countedSets(), see counted_sets.h).
enum class CountedSet : uint8_t { Lord, Lion, Knife, Biscuit, Kombu, Stick, None };

struct ItemKind {
  int id = 0;  // 1..42: slot md<id>, frame <id> of the proxy `called`
  const char* name = "";
  ItemUse use = ItemUse::Dropped;
  int panelFrame = 0;                 // Examined: the page of the examine panel (2..8)
  CountedSet set = CountedSet::None;  // Counted: the set it carries
};

// One row per item kind, in item-number order (kItems[i].id == i + 1).
extern const std::array<ItemKind, kItemCount> kItems;

// The row of item `id`, or nullptr for a number outside 1..42.
const ItemKind* itemKind(int id);

// The examine page of item `id` (0 when the item is not examined).
int panelFrameOf(int id);
bool isCounted(int id);

}  // namespace inventory
