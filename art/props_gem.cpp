// The gem puzzle: a painted canvas over it, four gem settings, the board of seven tiles on three rings with
// their rotor buttons, the board parting to show the doll; the tiles' four faces and the rotors.
#include <cmath>
#include <vector>

#include "art/items.h"
#include "art/props_paint.h"
#include "puzzles/gem_puzzle.h"

namespace art {

namespace {

namespace geo = props::geo;
namespace gem = puzzles::gem;

// The tiles m1..m7 and the rotors r1..r3 stand at the board's homes (props::geo). The rings: the
// tiles rotor k (0-based) carries round, in the order their faces travel (the board's own lists).
int ringTile(int k, int j) {
  return gem::rotArr[k + 1][j + 1];
}
const pf::Color kRingColor[3] = {pf::rgb(0xc8743e), pf::rgb(0xc4ccd6), pf::rgb(0xe0b04a)};

// The gem settings, each gem's place and item: the board's pictures on its gem frame.
const std::vector<props::Picture>& gems() {
  static const std::vector<props::Picture> pictures = [] {
    for (const props::Rest& rest : puzzles::gemPuzzleRow().rests)
      if (!rest.pictures.empty()) return rest.pictures;
    return std::vector<props::Picture>{};
  }();
  return pictures;
}
int gemItem(size_t i) {
  return i < gems().size() ? gems()[i].item : 0;
}

pf::Point tileCentre(int m) {
  const geo::Home& h = geo::kPieceHomes[m - 1];
  return {h.x + geo::kPieceBox.w / 2, h.y + geo::kPieceBox.h / 2};
}

// The circle through a ring's three tiles.
void ringCircle(int k, double& cx, double& cy, double& r) {
  pf::Point a = tileCentre(ringTile(k, 0)), b = tileCentre(ringTile(k, 1)), c = tileCentre(ringTile(k, 2));
  double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
  double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
  cx = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
  cy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
  r = std::hypot(a.x - cx, a.y - cy);
}

Rect board() {
  return {16, 16, 388, 312};
}

void boardFace(DrawList& dl) {
  Rect b = board();
  casing(dl, b, {Stuff::DarkWood, {}, 81}, 18);
  dl.beginPath();
  dl.roundRect(b.x + 14, b.y + 14, b.w - 28, b.h - 28, 12);
  dl.fill(pf::Paint::linear(0, b.y, 0, b.bottom(), {{0, pf::rgb(0x3b2a20)}, {1, pf::rgb(0x24170f)}}));
  dl.stroke(withAlpha(kGoldLo, 0.8), kLineThin);
}

void gemSettings(DrawList& dl, bool placed) {
  for (size_t i = 0; i < gems().size(); ++i) {
    Rect g = gems()[i].box;
    pf::Point c = g.centre();
    dl.beginPath();
    dl.circle(c.x, c.y, g.w / 2);
    dl.fill(brassRadial(c.x - 12, c.y - 12, g.w * 0.65));
    inkLine(dl, kLine);
    // The setting is tinted with its gem's colour, and cut in its shape, so it says which gem goes here.
    pf::Color hue = pf::rgb(0x3a72e4);
    if (i == 1) hue = pf::rgb(0xf0609e);
    if (i == 2) hue = pf::rgb(0x2cb05a);
    if (i == 3) hue = pf::rgb(0x9450d8);
    hollow(dl, {c.x - g.w / 2 + 8, c.y - g.h / 2 + 8, g.w - 16, g.h - 16}, g.w / 2 - 8, mix(hue, kWoodDeep, 0.55f));
    if (placed)
      drawItem(gemItem(i), dl, {g.x + 10, g.y + 10, g.w - 20, g.h - 20});
    else
      engraved(dl, gemItem(i), {g.x + 14, g.y + 14, g.w - 28, g.h - 28}, mix(hue, kWoodDeep, 0.78f),
               withAlpha(mix(hue, kCream, 0.5f), 0.5));
  }
}

// Once all four are in, the gems sit small in the board's corners, out of the tiles' way.
void setGems(DrawList& dl) {
  Rect b = board();
  const pf::Point corners[4] = {
      {b.x + 34, b.y + 34}, {b.right() - 34, b.y + 34}, {b.x + 34, b.bottom() - 34}, {b.right() - 34, b.bottom() - 34}};
  for (int i = 0; i < 4; ++i) {
    pf::Point c = corners[i];
    dl.beginPath();
    dl.circle(c.x, c.y, 20);
    dl.fill(brassRadial(c.x - 6, c.y - 6, 26));
    inkLine(dl, kLineThin);
    drawItem(gemItem(i), dl, {c.x - 16, c.y - 16, 32, 32});
  }
}

void rings(DrawList& dl) {
  for (int k = 0; k < gem::kRotors; ++k) {
    double cx, cy, r;
    ringCircle(k, cx, cy, r);
    dl.beginPath();
    dl.circle(cx, cy, r);
    dl.stroke(shadowTint(0.8), 14);
    dl.beginPath();
    dl.circle(cx, cy, r);
    dl.stroke(withAlpha(kRingColor[k], 0.85), 6);
    // Arrowheads halfway between tiles, pointing the way the faces travel.
    for (int j = 0; j < 3; ++j) {
      pf::Point p = tileCentre(ringTile(k, j)), q = tileCentre(ringTile(k, (j + 1) % 3));
      double ap = std::atan2(p.y - cy, p.x - cx), aq = std::atan2(q.y - cy, q.x - cx);
      double d = aq - ap;
      while (d > kPi) d -= 2 * kPi;
      while (d < -kPi) d += 2 * kPi;
      double am = ap + d / 2;
      double hx = cx + std::cos(am) * r, hy = cy + std::sin(am) * r;
      double dir = am + (d > 0 ? kPi / 2 : -kPi / 2);
      chevron(dl, hx, hy, 16, dir, kRingColor[k]);
    }
    // A rod from the ring to its rotor button, in the ring's colour.
    const geo::Home& home = geo::kRotorHomes[k];
    pf::Point rc{home.x + geo::kRotorBox.w / 2, home.y + geo::kRotorBox.h / 2};
    double a = std::atan2(rc.y - cy, rc.x - cx);
    dl.beginPath();
    dl.moveTo(cx + std::cos(a) * r, cy + std::sin(a) * r);
    dl.lineTo(rc.x, rc.y);
    dl.stroke(shadowTint(0.8), 10);
    dl.beginPath();
    dl.moveTo(cx + std::cos(a) * r, cy + std::sin(a) * r);
    dl.lineTo(rc.x, rc.y);
    dl.stroke(kRingColor[k], 4);
  }
}

// The cover is the painting's canvas, filling the frame the wall carries round it (kGemCanvas): a
// still life in the old manner, a dark ground, a vase of flowers, a fruit on a draped ledge, and in
// the middle the brass medallion set with the four gems' places round its rim, the round lid a tap
// opens.
void stillLife(DrawList& dl, Rect c) {
  dl.fillRect(c.x, c.y, c.w, c.h,
              pf::Paint::radial(c.x + c.w * 0.45, c.y + c.h * 0.4, c.w * 0.75,
                                {{0, pf::rgb(0x5a4630)}, {0.6, pf::rgb(0x2e2418)}, {1, pf::rgb(0x15100a)}}));
  // The ledge, a cloth of deep red thrown over it, falling in folds at the front.
  double ledge = c.y + c.h * 0.68;
  dl.fillRect(c.x, ledge, c.w, c.bottom() - ledge,
              pf::Paint::linear(0, ledge, 0, c.bottom(), {{0, pf::rgb(0x6a4a2c)}, {1, pf::rgb(0x2a1c10)}}));
  dl.fillRect(c.x, ledge, c.w, 3, creamTint(0.25));
  dl.beginPath();
  dl.moveTo(c.x + c.w * 0.52, ledge);
  dl.curveTo(c.x + c.w * 0.7, ledge - 6, c.x + c.w * 0.86, ledge - 2, c.right(), ledge + 4);
  dl.lineTo(c.right(), c.bottom());
  dl.lineTo(c.x + c.w * 0.6, c.bottom());
  dl.curveTo(c.x + c.w * 0.62, c.y + c.h * 0.9, c.x + c.w * 0.5, c.y + c.h * 0.84, c.x + c.w * 0.52, ledge);
  dl.closePath();
  dl.fill(pf::Paint::linear(c.x + c.w * 0.5, 0, c.right(), 0,
                            {{0, pf::rgb(0x8a2a2a)}, {0.5, pf::rgb(0x5a1a1e)}, {1, pf::rgb(0x3a1014)}}));
  for (double f : {0.66, 0.78, 0.9}) {
    dl.beginPath();
    dl.moveTo(c.x + c.w * f, ledge + 2);
    dl.curveTo(c.x + c.w * (f - 0.02), c.y + c.h * 0.86, c.x + c.w * (f + 0.02), c.y + c.h * 0.93, c.x + c.w * f,
               c.bottom());
    dl.stroke(shadowTint(0.45), 3);
  }
  // A vase of flowers at the left.
  double vx = c.x + c.w * 0.16, vy = ledge;
  dl.fillEllipse(vx, vy - 2, 26, 5, shadowTint(0.5));
  dl.beginPath();
  dl.moveTo(vx - 12, vy - 74);
  dl.curveTo(vx - 34, vy - 52, vx - 30, vy - 8, vx - 16, vy);
  dl.lineTo(vx + 16, vy);
  dl.curveTo(vx + 30, vy - 8, vx + 34, vy - 52, vx + 12, vy - 74);
  dl.closePath();
  dl.fill(pf::Paint::linear(vx - 30, 0, vx + 30, 0,
                            {{0, pf::rgb(0x7a8a9a)}, {0.35, pf::rgb(0xb8c4c8)}, {1, pf::rgb(0x3a4650)}}));
  dl.stroke(inkTint(0.6), kLineThin);
  struct Bloom {
    double dx, dy, r;
    pf::Color c;
  };
  const Bloom blooms[] = {{-26, -118, 15, pf::rgb(0xe8d8b8)}, {4, -134, 17, pf::rgb(0xc84a3a)},
                          {28, -110, 14, pf::rgb(0xe8b84a)},  {-8, -98, 13, pf::rgb(0xd8789a)},
                          {20, -88, 11, pf::rgb(0xe8d8b8)},   {-30, -90, 10, pf::rgb(0xc84a3a)}};
  for (const Bloom& b : blooms) {
    dl.beginPath();
    dl.moveTo(vx, vy - 72);
    dl.lineTo(vx + b.dx, vy + b.dy);
    dl.stroke(pf::rgb(0x3a5a2a), 2.5);
  }
  for (double a : {-0.9, 0.8}) {  // two leaves
    dl.save();
    dl.translate(vx + a * 22, vy - 86);
    dl.rotate(a);
    dl.fillEllipse(0, 0, 14, 5, pf::rgb(0x3f6a34));
    dl.restore();
  }
  for (const Bloom& b : blooms) {
    double x = vx + b.dx, y = vy + b.dy;
    dl.beginPath();
    dl.circle(x, y, b.r);
    dl.fill(pf::Paint::radial(x - b.r * 0.3, y - b.r * 0.3, b.r * 1.3,
                              {{0, mix(b.c, kCream, 0.4f)}, {0.7, b.c}, {1, mix(b.c, kShadow, 0.45f)}}));
    dl.fillEllipse(x, y, b.r * 0.3, b.r * 0.3, withAlpha(mix(b.c, kShadow, 0.5f), 0.8));
  }
  // A pear and a lemon on the cloth at the right.
  double px = c.x + c.w * 0.82;
  dl.fillEllipse(px, ledge + 4, 36, 6, shadowTint(0.5));
  dl.beginPath();
  dl.moveTo(px - 6, ledge - 58);
  dl.curveTo(px - 14, ledge - 40, px - 30, ledge - 24, px - 24, ledge - 6);
  dl.curveTo(px - 16, ledge + 4, px + 12, ledge + 4, px + 18, ledge - 8);
  dl.curveTo(px + 24, ledge - 26, px + 8, ledge - 40, px + 4, ledge - 58);
  dl.closePath();
  dl.fill(pf::Paint::radial(px - 8, ledge - 30, 34,
                            {{0, pf::rgb(0xd8c86a)}, {0.7, pf::rgb(0x8a9a3a)}, {1, pf::rgb(0x4a5a22)}}));
  dl.stroke(inkTint(0.5), kLineThin);
  dl.beginPath();
  dl.moveTo(px - 1, ledge - 58);
  dl.lineTo(px + 3, ledge - 70);
  dl.stroke(pf::rgb(0x3a2414), 2.5);
  dl.beginPath();
  dl.ellipse(px + 34, ledge - 10, 17, 12);
  dl.fill(pf::Paint::radial(px + 28, ledge - 15, 20,
                            {{0, pf::rgb(0xfff0a0)}, {0.7, pf::rgb(0xe8c03a)}, {1, pf::rgb(0x9a7a1a)}}));
  dl.stroke(inkTint(0.5), kLineThin);
  // The varnish: a soft light from the upper left.
  dl.fillRect(
      c.x, c.y, c.w, c.h,
      pf::Paint::radial(c.x + c.w * 0.3, c.y + c.h * 0.25, c.w * 0.45, {{0, creamTint(0.12)}, {1, creamTint(0)}}));
}

void coverFace(DrawList& dl, double invite) {
  Rect c = kGemCanvas;
  stillLife(dl, c);
  pf::Point m = board().centre();
  dl.fillEllipse(m.x + 4, m.y + 8, 58, 58, shadowTint(0.45));  // it stands on the ledge's light
  dl.beginPath();
  dl.circle(m.x, m.y, 56);
  dl.fill(brassRadial(m.x - 18, m.y - 18, 80));
  inkLine(dl, kLine);
  for (int i = 0; i < 4; ++i) {  // four small gems' places around the medallion's rim
    double a = kPi / 4 + i * kPi / 2;
    drawItem(gemItem(i), dl, {m.x + std::cos(a) * 38 - 10, m.y + std::sin(a) * 38 - 10, 20, 20});
  }
  pull(dl, m.x, m.y, 16, invite);
  dl.beginPath();
  dl.rect(c.x, c.y, c.w, c.h);
  inkLine(dl, kLineThin);
}

// Face 1 sun, 2 moon, 3 leaf, 4 flame: four shapes in four colours, so each reads at a glance.
void tileFace(DrawList& dl, int face, double cx, double cy, double s) {
  static const pf::Color grounds[4] = {pf::rgb(0xe8b83c), pf::rgb(0x3560b8), pf::rgb(0x3c9a4a), pf::rgb(0xc8402e)};
  pf::Color g = grounds[(face - 1) & 3];
  double r = s / 2;
  dl.fillEllipse(cx + 2, cy + 3, r, r, shadowTint(0.5));
  dl.beginPath();
  dl.circle(cx, cy, r);
  dl.fill(pf::Paint::radial(cx - r * 0.35, cy - r * 0.35, r * 1.4,
                            {{0, mix(g, kCream, 0.45f)}, {0.6, g}, {1, mix(g, kWoodDeep, 0.4f)}}));
  inkLine(dl, kLine);
  pf::Color c = kCream;
  double q = r * 0.55;
  switch (face) {
    case 1:
      sunSymbol(dl, cx, cy, q, c, s * 0.06);
      break;
    case 2:
      dl.fillEllipse(cx - q * 0.1, cy, q, q, c);
      dl.fillEllipse(cx + q * 0.38, cy - q * 0.2, q * 0.8, q * 0.8, g);
      break;
    case 3:
      leafPath(dl, cx, cy, q);
      dl.fill(c);
      break;
    default:
      flamePath(dl, cx, cy, q);
      dl.fill(c);
      break;
  }
}

void paintPuzzle(const pf::Node& n, DrawList& dl) {
  int f = propFrame(n), last = propFrames(n);
  if (f == 1) return coverFace(dl, n.mouseEnabled ? 1 : 0);
  boardFace(dl);
  if (f == 2) {
    gemSettings(dl, false);  // the gems placed so far draw themselves over their settings
    Rect b = board();
    hollow(dl, {b.x + 150, b.y + 100, 88, 112}, 12, pf::rgb(0x24170f));
    return;
  }
  if (f == 3) {
    setGems(dl);
    rings(dl);
    return;
  }
  // 4..8 the board's two halves part sideways; 9 open with the doll.
  setGems(dl);
  hollow(dl, kPropNiche, 12, pf::rgb(0x27395a));
  if (f >= last) return;
  double t = openPhase(f, 3, last - 1);
  Rect l{kPropNiche.x, kPropNiche.y, kPropNiche.w / 2, kPropNiche.h};
  Rect r{kPropNiche.x + kPropNiche.w / 2, kPropNiche.y, kPropNiche.w / 2, kPropNiche.h};
  dl.save();
  dl.beginPath();
  dl.rect(kPropNiche.x, kPropNiche.y, kPropNiche.w, kPropNiche.h);
  dl.clip();
  for (int side = 0; side < 2; ++side) {
    Rect h = side ? r : l;
    double dx = (side ? 1 : -1) * h.w * t;
    dl.beginPath();
    dl.rect(h.x + dx, h.y, h.w, h.h);
    faceFill(dl, {h.x + dx, h.y, h.w, h.h}, {Stuff::DarkWood, {}, 83 + side});
    inkLine(dl, kLine);
    tileFace(dl, side ? 3 : 1, h.x + dx + h.w / 2, h.y + h.h / 2, 44);
  }
  dl.restore();
}

void paintTile(const pf::Node& n, DrawList& dl) {
  Rect b = n.extent.empty() ? geo::kPieceBox : n.extent;
  tileFace(dl, propFrame(n), b.x + b.w / 2, b.y + b.h / 2, std::min(b.w, b.h) - 4);
}

void paintRotor(const pf::Node& n, DrawList& dl) {
  // The button is drawn at its own box, whatever the tap area around it (the node's extent).
  Rect b = geo::kRotorBox;
  bool pressed = propFrame(n) == 2;
  // A teal button, pushed down into its lip while pressed, with a turning arrow on it.
  int k = 0;
  for (int i = 0; i < gem::kRotors; ++i)
    if (n.parent() && std::fabs(n.x - geo::kRotorHomes[i].x) < 1 && std::fabs(n.y - geo::kRotorHomes[i].y) < 1) k = i;
  Rect face = b;
  if (pressed) face = {b.x, b.y + kPressLip - 1, b.w, b.h - kPressLip + 1};
  dl.beginPath();
  dl.roundRect(b.x - 4, b.y - 4, b.w + 8, b.h + 8, 14);
  dl.fill(kRingColor[k]);
  inkLine(dl, kLineThin);
  Rect top = buttonBase(dl, face, ButtonTone::Primary, 12);
  double cx = top.x + top.w / 2, cy = top.y + top.h / 2, r = std::min(top.w, top.h) * 0.3;
  dl.beginPath();
  dl.arc(cx, cy, r, -kPi * 0.2, kPi * 1.35);
  dl.stroke(kLabel, 3.5, pf::LineCap::Round);
  chevron(dl, cx + std::cos(-kPi * 0.2) * r, cy + std::sin(-kPi * 0.2) * r, 9, kPi * 0.3, kLabel);
}

}  // namespace

void gemTileFace(DrawList& dl, int face, double cx, double cy, double size) {
  tileFace(dl, face, cx, cy, size);
}

void registerGemPainters() {
  auto& p = pf::Painters::instance();
  p.add("GemPuzzleProp", paintPuzzle);
  p.add("GemPuzzleProp.piece", paintTile);
  p.add("GemPuzzleProp.rotor", paintRotor);
}

}  // namespace art
