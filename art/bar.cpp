// The inventory bar: its wooden column and window, the scroll arrows, the slots and the drag proxy.
#include <cstdlib>

#include "art/items.h"
#include "art/painter_groups.h"
#include "shell/layout.h"

namespace art {
namespace {

// The item number of a slot named "md<N>" (0 when the name is not of that form).
int slotItem(const std::string& name) {
  if (name.size() < 3 || name.compare(0, 2, "md") != 0) return 0;
  int n = 0;
  for (size_t i = 2; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9' || n > 1000) return 0;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

// An inset cell: the place an item sits in (dark, shaded from the top-left, a thin brass rim).
void cell(DrawList& dl, Rect r, double alpha) {
  dl.beginPath();
  dl.roundRect(r.x, r.y, r.w, r.h, 10);
  dl.fill(pf::Paint::linear(0, r.y, 0, r.bottom(),
                            {{0, withAlpha(kShadow, 0.9 * alpha)}, {1, withAlpha(kWoodLo, 0.9 * alpha)}}));
  dl.stroke(withAlpha(kGoldLo, 0.8 * alpha), 1.5);
  dl.beginPath();
  dl.moveTo(r.x + 4, r.bottom() - 3);
  dl.lineTo(r.right() - 4, r.bottom() - 3);
  dl.stroke(withAlpha(kWoodHi, 0.5 * alpha), 1.5);
}

void barBacking(DrawList& dl, Rect f) {
  using namespace layout;
  dropShadow(dl, f, 16, 0.5, 10);
  dl.beginPath();
  dl.roundRect(f.x, f.y, f.w, f.h, 16);
  dl.fill(pf::Paint::linear(f.x, 0, f.right(), 0, {{0, kWoodHi}, {0.3, kWood}, {1, kWoodLo}}));
  dl.stroke(kInk, kLine);
  Rect w = kBarWindow;
  dl.beginPath();
  dl.roundRect(w.x, w.y, w.w, w.h, 8);
  dl.fill(pf::Paint::linear(0, w.y, 0, w.bottom(), {{0, kWoodDeep}, {1, mix(kWoodDeep, kWoodLo, 0.5f)}}));
  dl.stroke(kInk, kLineThin);
  // The five places of a page, faint, where items come to rest.
  for (int i = 0; i < 5; ++i) {
    Rect c{kContentX + kAnchorX, kContentY + anchorY(i), kSlot.w, kSlot.h};
    cell(dl, c, 0.45);
  }
  rivet(dl, f.x + 8, f.y + f.h / 2, 3);
  rivet(dl, f.right() - 8, f.y + f.h / 2, 3);
}

void scrollArrow(DrawList& dl, Rect b, double angle) {
  Rect face = buttonBase(dl, b, ButtonTone::Primary, b.h * 0.45);
  double cx = face.x + face.w / 2, cy = face.y + face.h / 2;
  chevron(dl, cx + 1, cy + 2, face.h * 0.8, angle, withAlpha(kShadow, 0.35));
  chevron(dl, cx, cy, face.h * 0.8, angle);
}

}  // namespace

void registerBarPainters() {
  using namespace layout;
  auto& p = pf::Painters::instance();
  p.add("InventoryBar", [](const pf::Node& n, DrawList& dl) { barBacking(dl, boxOf(n, kBarFrame)); });
  addBoxPainter("bar.up", kUpArr, [](DrawList& dl, Rect b) { scrollArrow(dl, b, -kPi / 2); });
  addBoxPainter("bar.down", kDownArr, [](DrawList& dl, Rect b) { scrollArrow(dl, b, kPi / 2); });
  // A slot md<N>: its cell and the picture of item N (the count badge is the slot's own text field).
  p.add("Slot", [](const pf::Node& n, DrawList& dl) {
    Rect b = boxOf(n, kSlot);
    cell(dl, b, 1);
    int id = slotItem(n.name);
    if (id >= kFirstItem && id <= kLastItem) drawItem(id, dl, {b.x + 5, b.y + 4, b.w - 10, b.h - 8});
  });
  // The drag proxy shows item N on frame N.
  p.add("ItemProxy", [](const pf::Node& n, DrawList& dl) { drawItem(frameOf(n), dl, boxOf(n, kProxy)); });
}

}  // namespace art
