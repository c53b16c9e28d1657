// The item catalogue as a table: one row per item kind.
#include "inventory/catalogue.h"

#include <cstddef>

namespace inventory {

namespace {
using enum ItemUse;
}

// itemKind() finds a row by position, so a row out of order would answer for the wrong item. Names
// repeat (items 2 to 4 are all "animal"), so only the id tells items apart. The seven Examined
// rows use panel frames 2 to 8 once each, not in item order. Fields a row leaves out keep their
// defaults: panelFrame 0 and set None.
const std::array<ItemKind, kItemCount> kItems = {{
    {.id = 1, .name = "pot", .use = Examined, .panelFrame = 8},
    {.id = 2, .name = "animal", .use = Dropped},
    {.id = 3, .name = "animal", .use = Dropped},
    {.id = 4, .name = "animal", .use = Dropped},
    {.id = 5, .name = "girl", .use = Dropped},
    {.id = 6, .name = "mual", .use = Dropped},
    {.id = 7, .name = "devil", .use = Dropped},
    {.id = 8, .name = "devil", .use = Dropped},
    {.id = 9, .name = "devil", .use = Dropped},
    {.id = 10, .name = "devil", .use = Dropped},
    {.id = 11, .name = "shape", .use = Dropped},
    {.id = 12, .name = "shape", .use = Dropped},
    {.id = 13, .name = "shape", .use = Dropped},
    {.id = 14, .name = "shape", .use = Dropped},
    {.id = 15, .name = "doll", .use = Examined, .panelFrame = 4},
    {.id = 16, .name = "coin", .use = Dropped},
    {.id = 17, .name = "coin", .use = Dropped},
    {.id = 18, .name = "coin", .use = Dropped},
    {.id = 19, .name = "coin", .use = Dropped},
    {.id = 20, .name = "hammer", .use = Dropped},
    {.id = 21, .name = "magnet", .use = Examined, .panelFrame = 7},
    {.id = 22, .name = "magnet (second)", .use = Dropped},
    {.id = 23, .name = "blue gem", .use = Dropped},
    {.id = 24, .name = "pink gem", .use = Dropped},
    {.id = 25, .name = "green gem", .use = Dropped},
    {.id = 26, .name = "violet gem", .use = Dropped},
    {.id = 27, .name = "gan", .use = Examined, .panelFrame = 5},
    {.id = 28, .name = "shovel", .use = Dropped},
    {.id = 29, .name = "paper", .use = Examined, .panelFrame = 6},
    {.id = 30, .name = "ladder", .use = Dropped},
    {.id = 31, .name = "kombu", .use = Dropped},
    {.id = 32, .name = "mummy", .use = Examined, .panelFrame = 2},
    {.id = 33, .name = "crowbar", .use = Dropped},
    {.id = 34, .name = "mug", .use = Examined, .panelFrame = 3},
    {.id = 35, .name = "key", .use = Dropped},
    {.id = 36, .name = "lord", .use = Counted, .set = CountedSet::Lord},
    {.id = 37, .name = "lion", .use = Counted, .set = CountedSet::Lion},
    {.id = 38, .name = "knife", .use = Counted, .set = CountedSet::Knife},
    {.id = 39, .name = "biscuit", .use = Counted, .set = CountedSet::Biscuit},
    {.id = 40, .name = "kombu piece", .use = Counted, .set = CountedSet::Kombu},
    {.id = 41, .name = "stick", .use = Counted, .set = CountedSet::Stick},
    {.id = 42, .name = "thread", .use = Dropped},
}};

// The pointer leads into the constant table, so the caller must not free it.
const ItemKind* itemKind(int id) {
  // Checked before the subtraction, because id 0 would turn into a huge unsigned index.
  if (id < 1 || id > kItemCount) return nullptr;
  // Ids start at 1 and the array at 0: item 32 is kItems[31], the mummy.
  return &kItems[static_cast<std::size_t>(id - 1)];
}

// Item 32 gives 2, while item 20, which is Dropped, and the unknown number 99 both give 0, so
// callers need no range check of their own.
int panelFrameOf(int id) {
  const ItemKind* k = itemKind(id);
  return k && k->use == ItemUse::Examined ? k->panelFrame : 0;
}

// True for items 36 to 41; false for 42, the thread, and for numbers outside the table.
bool isCounted(int id) {
  const ItemKind* k = itemKind(id);
  return k && k->use == ItemUse::Counted;
}

}  // namespace inventory
