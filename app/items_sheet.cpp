// Renders a contact sheet of every item picture (bar-slot size on dark and light ground, and the
// enlarged drag-proxy size) to a PNG, so the artist can check that each item reads at a glance.
//   build/items-sheet OUT.png [SCALE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "art/items.h"
#include "backends/cairo/cairo_renderer.h"
#include "style/style.h"

namespace {

constexpr double kSlotW = 72, kSlotH = 64;  // one bar slot
constexpr int kSlotCols = 14;
constexpr double kBigW = 216, kBigH = 192;  // the proxy at three times a slot
constexpr int kBigCols = 7;
constexpr double kPad = 16, kCaption = 34;

void slotRows(pf::DrawList& dl, double top, pf::Color ground, pf::Color cell) {
  double w = kPad * 2 + kSlotCols * kSlotW;
  double h = kPad * 2 + 3 * kSlotH;
  dl.fillRect(0, top, w, h, ground);
  for (int id = art::kFirstItem; id <= art::kLastItem; ++id) {
    int i = id - 1;
    pf::Rect box{kPad + (i % kSlotCols) * kSlotW, top + kPad + (i / kSlotCols) * kSlotH, kSlotW, kSlotH};
    dl.beginPath();
    dl.roundRect(box.x + 2, box.y + 2, box.w - 4, box.h - 4, 8);
    dl.fill(cell);
    art::drawItem(id, dl, box);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [SCALE]\n", argv[0]);
    return 2;
  }
  double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
  pf::DrawList dl;
  const double slotBlock = kPad * 2 + 3 * kSlotH;
  const int bigRows = (art::kLastItem + kBigCols - 1) / kBigCols;
  const double width = kPad * 2 + kBigCols * kBigW;
  const double height = 2 * slotBlock + kPad * 2 + bigRows * (kBigH + kCaption);
  dl.fillRect(0, 0, width, height, pf::rgb(0x3b2414));
  // The bar's dark wood, then a light wall, at slot size.
  slotRows(dl, 0, pf::rgb(0x2e1b0e), pf::rgb(0x4e3019));
  slotRows(dl, slotBlock, pf::rgb(0xd6c19a), pf::rgb(0xeedfc0));
  // The enlarged proxy, with numbers and names.
  double top = 2 * slotBlock + kPad;
  for (int id = art::kFirstItem; id <= art::kLastItem; ++id) {
    int i = id - 1;
    pf::Rect box{kPad + (i % kBigCols) * kBigW, top + (i / kBigCols) * (kBigH + kCaption), kBigW, kBigH};
    art::drawItem(id, dl, box);
    std::string caption = std::to_string(id) + " " + art::itemName(id);
    dl.text(caption, box.x + box.w / 2, box.bottom() + 14,
            {16, art::kCream, pf::Align::Center, pf::VAlign::Middle, true});
  }
  std::string error;
  if (!cairo_backend::writePng(dl, static_cast<int>(width), static_cast<int>(height), scale, argv[1], &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
