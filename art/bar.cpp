// The inventory bar: its wooden column and window, the scroll arrows, the slots and the drag proxy.
#include <algorithm>
#include <cstdlib>

#include "art/items.h"
#include "art/painter_groups.h"
#include "inventory/catalogue.h"
#include "platform/clip.h"
#include "platform/text.h"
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
  dl.fill(
      pf::Paint::linear(0, r.y, 0, r.bottom(), {{0, shadowTint(0.9 * alpha)}, {1, withAlpha(kWoodLo, 0.9 * alpha)}}));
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
  inkLine(dl, kLine);
  Rect w = kBarWindow;
  dl.beginPath();
  dl.roundRect(w.x, w.y, w.w, w.h, 8);
  dl.fill(pf::Paint::linear(0, w.y, 0, w.bottom(), {{0, kWoodDeep}, {1, mix(kWoodDeep, kWoodLo, 0.5f)}}));
  inkLine(dl, kLineThin);
  // The five places of a page, faint, where items come to rest.
  for (int i = 0; i < 5; ++i) {
    Rect c{kContentX + kAnchorX, kContentY + anchorY(i), kSlot.w, kSlot.h};
    cell(dl, c, 0.45);
  }
  rivet(dl, f.x + 8, f.y + f.h / 2, 3);
  rivet(dl, f.right() - 8, f.y + f.h / 2, 3);
}

// How many carried items lie out of the window above it and below it (slots in their places in the
// bar, read from the content's slots and its scroll offset).
struct OutOfView {
  int above = 0, below = 0;
};
OutOfView outOfView(const pf::Node& bar) {
  using namespace layout;
  OutOfView o;
  const pf::Node* content = bar.child("content");
  if (!content) return o;
  for (const auto& c : content->children()) {
    if (slotItem(c->name) == 0 || !c->visible || std::abs(c->x - kAnchorX) > 1) continue;
    double mid = content->y + c->y + kSlot.h / 2;
    if (mid < kBarWindow.y) ++o.above;
    if (mid > kBarWindow.bottom()) ++o.below;
  }
  return o;
}

// A scroll arrow; a brass tag on it counts the items it would bring into view (Up shows the places
// further down the list, Down brings back the top, where new items arrive).
void scrollArrow(DrawList& dl, Rect b, double angle, int waiting) {
  Rect face = buttonBase(dl, b, ButtonTone::Primary, b.h * 0.45);
  double cx = face.x + face.w / 2, cy = face.y + face.h / 2;
  double size = face.h * 0.7;
  if (waiting > 0) cx -= 14, size = face.h * 0.55;
  chevron(dl, cx + 1, cy + 2, size, angle, shadowTint(0.35));
  chevron(dl, cx, cy, size, angle);
  if (waiting <= 0) return;
  std::string t = "+" + std::to_string(std::min(waiting, 99));
  double w = std::max(24.0, textWidth(t, 18, true) + 8);
  Rect tag{face.right() - w - 4, cy - 12, w, 24};
  dl.beginPath();
  dl.roundRect(tag.x, tag.y, tag.w, tag.h, 12);
  dl.fill(kGold);
  inkLine(dl, kLineThin);
  dl.text(t, tag.x + tag.w / 2, tag.y + tag.h / 2 + 1, {18, kInk, pf::Align::Center, pf::VAlign::Middle, true});
}

// The brass backing of a stack's count badge (the number itself is the slot's text field gtxt, ink on
// brass, so it reads at any size).
void countBadge(DrawList& dl, Rect b) {
  dl.beginPath();
  dl.roundRect(b.x + 1, b.y + 2, b.w, b.h, b.h / 2);
  dl.fill(shadowTint(0.5));
  dl.beginPath();
  dl.roundRect(b.x, b.y, b.w, b.h, b.h / 2);
  dl.fill(pf::Paint::linear(0, b.y, 0, b.bottom(), {{0, kGoldHi}, {0.45, kGold}, {1, kGold}}));
  inkLine(dl, kLineThin);
}

// A small magnifier on a cream disc in the cell's top-left corner: this item is looked at closely.
void examineMark(DrawList& dl, double cx, double cy) {
  dl.beginPath();
  dl.circle(cx, cy, 10);
  dl.fill(kCream);
  inkLine(dl, 1.5);
  dl.beginPath();
  dl.circle(cx - 1.5, cy - 1.5, 4.2);
  inkLine(dl, 2);
  dl.beginPath();
  dl.moveTo(cx + 1.6, cy + 1.6);
  dl.lineTo(cx + 5.5, cy + 5.5);
  dl.stroke(kInk, 2.6, pf::LineCap::Round);
}

int badgeCount(const pf::Node& slot) {
  auto* t = dynamic_cast<const pf::TextField*>(slot.child("gtxt"));
  return t ? std::atoi(t->text.c_str()) : 0;
}

}  // namespace

void registerBarPainters() {
  using namespace layout;
  auto& p = pf::Painters::instance();
  p.add("InventoryBar", [](const pf::Node& n, DrawList& dl) { barBacking(dl, boxOf(n, kBarFrame)); });
  p.add("bar.up", [](const pf::Node& n, DrawList& dl) {
    scrollArrow(dl, boxOf(n, kUpArr), -kPi / 2, n.parent() ? outOfView(*n.parent()).below : 0);
  });
  p.add("bar.down", [](const pf::Node& n, DrawList& dl) {
    scrollArrow(dl, boxOf(n, kDownArr), kPi / 2, n.parent() ? outOfView(*n.parent()).above : 0);
  });
  // A slot md<N>: its cell and the picture of item N. A stack shows a second piece behind the first
  // and the brass backing of its count badge (the number is the slot's own text field); an item that
  // is examined carries a magnifier mark.
  p.add("Slot", [](const pf::Node& n, DrawList& dl) {
    Rect b = boxOf(n, kSlot);
    cell(dl, b, 1);
    int id = slotItem(n.name);
    if (id < kFirstItem || id > kLastItem) return;
    Rect pic{b.x + 5, b.y + 4, b.w - 10, b.h - 8};
    int count = inventory::isCounted(id) ? badgeCount(n) : 0;
    if (count > 1) {
      dl.save();
      dl.alpha(0.8);
      drawItem(id, dl, {pic.x + 9, pic.y - 1, pic.w - 12, pic.h - 12});
      dl.restore();
      pic = {pic.x - 2, pic.y + 5, pic.w - 8, pic.h - 8};
    }
    drawItem(id, dl, pic);
    if (count > 0) {
      Rect badge{b.x + kBadge.x, b.y + kBadge.y, kBadge.w, kBadge.h};
      countBadge(dl, badge);
    }
    if (int page = inventory::panelFrameOf(id); page > 0) {
      examineMark(dl, b.x + 12, b.y + 12);
      // Its page is open: the slot is lit, where the beam to the page starts.
      const pf::Node* bar = n.parent() ? n.parent()->parent() : nullptr;
      auto* panel = bar && bar->parent() ? dynamic_cast<const pf::Clip*>(bar->parent()->child("panel")) : nullptr;
      if (panel && panel->currentFrame() == page) {
        dl.beginPath();
        dl.roundRect(b.x + 1, b.y + 1, b.w - 2, b.h - 2, 10);
        dl.stroke(kGoldHi, 3);
      }
    }
  });
  // The drag proxy shows item N on frame N.
  p.add("ItemProxy", [](const pf::Node& n, DrawList& dl) { drawItem(frameOf(n), dl, boxOf(n, kProxy)); });
}

}  // namespace art
