// The item catalogue's pictures: one row per item number, and the one routine that draws a row.
#include "art/items.h"

#include <algorithm>
#include <cmath>

#include "art/items_paint.h"

namespace art {

namespace {

using namespace itemart;

struct ItemArt {
  const char* name;
  Painter paint;
  Look look;
};

// Members of one family (the animals, devils, shapes, coins, gems, the two magnets) each have their own
// socket or place, so each differs from its kin in silhouette as well as in colour.
const ItemArt kItems[kLastItem] = {
    /* 1 */ {.name = "clay pot", .paint = paintPot, .look = {.main = pf::rgb(0xc0643a), .trim = kCream}},
    /* 2 */ {.name = "owl figurine", .paint = paintOwl, .look = {.main = pf::rgb(0x8d5a32), .trim = pf::rgb(0xeea83a)}},
    /* 3 */ {.name = "cat figurine", .paint = paintCat, .look = {.main = pf::rgb(0x7b8699), .trim = pf::rgb(0x9bd44a)}},
    /* 4 */ {.name = "fish figurine", .paint = paintFish, .look = {.main = pf::rgb(0xea8a34), .trim = pf::rgb(0xf6cf6a)}},
    /* 5 */ {.name = "girl figurine", .paint = paintGirl, .look = {.main = pf::rgb(0xd4506e), .trim = pf::rgb(0x6b3a1e)}},
    /* 6 */ {.name = "carved totem", .paint = paintTotem, .look = {.main = pf::rgb(0xa8703a), .trim = pf::rgb(0xc0452e)}},
    /* 7 */ {.name = "red devil mask",
             .paint = paintDevilMask,
             .look = {.main = pf::rgb(0xcb3a2e), .trim = kGold, .variant = 0}},
    /* 8 */ {.name = "green devil mask",
             .paint = paintDevilMask,
             .look = {.main = pf::rgb(0x4f9c3c), .trim = pf::rgb(0xeee0c0), .variant = 1}},
    /* 9 */ {.name = "blue devil mask",
             .paint = paintDevilMask,
             .look = {.main = pf::rgb(0x4d63c9), .trim = pf::rgb(0xb89268), .variant = 2}},
    /* 10 */ {.name = "orange devil mask",
              .paint = paintDevilMask,
              .look = {.main = pf::rgb(0xe8922e), .trim = pf::rgb(0xa83224), .variant = 3}},
    /* 11 */ {.name = "circle token", .paint = paintShapeToken, .look = {.main = pf::rgb(0x3f78c6), .variant = 0}},
    /* 12 */ {.name = "triangle token", .paint = paintShapeToken, .look = {.main = pf::rgb(0xd3473a), .variant = 1}},
    /* 13 */ {.name = "square token", .paint = paintShapeToken, .look = {.main = pf::rgb(0x4c9a46), .variant = 2}},
    /* 14 */ {.name = "star token", .paint = paintShapeToken, .look = {.main = pf::rgb(0xeab530), .variant = 3}},
    /* 15 */ {.name = "rag doll", .paint = paintDoll, .look = {.main = pf::rgb(0x5b84c8), .trim = pf::rgb(0xf2c23e)}},
    /* 16 */ {.name = "sun coin", .paint = paintCoin, .look = {.main = pf::rgb(0xe2b23e), .variant = 0}},
    /* 17 */ {.name = "moon coin", .paint = paintCoin, .look = {.main = pf::rgb(0xc4ccd6), .variant = 1}},
    /* 18 */ {.name = "crown coin", .paint = paintCoin, .look = {.main = pf::rgb(0xc8743e), .variant = 2}},
    /* 19 */ {.name = "holed coin", .paint = paintCoin, .look = {.main = pf::rgb(0x7f9c6c), .variant = 3}},
    /* 20 */ {.name = "hammer", .paint = paintHammer, .look = {.main = pf::rgb(0x8a96a4), .trim = pf::rgb(0xa8764a)}},
    /* 21 */ {.name = "magnet", .paint = paintHorseshoeMagnet, .look = {.main = pf::rgb(0xd0362c), .trim = pf::rgb(0xc4ccd6)}},
    /* 22 */ {.name = "small magnet", .paint = paintBarMagnet, .look = {.main = pf::rgb(0xd0362c), .trim = pf::rgb(0x3f68b8)}},
    /* 23 */ {.name = "blue gem", .paint = paintGem, .look = {.main = pf::rgb(0x3a72e4), .variant = 0}},
    /* 24 */ {.name = "pink gem", .paint = paintGem, .look = {.main = pf::rgb(0xf0609e), .variant = 1}},
    /* 25 */ {.name = "green gem", .paint = paintGem, .look = {.main = pf::rgb(0x2cb05a), .variant = 2}},
    /* 26 */ {.name = "violet gem", .paint = paintGem, .look = {.main = pf::rgb(0x9450d8), .variant = 3}},
    /* 27 */ {.name = "lidded urn", .paint = paintUrn, .look = {.main = pf::rgb(0x2e5a9c), .trim = kGold}},
    /* 28 */ {.name = "shovel", .paint = paintShovel, .look = {.main = pf::rgb(0x8a96a4), .trim = pf::rgb(0xa8764a)}},
    /* 29 */ {.name = "marked paper", .paint = paintScroll, .look = {.main = pf::rgb(0xeedfc0), .trim = pf::rgb(0xc0392b)}},
    /* 30 */ {.name = "ladder", .paint = paintLadder, .look = {.main = pf::rgb(0xb07a44), .trim = pf::rgb(0x8a5a30)}},
    /* 31 */ {.name = "jade carving", .paint = paintJadeCarving, .look = {.main = pf::rgb(0x3f9d6b), .trim = pf::rgb(0xa8e0b8)}},
    /* 32 */ {.name = "mummy", .paint = paintMummy, .look = {.main = pf::rgb(0xe6dcc0), .trim = pf::rgb(0xf4e06a)}},
    /* 33 */ {.name = "crowbar", .paint = paintCrowbar, .look = {.main = pf::rgb(0xc2402e), .trim = pf::rgb(0x9aa4b0)}},
    /* 34 */ {.name = "mug", .paint = paintMug, .look = {.main = pf::rgb(0xf0e8d8), .trim = pf::rgb(0x3f6fb0)}},
    /* 35 */ {.name = "brass key", .paint = paintKey, .look = {.main = kGold, .trim = pf::rgb(0x9a7127)}},
    /* 36 */ {.name = "lord", .paint = paintLord, .look = {.main = pf::rgb(0xefe4c8), .trim = kGold}},
    /* 37 */ {.name = "lion figurine", .paint = paintLion, .look = {.main = pf::rgb(0xdca24a), .trim = pf::rgb(0xa4582a)}},
    /* 38 */ {.name = "knife", .paint = paintKnife, .look = {.main = pf::rgb(0xc4ccd6), .trim = pf::rgb(0x6a3e22)}},
    /* 39 */ {.name = "biscuit", .paint = paintBiscuit, .look = {.main = pf::rgb(0xdca65a)}},
    /* 40 */ {.name = "jade piece", .paint = paintJadeShard, .look = {.main = pf::rgb(0x3f9d6b), .trim = pf::rgb(0xa8e0b8)}},
    /* 41 */ {.name = "stick", .paint = paintStick, .look = {.main = pf::rgb(0x8a5a30), .trim = pf::rgb(0xd9b27a)}},
    /* 42 */ {.name = "thread", .paint = paintSpool, .look = {.main = pf::rgb(0xc9383a), .trim = pf::rgb(0xa8764a)}},
};

const ItemArt* row(int id) { return id >= kFirstItem && id <= kLastItem ? &kItems[id - 1] : nullptr; }

}  // namespace

void drawItem(int id, pf::DrawList& dl, pf::Rect box) {
  const ItemArt* item = row(id);
  if (!item || box.empty() || !std::isfinite(box.x + box.y + box.w + box.h)) return;
  pf::Point c = box.centre();
  double s = std::min(box.w, box.h) / 100.0;
  dl.save();
  dl.translate(c.x, c.y);
  dl.scale(s, s);
  item->paint(dl, item->look);
  dl.restore();
}

const char* itemName(int id) {
  const ItemArt* item = row(id);
  return item ? item->name : "";
}

}  // namespace art
