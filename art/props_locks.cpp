// The four dial locks: a chest whose front cover opens on a tap, a brass plate of dials behind it, the
// plate sinking away when the lock is solved; and the dials' faces (arrows, numbers, shapes, symbols).
#include <cmath>
#include <vector>

#include "art/items.h"
#include "art/props_paint.h"
#include "props/prop_layout.h"
#include "puzzles/dial_locks.h"

namespace art {

namespace {

namespace geo = props::geo;
using puzzles::LockRow;

// What each lock's chest and cover are made of. Its dials, their solving faces and its frames are the
// lock's own row (puzzles::lockRows()).
struct LockLook {
  const char* name;
  Finish body, lid;
  Form form = Form::Box;  // the chest's own silhouette and fittings round its face
};
const LockLook kLooks[] = {
    {"arrow", {Stuff::DarkWood, {}, 61}, {Stuff::Wood, {}, 62}, Form::SeaChest},
    {"lion", {Stuff::Iron, {}, 63}, {Stuff::Brass, {}, 64}, Form::LionBox},
    {"shape", {Stuff::Lacquer, pf::rgb(0x2d4f7a), 65}, {Stuff::Wood, {}, 66}, Form::Strongbox},
    {"symbol", {Stuff::Stone, {}, 67}, {Stuff::Stone, pf::rgb(0x9c9080), 68}, Form::Sarcophagus},
};
const LockLook& lookOf(const std::string& lock) {
  static const LockLook plain{"", {Stuff::Wood, {}, 60}, {Stuff::Wood, {}, 60}};
  for (const auto& l : kLooks)
    if (lock == l.name) return l;
  return plain;
}

int dialsOf(const LockRow& l) {
  return static_cast<int>(l.faces.size());
}

// The front where the dials sit, and the plate behind them.
constexpr Rect kFront{22, 84, 376, 168};
Rect plateOf(int n) {
  double x0 = geo::dialX(1, n) - 14, x1 = geo::dialX(n, n) + geo::kDialBox.w + 14;
  return {x0, geo::kDialY - 12, x1 - x0, geo::kDialBox.h + 24};
}

void star(DrawList& dl, double cx, double cy, double ro, double ri, int points) {
  std::vector<pf::Point> pts;
  for (int i = 0; i < points * 2; ++i) {
    double a = -kPi / 2 + i * kPi / points;
    double r = i % 2 ? ri : ro;
    pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  dl.beginPath();
  dl.polygon(pts);
}

void regular(DrawList& dl, double cx, double cy, double r, int sides, double turn) {
  std::vector<pf::Point> pts;
  for (int i = 0; i < sides; ++i) {
    double a = -kPi / 2 + turn + i * 2 * kPi / sides;
    pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  dl.beginPath();
  dl.polygon(pts);
}

void heart(DrawList& dl, double cx, double cy, double r) {
  dl.beginPath();
  dl.moveTo(cx, cy + r * 0.9);
  dl.curveTo(cx - r * 1.3, cy, cx - r * 0.8, cy - r * 1.1, cx, cy - r * 0.45);
  dl.curveTo(cx + r * 0.8, cy - r * 1.1, cx + r * 1.3, cy, cx, cy + r * 0.9);
  dl.closePath();
}

void crescent(DrawList& dl, double cx, double cy, double r, pf::Color c, pf::Color ground) {
  dl.fillEllipse(cx, cy, r, r, c);
  dl.fillEllipse(cx + r * 0.45, cy - r * 0.2, r * 0.8, r * 0.8, ground);
}

// An arrow pointing by `dir` (0 up, 1 right, 2 down, 3 left) with `heads` stacked heads.
void arrowFace(DrawList& dl, int dir, int heads, double cx, double cy, double s, pf::Color ink) {
  dl.save();
  dl.translate(cx, cy);
  dl.rotate(dir * kPi / 2);
  double w = s * 0.1;
  dl.beginPath();
  dl.moveTo(0, s * 0.42);
  dl.lineTo(0, -s * 0.3);
  dl.stroke(ink, w, pf::LineCap::Round);
  for (int i = 0; i < heads; ++i) {
    double y = -s * 0.4 + i * s * 0.22;
    dl.beginPath();
    dl.moveTo(-s * 0.26, y + s * 0.24);
    dl.lineTo(0, y);
    dl.lineTo(s * 0.26, y + s * 0.24);
    dl.stroke(ink, w, pf::LineCap::Round, pf::LineJoin::Round);
  }
  dl.restore();
}

void shapeFace(DrawList& dl, int face, double cx, double cy, double s, pf::Color ink) {
  shapePath(dl, face, cx, cy, s * 0.36);
  dl.fill(ink);
}

void symbolFace(DrawList& dl, int face, double cx, double cy, double s, pf::Color ink, pf::Color ground) {
  double r = s * 0.34, w = s * 0.08;
  switch (face) {
    case 1:  // sun
      sunSymbol(dl, cx, cy, r, ink, w);
      break;
    case 2:
      crescent(dl, cx - r * 0.15, cy, r, ink, ground);
      break;  // moon
    case 3:   // eye
      dl.beginPath();
      dl.moveTo(cx - r * 1.1, cy);
      dl.curveTo(cx - r * 0.4, cy - r * 0.9, cx + r * 0.4, cy - r * 0.9, cx + r * 1.1, cy);
      dl.curveTo(cx + r * 0.4, cy + r * 0.9, cx - r * 0.4, cy + r * 0.9, cx - r * 1.1, cy);
      dl.closePath();
      dl.stroke(ink, w);
      dl.fillEllipse(cx, cy, r * 0.34, r * 0.34, ink);
      break;
    case 4:  // flame
      flamePath(dl, cx, cy, r);
      dl.fill(ink);
      break;
    case 5:  // waves
      for (int i = -1; i <= 1; ++i) {
        double y = cy + i * r * 0.6;
        dl.beginPath();
        dl.moveTo(cx - r, y);
        dl.curveTo(cx - r * 0.5, y - r * 0.4, cx - r * 0.2, y + r * 0.4, cx, y);
        dl.curveTo(cx + r * 0.2, y - r * 0.4, cx + r * 0.5, y + r * 0.4, cx + r, y);
        dl.stroke(ink, w);
      }
      break;
    case 6:  // leaf
      leafPath(dl, cx, cy, r);
      dl.fill(ink);
      dl.beginPath();
      dl.moveTo(cx - r * 0.8, cy + r * 0.8);
      dl.lineTo(cx + r * 0.5, cy - r * 0.5);
      dl.stroke(ground, w * 0.6);
      break;
    case 7:  // bolt
      dl.beginPath();
      dl.polygon({{cx + r * 0.2, cy - r * 1.1},
                  {cx - r * 0.7, cy + r * 0.1},
                  {cx - r * 0.05, cy + r * 0.1},
                  {cx - r * 0.3, cy + r * 1.1},
                  {cx + r * 0.7, cy - r * 0.2},
                  {cx + r * 0.05, cy - r * 0.2}});
      dl.fill(ink);
      break;
    case 8:  // crown
      dl.beginPath();
      dl.polygon({{cx - r, cy + r * 0.6},
                  {cx - r, cy - r * 0.6},
                  {cx - r * 0.5, cy},
                  {cx, cy - r * 0.9},
                  {cx + r * 0.5, cy},
                  {cx + r, cy - r * 0.6},
                  {cx + r, cy + r * 0.6}});
      dl.fill(ink);
      break;
    case 9:  // ring with a dot
      dl.beginPath();
      dl.circle(cx, cy, r * 0.9);
      dl.stroke(ink, w);
      dl.fillEllipse(cx, cy, r * 0.25, r * 0.25, ink);
      break;
    default:  // hourglass
      dl.beginPath();
      dl.polygon({{cx - r * 0.8, cy - r}, {cx + r * 0.8, cy - r}, {cx - r * 0.8, cy + r}, {cx + r * 0.8, cy + r}});
      dl.fill(ink);
      break;
  }
}

// The plate with its dials painted on, for the frames where the dials are no longer there to draw
// themselves (the plate sinking away).
void plateWithFaces(DrawList& dl, const LockRow& l, bool solved) {
  int n = dialsOf(l);
  brassPlate(dl, plateOf(n), 12);
  for (int i = 1; i <= n; ++i) {
    Rect d{geo::dialX(i, n), geo::kDialY, geo::kDialBox.w, geo::kDialBox.h};
    dl.beginPath();
    dl.roundRect(d.x + 4, d.y + 4, d.w - 8, d.h - 8, 10);
    dl.fill(kPaper);
    inkLine(dl, kLine);
    dialFace(dl, l.name, solved ? l.faces[i - 1] : 1, d.x + d.w / 2, d.y + d.h / 2, 52, kInk);
  }
}

// The lock's sign on its cover: one emblem that says what its dials show, never a row of faces that
// could be read as the code (only the code is the code).
void emblem(DrawList& dl, const std::string& name, double cx, double cy, pf::Color ink) {
  if (name == "lion") {
    drawItem(37, dl, {cx - 34, cy - 34, 68, 68});
  } else if (name == "arrow") {
    // A compass rose: arrows, all ways at once.
    for (int d = 0; d < 4; ++d) {
      dl.save();
      dl.translate(cx, cy);
      dl.rotate(d * kPi / 2);
      dl.beginPath();
      dl.polygon({{0, -22}, {6, -6}, {0, -2}, {-6, -6}});
      dl.fill(ink);
      dl.restore();
    }
    dl.beginPath();
    dl.circle(cx, cy, 13);
    dl.stroke(ink, kLineThin);
  } else if (name == "shape") {
    // Shapes nested in one another: a circle round a square round a triangle.
    dl.beginPath();
    dl.circle(cx, cy, 22);
    dl.stroke(ink, 3);
    dl.beginPath();
    dl.rect(cx - 14, cy - 14, 28, 28);
    dl.stroke(ink, 3);
    dl.beginPath();
    dl.polygon({{cx, cy - 9}, {cx + 9, cy + 7}, {cx - 9, cy + 7}});
    dl.fill(ink);
  } else {
    // A ring of ticks, as round a sundial: the sign of the symbol dials.
    dl.beginPath();
    dl.circle(cx, cy, 20);
    dl.stroke(ink, kLineThin);
    for (int i = 0; i < 12; ++i) {
      double a = i * kPi / 6, r0 = i % 3 ? 14 : 10;
      dl.beginPath();
      dl.moveTo(cx + std::cos(a) * r0, cy + std::sin(a) * r0);
      dl.lineTo(cx + std::cos(a) * 20, cy + std::sin(a) * 20);
      dl.stroke(ink, kLineThin);
    }
    dl.fillEllipse(cx, cy, 4, 4, ink);
  }
}

void paintLock(const pf::Node& n, DrawList& dl, const LockRow& l) {
  const LockLook& look = lookOf(l.name);
  const puzzles::LockFrames& frames = puzzles::lockFrames(l);
  int f = propFrame(n), last = propFrames(n);
  Rect body{12, 24, 396, 300};
  formBody(dl, look.form, body, look.body);
  hollow(dl, kPropNiche, 10, pf::rgb(0x3a2230));
  if (f >= last) return;  // open: the hollow with the revealed item
  if (f > frames.dials) {
    // Solved: the plate sinks into the chest, the dials still on the faces that opened it.
    double t = openPhase(f, frames.dials, frames.openEnd);
    dl.save();
    dl.beginPath();
    dl.rect(kFront.x - 20, kFront.y - 20, kFront.w + 40, kFront.h + 20);
    dl.clip();
    dl.translate(0, t * (kFront.h + 40));
    inkedFace(dl, kFront, 10, look.body);
    plateWithFaces(dl, l, true);
    dl.restore();
    return;
  }
  // The face: the front panel and the dial plate (the dials draw themselves on top).
  inkedFace(dl, kFront, 10, look.body);
  brassPlate(dl, plateOf(dialsOf(l)), 12);
  pf::Color ground = stuffColor(look.lid);
  if (f != frames.cover) emblem(dl, l.name, 210, 54, kInk);
  if (f == frames.dials) return;
  plateWithFaces(dl, l, false);  // under the cover, the dials wait on their first faces
  // Closed, or the cover lifting (a moving cover's run).
  double t = frames.coverEnd ? openPhase(f, frames.cover, frames.coverEnd) : 0;
  Rect lid{kFront.x - 6, kFront.y - 6, kFront.w + 12, kFront.h + 12};
  if (t <= 0) {
    inkedFace(dl, lid, 10, look.lid);
    dl.beginPath();
    dl.roundRect(lid.x + 16, lid.y + 14, lid.w - 32, lid.h - 28, 8);
    dl.stroke(inkTint(0.45), kLineThin);
    emblem(dl, l.name, 210, lid.y + lid.h / 2 - 8, mix(ground, kInk, 0.75f));
    pull(dl, 210, lid.bottom() - 24, 12, n.mouseEnabled ? 1 : 0);
  } else {
    cover(dl, Opening::Flap, lid, t, look.lid);
  }
}

void paintDial(const pf::Node& n, DrawList& dl) {
  Rect b = n.extent.empty() ? geo::kDialBox : n.extent;
  std::string lock = n.parent() ? subKindOf(*n.parent()) : "";
  int face = propFrame(n), faces = propFrames(n);
  // A drum in a brass bezel: the face in the window, slivers of its neighbours above and below.
  dl.beginPath();
  dl.roundRect(b.x, b.y, b.w, b.h, 12);
  dl.fill(brassLinear(b.x, b.y, b.right(), b.bottom()));
  inkLine(dl, kLine);
  Rect w{b.x + 6, b.y + 6, b.w - 12, b.h - 12};
  dl.beginPath();
  dl.roundRect(w.x, w.y, w.w, w.h, 8);
  dl.fill(pf::Paint::linear(
      0, w.y, 0, w.bottom(),
      {{0, mix(kPaper, kWoodDeep, 0.6f)}, {0.22, kPaper}, {0.78, kPaper}, {1, mix(kPaper, kWoodDeep, 0.6f)}}));
  dl.save();
  dl.clip();
  pf::Color faint = inkTint(0.3);
  if (face > 1) dialFace(dl, lock, face - 1, w.x + w.w / 2, w.y - 4, 30, faint);
  if (face < faces) dialFace(dl, lock, face + 1, w.x + w.w / 2, w.bottom() + 4, 30, faint);
  bool atEnd = faces > 1 && face >= faces;
  if (atEnd) {
    // The last face: the drum has come to its stop. An iron bar with a pin closes the window's foot
    // where the next face would peek in, and the window darkens at its edges.
    Rect bar{w.x, w.bottom() - 20, w.w, 20};
    dl.fillRect(bar.x, bar.y, bar.w, bar.h,
                pf::Paint::linear(0, bar.y, 0, bar.bottom(), {{0, pf::rgb(0x5a5c60)}, {1, pf::rgb(0x2a2c30)}}));
    for (double x = bar.x - 10; x < bar.right(); x += 12) {
      dl.beginPath();
      dl.moveTo(x, bar.bottom());
      dl.lineTo(x + 10, bar.y);
      dl.stroke(shadowTint(0.55), 3);
    }
    rivet(dl, bar.x + bar.w / 2, bar.y + bar.h / 2, 5);
  }
  dl.restore();
  dl.beginPath();
  dl.moveTo(w.x, w.y + 22);
  dl.lineTo(w.right(), w.y + 22);
  dl.moveTo(w.x, w.bottom() - 22);
  dl.lineTo(w.right(), w.bottom() - 22);
  dl.stroke(inkTint(0.35), kLineThin);
  dialFace(dl, lock, face, w.x + w.w / 2, w.y + w.h / 2 - (atEnd ? 8 : 0), atEnd ? 46 : 54, kInk);
  dl.beginPath();
  dl.roundRect(w.x, w.y, w.w, w.h, 8);
  inkLine(dl, atEnd ? kLine : kLineThin);
}

}  // namespace

void shapePath(DrawList& dl, int face, double cx, double cy, double r, ShapeCut cut) {
  bool print = cut == ShapeCut::Print;
  switch (face) {
    case 1:
      dl.beginPath();
      dl.circle(cx, cy, r);
      break;
    case 2:
      if (print) {
        dl.beginPath();
        dl.polygon({{cx, cy - r}, {cx + r * 1.05, cy + r * 0.8}, {cx - r * 1.05, cy + r * 0.8}});
      } else {
        regular(dl, cx, cy + r * 0.15, r * 1.15, 3, 0);
      }
      break;
    case 3:
      dl.beginPath();
      dl.rect(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7);
      break;
    case 4:
      if (print)
        star(dl, cx, cy + 0.08 * r, r * 1.05, r * 0.45, 5);
      else
        star(dl, cx, cy + r * 0.05, r * 1.15, r * 0.48, 5);
      break;
    case 5:
      regular(dl, cx, cy, r * 1.1, 4, 0);
      break;
    case 6:
      regular(dl, cx, cy, r, 6, 0);
      break;
    case 7: {
      double a = r * 0.34;
      dl.beginPath();
      dl.polygon({{cx - a, cy - r},
                  {cx + a, cy - r},
                  {cx + a, cy - a},
                  {cx + r, cy - a},
                  {cx + r, cy + a},
                  {cx + a, cy + a},
                  {cx + a, cy + r},
                  {cx - a, cy + r},
                  {cx - a, cy + a},
                  {cx - r, cy + a},
                  {cx - r, cy - a},
                  {cx - a, cy - a}});
      break;
    }
    case 8:
      heart(dl, cx, cy, r * 1.05);
      break;
    case 9:
      regular(dl, cx, cy, r * 1.05, 5, 0);
      break;
    default:
      dl.beginPath();
      dl.ellipse(cx, cy, r * 1.1, r * 0.6);
      break;
  }
}

void dialFace(DrawList& dl, const std::string& lock, int face, double cx, double cy, double s, pf::Color ink) {
  if (lock == "arrow") {
    // Four directions, turning clockwise; each round adds a head, so no two faces look alike.
    arrowFace(dl, (face - 1) % 4, (face - 1) / 4 + 1, cx, cy, s, ink);
  } else if (lock == "lion") {
    dl.text(std::to_string(face), cx, cy + 1, {s * 0.62, ink, pf::Align::Center, pf::VAlign::Middle, true});
  } else if (lock == "shape") {
    shapeFace(dl, face, cx, cy, s, ink);
  } else if (lock == "symbol") {
    symbolFace(dl, face, cx, cy, s, mix(ink, pf::rgb(0x8e2a22), ink.a < 1 ? 0.f : 0.6f), kPaper);
  }
}

void registerLockPainters() {
  auto& p = pf::Painters::instance();
  for (const LockRow& l : puzzles::lockRows()) {
    const LockRow* lock = &l;
    p.add("DialLockProp." + l.name, [lock](const pf::Node& n, DrawList& dl) { paintLock(n, dl, *lock); });
  }
  p.add("DialLockProp.dial", paintDial);
}

}  // namespace art
