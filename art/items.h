// The pictures and names of the 42 inventory items, for the bar, the drag proxy, the examine panel and
// the scenes (loose items and items resting in their sockets).
#pragma once

#include "platform/draw.h"
#include "platform/geometry.h"

namespace art {

// The item numbers that have a picture.
constexpr int kFirstItem = 1, kLastItem = 42;

// Draws item `id` (1..42) centred in `box` (local coordinates of the caller), filling most of it.
// The picture keeps its proportions (it fits the box's shorter side) and carries its own soft
// shadow, nothing behind it. Any other id, or an empty box, draws nothing. The caller's transform,
// alpha and clip are left as they were.
void drawItem(int id, pf::DrawList& dl, pf::Rect box);

// A short player-facing name of the item ("hammer", "blue gem", ...); "" for any other id.
const char* itemName(int id);

}  // namespace art
