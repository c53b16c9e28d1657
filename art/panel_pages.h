// The examine panel's pages: the picture of the examined item behind the page's own props.
#pragma once

#include "platform/draw.h"
#include "platform/geometry.h"

namespace art {

// Draws the page of panel frame `frame` (2..8) inside `page`, the paper field of the panel's card,
// in the panel's coordinates: ruled paper, and the examined item shown large until the page has a
// picture of its own. The world art extends this with one picture per page (2 mummy, 3 mug, 4 doll,
// 5 gan, 6 paper, 7 magnet, 8 pot); the props on a page are children of the panel and draw over it.
void drawPanelPage(int frame, pf::DrawList& dl, pf::Rect page);

// The hook for the pages' own pictures: drawn over the backing in place of the plain large item
// (nullptr = the plain item).
using PanelPagePicture = void (*)(int frame, pf::DrawList& dl, pf::Rect page);
void setPanelPagePicture(PanelPagePicture fn);

}  // namespace art
