// The clue to the shape lock, part of the desk close-up's picture: a card pinned on the wall with
// the lock's dial faces in order, left to right.
#pragma once

#include <vector>

#include "art/kit.h"

namespace art::room {

// The faces the shape lock opens on, in dial order (read from the lock's own row).
std::vector<int> shapeClueFaces();
// One dial face's figure as the card prints it (the dial's own table, art::shapePath), filled and
// outlined; `size` is about its height.
void faceFigure(DrawList& dl, int face, double cx, double cy, double size, pf::Color fill);
// The pinned card with the faces in a row, filling `r`.
void shapeClueCard(DrawList& dl, Rect r);

}  // namespace art::room
