// The item catalogue's pictures: one row per item number, and the one routine that draws a row.
#include "art/items.h"

#include <algorithm>
#include <cmath>

#include "art/items_paint.h"

namespace art {

namespace {

using namespace itemart;

// One row of the picture table. A row's place is its key: row() finds item N at index N - 1, so
// item 8 is kItems[7], and rows can't be reordered or dropped without giving later items the wrong
// picture and name. Each number up to kLastItem needs a row with a painter, because drawItem calls
// paint without testing it.
struct ItemArt {
  // A string literal that itemName hands out as it is, so it lives as long as the program.
  const char* name;
  // Draws around the origin, with y growing downwards, in a square about 100 units wide (-50..50
  // each way). drawItem sets up that space, so a painter never sees the box's size or place.
  Painter paint;
  // What tells apart rows that share a painter: items 7 to 10 all use paintDevilMask and differ in
  // colours and in variant 0..3.
  Look look;
};

// Members of one family (the animals, devils, shapes, coins, gems, the two magnets) each have their own
// socket or place, so each differs from its kin in silhouette as well as in colour.
const ItemArt kItems[kLastItem] = {
    {.name = "clay pot", .paint = paintPot, .look = {.main = pf::rgb(0xc0643a), .trim = kCream}},                   // 1
    {.name = "owl figurine", .paint = paintOwl, .look = {.main = pf::rgb(0x8d5a32), .trim = pf::rgb(0xeea83a)}},    // 2
    {.name = "cat figurine", .paint = paintCat, .look = {.main = pf::rgb(0x7b8699), .trim = pf::rgb(0x9bd44a)}},    // 3
    {.name = "fish figurine", .paint = paintFish, .look = {.main = pf::rgb(0xea8a34), .trim = pf::rgb(0xf6cf6a)}},  // 4
    {.name = "girl figurine", .paint = paintGirl, .look = {.main = pf::rgb(0xd4506e), .trim = pf::rgb(0x6b3a1e)}},  // 5
    {.name = "carved totem", .paint = paintTotem, .look = {.main = pf::rgb(0xa8703a), .trim = pf::rgb(0xc0452e)}},  // 6
    {.name = "red devil mask",
     .paint = paintDevilMask,
     .look = {.main = pf::rgb(0xcb3a2e), .trim = kGold, .variant = 0}},  // 7
    {.name = "green devil mask",
     .paint = paintDevilMask,
     .look = {.main = pf::rgb(0x4f9c3c), .trim = pf::rgb(0xeee0c0), .variant = 1}},  // 8
    {.name = "blue devil mask",
     .paint = paintDevilMask,
     .look = {.main = pf::rgb(0x4d63c9), .trim = pf::rgb(0xb89268), .variant = 2}},  // 9
    {.name = "orange devil mask",
     .paint = paintDevilMask,
     .look = {.main = pf::rgb(0xe8922e), .trim = pf::rgb(0xa83224), .variant = 3}},                            // 10
    {.name = "circle token", .paint = paintShapeToken, .look = {.main = pf::rgb(0x3f78c6), .variant = 0}},     // 11
    {.name = "triangle token", .paint = paintShapeToken, .look = {.main = pf::rgb(0xd3473a), .variant = 1}},   // 12
    {.name = "square token", .paint = paintShapeToken, .look = {.main = pf::rgb(0x4c9a46), .variant = 2}},     // 13
    {.name = "star token", .paint = paintShapeToken, .look = {.main = pf::rgb(0xeab530), .variant = 3}},       // 14
    {.name = "rag doll", .paint = paintDoll, .look = {.main = pf::rgb(0x5b84c8), .trim = pf::rgb(0xf2c23e)}},  // 15
    {.name = "sun coin", .paint = paintCoin, .look = {.main = pf::rgb(0xe2b23e), .variant = 0}},               // 16
    {.name = "moon coin", .paint = paintCoin, .look = {.main = pf::rgb(0xc4ccd6), .variant = 1}},              // 17
    {.name = "crown coin", .paint = paintCoin, .look = {.main = pf::rgb(0xc8743e), .variant = 2}},             // 18
    {.name = "holed coin", .paint = paintCoin, .look = {.main = pf::rgb(0x7f9c6c), .variant = 3}},             // 19
    {.name = "hammer", .paint = paintHammer, .look = {.main = pf::rgb(0x8a96a4), .trim = kWoodHi}},            // 20
    {.name = "magnet",
     .paint = paintHorseshoeMagnet,
     .look = {.main = pf::rgb(0xd0362c), .trim = pf::rgb(0xc4ccd6)}},  // 21
    {.name = "small magnet",
     .paint = paintBarMagnet,
     .look = {.main = pf::rgb(0xd0362c), .trim = pf::rgb(0x3f68b8)}},                                          // 22
    {.name = "blue gem", .paint = paintGem, .look = {.main = pf::rgb(0x3a72e4), .variant = 0}},                // 23
    {.name = "pink gem", .paint = paintGem, .look = {.main = pf::rgb(0xf0609e), .variant = 1}},                // 24
    {.name = "green gem", .paint = paintGem, .look = {.main = pf::rgb(0x2cb05a), .variant = 2}},               // 25
    {.name = "violet gem", .paint = paintGem, .look = {.main = pf::rgb(0x9450d8), .variant = 3}},              // 26
    {.name = "lidded urn", .paint = paintUrn, .look = {.main = pf::rgb(0x2e5a9c), .trim = kGold}},             // 27
    {.name = "shovel", .paint = paintShovel, .look = {.main = pf::rgb(0x8a96a4), .trim = kWoodHi}},            // 28
    {.name = "marked paper", .paint = paintScroll, .look = {.main = kPaper, .trim = pf::rgb(0xc0392b)}},       // 29
    {.name = "ladder", .paint = paintLadder, .look = {.main = pf::rgb(0xb07a44), .trim = pf::rgb(0x8a5a30)}},  // 30
    {.name = "jade carving",
     .paint = paintJadeCarving,
     .look = {.main = pf::rgb(0x3f9d6b), .trim = pf::rgb(0xa8e0b8)}},                                            // 31
    {.name = "mummy", .paint = paintMummy, .look = {.main = pf::rgb(0xe6dcc0), .trim = pf::rgb(0xf4e06a)}},      // 32
    {.name = "crowbar", .paint = paintCrowbar, .look = {.main = pf::rgb(0xc2402e), .trim = pf::rgb(0x9aa4b0)}},  // 33
    {.name = "mug", .paint = paintMug, .look = {.main = pf::rgb(0xf0e8d8), .trim = pf::rgb(0x3f6fb0)}},          // 34
    {.name = "brass key", .paint = paintKey, .look = {.main = kGold, .trim = pf::rgb(0x9a7127)}},                // 35
    {.name = "lord", .paint = paintLord, .look = {.main = pf::rgb(0xefe4c8), .trim = kGold}},                    // 36
    {.name = "lion figurine",
     .paint = paintLion,
     .look = {.main = pf::rgb(0xdca24a), .trim = pf::rgb(0xa4582a)}},                                        // 37
    {.name = "knife", .paint = paintKnife, .look = {.main = pf::rgb(0xc4ccd6), .trim = pf::rgb(0x6a3e22)}},  // 38
    {.name = "biscuit", .paint = paintBiscuit, .look = {.main = pf::rgb(0xdca65a)}},                         // 39
    {.name = "jade piece",
     .paint = paintJadeShard,
     .look = {.main = pf::rgb(0x3f9d6b), .trim = pf::rgb(0xa8e0b8)}},                                        // 40
    {.name = "stick", .paint = paintStick, .look = {.main = pf::rgb(0xa66e3a), .trim = pf::rgb(0xd9b27a)}},  // 41
    {.name = "thread", .paint = paintSpool, .look = {.main = pf::rgb(0xc9383a), .trim = kWoodHi}},           // 42
};

// The one place where an item number becomes a table index; drawItem and itemName both go through
// it and handle the null.
const ItemArt* row(int id) {
  // The range test comes first, so the index is formed for a valid id alone: 1 gives kItems[0], 42
  // gives kItems[41], while 0 and 43 give null.
  return id >= kFirstItem && id <= kLastItem ? &kItems[id - 1] : nullptr;
}

}  // namespace

// Looks up the row, maps the painter's 100-unit square onto the box and lets the row's painter
// draw there with the row's look.
void drawItem(int id, pf::DrawList& dl, pf::Rect box) {
  const ItemArt* item = row(id);
  // One test covers four numbers: an infinity or NaN in any of them makes the sum non-finite
  // (opposite infinities add up to NaN), so no such value reaches the transform.
  if (!item || box.empty() || !std::isfinite(box.x + box.y + box.w + box.h)) return;
  pf::Point c = box.centre();
  // The shorter side sets one scale for both axes, so nothing is stretched: a box of 80 by 60
  // gives 0.6, and the picture takes a 60 by 60 square in its middle.
  double s = std::min(box.w, box.h) / 100.0;
  dl.save();
  // Move first, then scale: the centre is in the caller's units, and in the other order it would
  // be multiplied by s too.
  dl.translate(c.x, c.y);
  dl.scale(s, s);
  item->paint(dl, item->look);
  // Pairs with the save above; without it the next thing the caller draws would be shifted and
  // shrunk.
  dl.restore();
}

// The result is never null and must not be freed: it is either the row's literal or an empty
// literal.
const char* itemName(int id) {
  const ItemArt* item = row(id);
  return item ? item->name : "";
}

}  // namespace art
