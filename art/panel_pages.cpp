// The examine panel's pages: ruled paper with the examined item shown large in the lamp light,
// until each page gets its own picture.
#include "art/panel_pages.h"

#include "art/items.h"
#include "art/kit.h"

namespace art {
namespace {

// The item each page examines (panel frames 2..8).
struct PageRow {
  int frame;
  int item;
};
constexpr PageRow kPages[] = {{2, 32}, {3, 34}, {4, 15}, {5, 27}, {6, 29}, {7, 21}, {8, 1}};
PanelPagePicture pagePicture = nullptr;  // the pages' own pictures, once registered

}  // namespace

void setPanelPagePicture(PanelPagePicture fn) {
  pagePicture = fn;
}

void drawPanelPage(int frame, pf::DrawList& dl, pf::Rect page) {
  if (frame < 2 || frame > 8 || page.empty()) return;
  // Faint ruled lines and a soft spot of lamp light in the middle, where the item will lie.
  dl.save();
  dl.beginPath();
  dl.rect(page.x, page.y, page.w, page.h);
  dl.clip();
  for (double y = page.y + 36; y < page.bottom() - 10; y += 34) {
    dl.beginPath();
    dl.moveTo(page.x + 16, y);
    dl.lineTo(page.right() - 16, y);
    dl.stroke(withAlpha(kPaperShade, 0.7), 1);
  }
  lampGlow(dl, page.x + page.w / 2, page.y + page.h / 2, std::min(page.w, page.h) * 0.55, 0.35, kCream);
  dl.restore();
  if (pagePicture) return pagePicture(frame, dl, page);
  for (const PageRow& row : kPages) {
    if (row.frame != frame) continue;
    double side = std::min(page.w, page.h) * 0.62;
    drawItem(row.item, dl, {page.x + (page.w - side) / 2, page.y + (page.h - side) / 2, side, side});
  }
}

}  // namespace art
