// The bodies of the props: each container of the study has its own silhouette and fittings (a nailed
// crate, a domed casket, a wall safe, a glass case ...), drawn round the hollow and the cover, so the
// same drawing reads near in the close-up and small as the far twin in the wide view.
#include <cmath>

#include "art/props_paint.h"

namespace art {

namespace {

const pf::Color kIron = pf::rgb(0x3a3c40), kIronHi = pf::rgb(0x6c7076), kSteel = pf::rgb(0x707880);

// The soft shadow on the floor under a thing standing with its foot at `y`.
void floorShadow(DrawList& dl, double cx, double y, double rx) {
  dl.fillEllipse(cx + kShadowDx, y + 2, rx, 12, shadowTint(0.42));
}

// The path just made, filled as the stuff and outlined bold.
void solid(DrawList& dl, Rect bounds, const Finish& f, double line = kLineBold) {
  faceFill(dl, bounds, f);
  inkLine(dl, line);
}

void solidRect(DrawList& dl, Rect r, const Finish& f, double radius = 4, double line = kLineBold) {
  dl.beginPath();
  dl.roundRect(r.x, r.y, r.w, r.h, radius);
  solid(dl, r, f, line);
}

// A light line along a top edge: the lamp catching it.
void litEdge(DrawList& dl, double x0, double x1, double y) {
  dl.beginPath();
  dl.moveTo(x0, y);
  dl.lineTo(x1, y);
  dl.stroke(creamTint(0.35), kLineThin);
}

void metal(DrawList& dl, Rect r, pf::Color c, double radius = 2) {
  dl.beginPath();
  dl.roundRect(r.x, r.y, r.w, r.h, radius);
  dl.fill(
      pf::Paint::linear(r.x, r.y, r.x + r.w * 0.4, r.bottom(), {{0, light(c, 0.35)}, {0.5, c}, {1, shade(c, 0.4)}}));
  inkLine(dl, kLineThin);
}

void brass(DrawList& dl, Rect r, double radius = 2) {
  metal(dl, r, kGold, radius);
}

// Round feet under a body from x0 to x1 at `y`.
void bunFeet(DrawList& dl, double x0, double x1, double y, double s, pf::Color c) {
  for (double x : {x0 + s, x1 - s}) {
    dl.beginPath();
    dl.ellipse(x, y + s * 0.55, s, s * 0.6);
    dl.fill(pf::Paint::radial(x - s * 0.3, y + s * 0.3, s * 1.3, {{0, light(c, 0.25)}, {1, shade(c, 0.45)}}));
    inkLine(dl, kLineThin);
  }
}

// A ring handle hanging from a plate at (cx, cy).
void ringHandle(DrawList& dl, double cx, double cy, double s, pf::Color c) {
  dl.beginPath();
  dl.circle(cx, cy, s * 0.45);
  dl.fill(c);
  inkLine(dl, kLineThin);
  dl.beginPath();
  dl.ellipse(cx, cy + s * 0.9, s * 0.75, s * 0.9);
  inkLine(dl, s * 0.42);
  dl.stroke(c, s * 0.26);
}

// A bar handle on top: two posts and a grip from x0 to x1, standing `h` above `y`.
void barHandle(DrawList& dl, double x0, double x1, double y, double h, pf::Color c) {
  dl.beginPath();
  dl.moveTo(x0, y);
  dl.lineTo(x0 + 10, y - h);
  dl.lineTo(x1 - 10, y - h);
  dl.lineTo(x1, y);
  dl.stroke(kInk, 13, pf::LineCap::Round, pf::LineJoin::Round);
  dl.stroke(c, 7, pf::LineCap::Round, pf::LineJoin::Round);
}

// An L-shaped guard on a corner (sx, sy = +1/-1: which way its arms run).
void cornerGuard(DrawList& dl, double x, double y, double sx, double sy, double s, pf::Color c) {
  dl.beginPath();
  dl.polygon({{x, y},
              {x + sx * s, y},
              {x + sx * s * 0.55, y + sy * s * 0.3},
              {x + sx * s * 0.3, y + sy * s * 0.3},
              {x + sx * s * 0.3, y + sy * s * 0.55},
              {x, y + sy * s}});
  dl.fill(pf::Paint::linear(x, y, x + sx * s, y + sy * s, {{0, light(c, 0.35)}, {1, shade(c, 0.3)}}));
  inkLine(dl, kLineThin);
}

// A vertical band from y0 to y1, `w` wide, with rivets at its ends.
void band(DrawList& dl, double cx, double y0, double y1, double w, pf::Color c) {
  metal(dl, {cx - w / 2, y0, w, y1 - y0}, c, 2);
  rivet(dl, cx, y0 + w * 0.7, w * 0.22);
  rivet(dl, cx, y1 - w * 0.7, w * 0.22);
}

// Planks across `r`, `n` of them, with dark gaps.
void planks(DrawList& dl, Rect r, int n, pf::Color c, int seed) {
  double h = r.h / n;
  for (int i = 0; i < n; ++i) {
    Rect p{r.x, r.y + i * h, r.w, h};
    woodPlank(dl, p, mix(c, kWoodDeep, static_cast<float>(0.12 * (i % 2))), seed + i);
    dl.beginPath();
    dl.rect(p.x, p.y, p.w, p.h);
    inkLine(dl, kLineThin);
  }
}

// Legs turned on a lathe: a slim post with a bulge, from `top` down to `bottom`.
void turnedLeg(DrawList& dl, double cx, double top, double bottom, double w, pf::Color c) {
  double h = bottom - top;
  dl.beginPath();
  dl.moveTo(cx - w * 0.5, top);
  dl.lineTo(cx + w * 0.5, top);
  dl.curveTo(cx + w * 0.9, top + h * 0.3, cx + w * 0.2, top + h * 0.6, cx + w * 0.3, bottom);
  dl.lineTo(cx - w * 0.3, bottom);
  dl.curveTo(cx - w * 0.2, top + h * 0.6, cx - w * 0.9, top + h * 0.3, cx - w * 0.5, top);
  dl.closePath();
  dl.fill(pf::Paint::linear(cx - w, 0, cx + w, 0, {{0, light(c, 0.2)}, {0.5, c}, {1, shade(c, 0.5)}}));
  inkLine(dl, kLineThin);
}

void crate(DrawList& dl, Rect r, const Finish& f) {
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.52);
  pf::Color c = stuffColor(f);
  planks(dl, r, 5, c, f.seed);
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, r.h);
  inkLine(dl, kLineBold);
  // Battens round the face, the planks nailed to them.
  double b = std::min(30.0, r.w * 0.09);
  for (Rect s : {Rect{r.x, r.y, b, r.h}, Rect{r.right() - b, r.y, b, r.h}}) {
    woodPlank(dl, s, light(c, 0.12), f.seed + 9, true);
    dl.beginPath();
    dl.rect(s.x, s.y, s.w, s.h);
    inkLine(dl, kLine);
    for (int i = 0; i < 5; ++i) rivet(dl, s.x + s.w / 2, r.y + r.h / 10 + i * r.h / 5, 3.5);
  }
  for (Rect s : {Rect{r.x + b, r.y, r.w - 2 * b, b * 0.8}, Rect{r.x + b, r.bottom() - b * 0.8, r.w - 2 * b, b * 0.8}}) {
    woodPlank(dl, s, light(c, 0.12), f.seed + 11);
    dl.beginPath();
    dl.rect(s.x, s.y, s.w, s.h);
    inkLine(dl, kLine);
  }
}

void casket(DrawList& dl, Rect r, const Finish& f) {
  double dome = r.h * 0.26, foot = 16;
  Rect box{r.x, r.y + dome, r.w, r.h - dome - foot};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.5);
  bunFeet(dl, box.x + 6, box.right() - 6, box.bottom(), 16, kGoldLo);
  solidRect(dl, box, f, 6);
  // The domed lid, a little wider than the box.
  dl.beginPath();
  dl.moveTo(box.x - 8, box.y + 6);
  dl.lineTo(box.x - 8, box.y - dome * 0.25);
  dl.curveTo(box.x - 4, r.y - dome * 0.1, box.right() + 4, r.y - dome * 0.1, box.right() + 8, box.y - dome * 0.25);
  dl.lineTo(box.right() + 8, box.y + 6);
  dl.closePath();
  solid(dl, {box.x - 8, r.y, box.w + 16, dome + 6}, f);
  litEdge(dl, box.x + 40, box.right() - 40, r.y + dome * 0.22);
  // Brass bands over the lid and down the front.
  dl.save();
  dl.beginPath();
  dl.moveTo(box.x - 8, box.y + 6);
  dl.lineTo(box.x - 8, box.y - dome * 0.25);
  dl.curveTo(box.x - 4, r.y - dome * 0.1, box.right() + 4, r.y - dome * 0.1, box.right() + 8, box.y - dome * 0.25);
  dl.lineTo(box.right() + 8, box.y + 6);
  dl.closePath();
  dl.clip();
  for (double x : {box.x + 34, box.right() - 34}) {
    dl.fillRect(x - 9, r.y - 10, 18, dome + 20, goldLinear(0, r.y, 0, box.y));
    dl.beginPath();
    dl.rect(x - 9, r.y - 10, 18, dome + 20);
    inkLine(dl, kLineThin);
  }
  dl.restore();
  for (double x : {box.x + 34, box.right() - 34}) band(dl, x, box.y + 6, box.bottom(), 18, kGold);
  brass(dl, {box.x - 8, box.y - 4, box.w + 16, 12}, 3);
  brass(dl, {box.x - 4, box.bottom() - 12, box.w + 8, 12}, 3);
  for (double sx : {-1.0, 1.0}) {
    cornerGuard(dl, sx < 0 ? box.x - 4 : box.right() + 4, box.bottom(), -sx, -1, 34, kGold);
  }
}

void lacquer(DrawList& dl, Rect r, const Finish& f) {
  double lidH = 34;
  Rect box{r.x + 10, r.y + lidH - 6, r.w - 20, r.h - lidH - 10};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.5);
  // Flared feet at the corners.
  for (double sx : {-1.0, 1.0}) {
    double x = sx < 0 ? box.x + 4 : box.right() - 4;
    dl.beginPath();
    dl.polygon(
        {{x, box.bottom() - 4}, {x + sx * 8, r.bottom()}, {x - sx * 26, r.bottom()}, {x - sx * 30, box.bottom() - 4}});
    dl.fill(kInk);
  }
  solidRect(dl, box, f, 3);
  Rect lid{r.x, r.y, r.w, lidH};
  solidRect(dl, lid, f, 6);
  litEdge(dl, lid.x + 12, lid.right() - 12, lid.y + 6);
  // A gilt line round the face and guards on every corner.
  dl.beginPath();
  dl.rect(box.x + 12, box.y + 16, box.w - 24, box.h - 28);
  dl.stroke(goldTint(0.8), kLineThin);
  for (double sx : {-1.0, 1.0})
    for (double sy : {-1.0, 1.0}) {
      Rect& b = sy < 0 ? lid : box;
      cornerGuard(dl, sx < 0 ? b.x : b.right(), sy < 0 ? b.y : b.bottom(), -sx, -sy, 30, kGold);
    }
}

void cabinet(DrawList& dl, Rect r, const Finish& f) {
  double cor = 30, plinth = 26;
  Rect box{r.x + 10, r.y + cor, r.w - 20, r.h - cor - plinth};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.52);
  solidRect(dl, box, f, 2);
  // Panelled sides either side of the front.
  for (double x : {box.x + 10, box.right() - 34}) {
    dl.beginPath();
    dl.rect(x, box.y + 14, 24, box.h - 28);
    dl.stroke(inkTint(0.55), kLineThin);
  }
  // A stepped cornice and a plinth.
  solidRect(dl, {r.x + 2, r.y + 12, r.w - 4, cor - 10}, f, 2, kLine);
  solidRect(dl, {r.x - 8, r.y, r.w + 16, 14}, f, 3, kLine);
  litEdge(dl, r.x, r.right(), r.y + 4);
  solidRect(dl, {r.x, r.bottom() - plinth, r.w, plinth}, {f.stuff, shade(stuffColor(f), 0.25), f.seed}, 2, kLine);
}

void cupboard(DrawList& dl, Rect r, const Finish& f) {
  double legs = r.h * 0.26;
  Rect box{r.x + 16, r.y + 18, r.w - 32, r.h - 18 - legs};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.45);
  pf::Color c = stuffColor(f);
  for (double x : {box.x + 20, box.right() - 20}) turnedLeg(dl, x, box.bottom() - 4, r.bottom(), 18, c);
  dl.fillRect(box.x + 20, box.bottom() + legs * 0.55, box.w - 40, 8, shade(c, 0.3));  // a stretcher
  solidRect(dl, box, f, 3);
  solidRect(dl, {r.x, r.y, r.w, 22}, f, 4, kLine);
  litEdge(dl, r.x + 8, r.right() - 8, r.y + 5);
  // A little gallery rail on the top.
  for (int i = 0; i <= 8; ++i) dl.fillRect(r.x + 14 + i * (r.w - 28) / 8 - 2, r.y - 14, 4, 14, shade(c, 0.2));
  dl.fillRect(r.x + 10, r.y - 18, r.w - 20, 5, c);
}

void chest(DrawList& dl, Rect r, const Finish& f) {
  double lidH = 40, foot = 18;
  Rect box{r.x, r.y + lidH - 4, r.w, r.h - lidH + 4 - foot};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.55);
  bunFeet(dl, box.x + 4, box.right() - 4, box.bottom(), 18, stuffColor(f));
  solidRect(dl, box, f, 4);
  solidRect(dl, {r.x - 12, r.y, r.w + 24, lidH}, f, 8);
  litEdge(dl, r.x, r.right(), r.y + 7);
  // Iron straps over lid and front, ring handles on the ends.
  for (double x : {box.x + 26, box.right() - 26}) band(dl, x, r.y, box.bottom(), 20, kIron);
  for (double x : {r.x - 20, r.right() + 20}) ringHandle(dl, x, box.y + 34, 16, kIronHi);
}

void jewelBox(DrawList& dl, Rect r, const Finish& f) {
  double lidH = 56, foot = 20;
  Rect box{r.x + 8, r.y + lidH - 8, r.w - 16, r.h - lidH + 8 - foot};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.5);
  // Scrolled feet.
  for (double x : {box.x + 18, box.right() - 18}) {
    dl.beginPath();
    dl.moveTo(x - 16, box.bottom() - 2);
    dl.curveTo(x - 14, r.bottom(), x + 14, r.bottom(), x + 16, box.bottom() - 2);
    dl.closePath();
    dl.fill(goldLinear(0, box.bottom(), 0, r.bottom()));
    inkLine(dl, kLineThin);
  }
  solidRect(dl, box, f, 10);
  // The serpentine lid: high in the middle, curling down at the ends.
  dl.beginPath();
  dl.moveTo(r.x - 6, box.y + 10);
  dl.curveTo(r.x - 6, r.y + lidH * 0.3, r.x + r.w * 0.25, r.y + lidH * 0.4, r.x + r.w / 2, r.y);
  dl.curveTo(r.right() - r.w * 0.25, r.y + lidH * 0.4, r.right() + 6, r.y + lidH * 0.3, r.right() + 6, box.y + 10);
  dl.closePath();
  solid(dl, {r.x - 6, r.y, r.w + 12, lidH + 10}, f);
  brass(dl, {r.x - 6, box.y + 4, r.w + 12, 10}, 4);
  dl.beginPath();
  dl.circle(r.x + r.w / 2, r.y + 4, 9);
  dl.fill(goldRadial(r.x + r.w / 2 - 3, r.y + 1, 10));
  inkLine(dl, kLineThin);
}

void coffer(DrawList& dl, Rect r, const Finish& f) {
  double top = 40;
  Rect box{r.x, r.y + top, r.w, r.h - top};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.52);
  barHandle(dl, r.x + r.w / 2 - 60, r.x + r.w / 2 + 60, box.y + 2, top - 6, kGold);
  solidRect(dl, box, f, 4);
  litEdge(dl, box.x + 10, box.right() - 10, box.y + 6);
  dl.beginPath();
  dl.moveTo(box.x, box.y + 30);
  dl.lineTo(box.right(), box.y + 30);
  inkLine(dl, kLine);  // the lid's line
  for (double sx : {-1.0, 1.0})
    for (double sy : {-1.0, 1.0})
      cornerGuard(dl, sx < 0 ? box.x : box.right(), sy < 0 ? box.y : box.bottom(), -sx, -sy, 40, kGold);
}

void oven(DrawList& dl, Rect r, const Finish& f) {
  // A clay oven: straight sides, an arched crown, a brick sill.
  double arch = r.w / 2;
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.55);
  dl.beginPath();
  dl.moveTo(r.x, r.bottom());
  dl.lineTo(r.x, r.y + arch * 0.7);
  dl.curveTo(r.x, r.y - arch * 0.2, r.right(), r.y - arch * 0.2, r.right(), r.y + arch * 0.7);
  dl.lineTo(r.right(), r.bottom());
  dl.closePath();
  solid(dl, {r.x, r.y - 10, r.w, r.h + 10}, f);
  // Courses of the clay, an arch of bricks over the mouth, soot above it.
  dl.save();
  dl.beginPath();
  dl.moveTo(r.x, r.bottom());
  dl.lineTo(r.x, r.y + arch * 0.7);
  dl.curveTo(r.x, r.y - arch * 0.2, r.right(), r.y - arch * 0.2, r.right(), r.y + arch * 0.7);
  dl.lineTo(r.right(), r.bottom());
  dl.closePath();
  dl.clip();
  dl.fillEllipse(r.x + r.w / 2, r.y + r.h * 0.2, r.w * 0.35, r.h * 0.25, shadowTint(0.35));
  for (double y = r.y + 40; y < r.bottom(); y += 34) {
    dl.beginPath();
    dl.moveTo(r.x, y);
    dl.curveTo(r.x + r.w * 0.3, y + 6, r.x + r.w * 0.7, y + 6, r.right(), y);
    dl.stroke(inkTint(0.3), kLineThin);
  }
  dl.restore();
  brass(dl, {r.x - 10, r.bottom() - 22, r.w + 20, 22}, 3);
  dl.fillRect(r.x - 10, r.bottom() - 22, r.w + 20, 22, pf::rgb(0x7a3a2a));
  dl.beginPath();
  dl.rect(r.x - 10, r.bottom() - 22, r.w + 20, 22);
  inkLine(dl, kLine);
  // A chimney stub on the crown.
  solidRect(dl, {r.x + r.w / 2 - 24, r.y - 30, 48, 30}, f, 3, kLine);
}

void slope(DrawList& dl, Rect r, const Finish& f) {
  // The top falls from the back (high) to the front (low): the lid a slanted face over the box.
  double back = 26, front = 86;
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.52);
  solidRect(dl, {r.x, r.y + front - 10, r.w, r.h - front + 10}, f, 4);
  dl.beginPath();
  dl.polygon(
      {{r.x - 6, r.y + front}, {r.x + 14, r.y + back}, {r.right() - 14, r.y + back}, {r.right() + 6, r.y + front}});
  solid(dl, {r.x, r.y + back, r.w, front - back}, {f.stuff, light(stuffColor(f), 0.15), f.seed + 1});
  // A leather writing surface on the slope, and brass corners.
  dl.beginPath();
  dl.polygon({{r.x + 30, r.y + front - 10},
              {r.x + 40, r.y + back + 10},
              {r.right() - 40, r.y + back + 10},
              {r.right() - 30, r.y + front - 10}});
  dl.fill(pf::rgb(0x2f4a34));
  dl.stroke(goldTint(0.8), kLineThin);
  // An inkwell and a pen on the back ledge.
  dl.fillEllipse(r.right() - 70, r.y + back - 8, 14, 10, kInk);
  dl.beginPath();
  dl.moveTo(r.right() - 70, r.y + back - 14);
  dl.lineTo(r.right() - 40, r.y + back - 56);
  dl.stroke(kCream, 3);
  for (double sx : {-1.0, 1.0}) cornerGuard(dl, sx < 0 ? r.x : r.right(), r.bottom(), -sx, -1, 36, kGold);
}

void overmantel(DrawList& dl, Rect r, const Finish& f) {
  double ped = 54;
  Rect panel{r.x + 20, r.y + ped, r.w - 40, r.h - ped};
  dropShadow(dl, panel, 4, kShadowAlpha, 8);
  solidRect(dl, panel, f, 3);
  // A pediment with a carved shell, two columns with capitals.
  dl.beginPath();
  dl.polygon({{r.x, r.y + ped + 4}, {r.x + r.w / 2, r.y}, {r.right(), r.y + ped + 4}});
  solid(dl, {r.x, r.y, r.w, ped + 4}, f);
  dl.beginPath();
  dl.polygon({{r.x + 40, r.y + ped - 6}, {r.x + r.w / 2, r.y + 16}, {r.right() - 40, r.y + ped - 6}});
  dl.stroke(inkTint(0.5), kLineThin);
  for (int i = -2; i <= 2; ++i) {
    dl.beginPath();
    dl.moveTo(r.x + r.w / 2, r.y + ped - 8);
    dl.lineTo(r.x + r.w / 2 + i * 12, r.y + ped - 30);
    dl.stroke(inkTint(0.45), kLineThin);
  }
  for (double x : {panel.x + 4, panel.right() - 30}) {
    Rect col{x, panel.y + 14, 26, panel.h - 14};
    dl.fillRect(
        col.x, col.y, col.w, col.h,
        pf::Paint::linear(col.x, 0, col.right(), 0,
                          {{0, light(stuffColor(f), 0.3)}, {0.5, stuffColor(f)}, {1, shade(stuffColor(f), 0.4)}}));
    for (double fx = col.x + 7; fx < col.right() - 3; fx += 6)
      dl.fillRect(fx, col.y + 6, 1.5, col.h - 12, inkTint(0.4));
    solidRect(dl, {col.x - 4, col.y - 10, col.w + 8, 12}, f, 2, kLineThin);
  }
}

void safe(DrawList& dl, Rect r, const Finish& f) {
  // A steel door in a heavy frame set into the wall: hinges at the left, the dial and handle right.
  Rect frame{r.x - 10, r.y - 10, r.w + 20, r.h + 20};
  dl.beginPath();
  dl.rect(frame.x, frame.y, frame.w, frame.h);
  dl.fill(pf::Paint::linear(0, frame.y, 0, frame.bottom(), {{0, pf::rgb(0x2a2c30)}, {1, pf::rgb(0x151618)}}));
  inkLine(dl, kLineBold);
  solidRect(dl, r, f, 6);
  dl.beginPath();
  dl.roundRect(r.x + 14, r.y + 14, r.w - 28, r.h - 28, 4);
  dl.stroke(inkTint(0.6), kLine);
  litEdge(dl, r.x + 10, r.right() - 10, r.y + 6);
  for (double y : {r.y + 40, r.bottom() - 70}) metal(dl, {r.x - 16, y, 22, 30}, kIronHi, 4);
  for (double x : {r.x + 24.0, r.right() - 24})
    for (double y : {r.y + 24.0, r.bottom() - 24}) rivet(dl, x, y, 5);
}

void safeOver(DrawList& dl, Rect r) {
  // The dial and the handle, right of the grille.
  double cx = r.right() - 44, cy = r.y + 78;
  dl.beginPath();
  dl.circle(cx, cy, 30);
  dl.fill(pf::Paint::radial(cx - 10, cy - 10, 36, {{0, pf::rgb(0xd9dde2)}, {0.6, kSteel}, {1, kIron}}));
  inkLine(dl, kLine);
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    dl.beginPath();
    dl.moveTo(cx + std::cos(a) * 20, cy + std::sin(a) * 20);
    dl.lineTo(cx + std::cos(a) * 27, cy + std::sin(a) * 27);
    inkLine(dl, 2);
  }
  dl.fillEllipse(cx, cy, 9, 9, kIron);
  double hy = r.bottom() - 70;
  dl.beginPath();
  dl.moveTo(cx, hy - 26);
  dl.lineTo(cx, hy + 26);
  dl.moveTo(cx - 26, hy);
  dl.lineTo(cx + 26, hy);
  dl.stroke(kInk, 10, pf::LineCap::Round);
  dl.stroke(kSteel, 5, pf::LineCap::Round);
  dl.fillEllipse(cx, hy, 9, 9, kIronHi);
}

void caddy(DrawList& dl, Rect r, const Finish& f) {
  double roof = 64;
  Rect box{r.x + 10, r.y + roof, r.w - 20, r.h - roof - 14};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.5);
  dl.fillRect(box.x - 8, box.bottom(), box.w + 16, 14, shade(stuffColor(f), 0.35));  // the base moulding
  dl.beginPath();
  dl.rect(box.x - 8, box.bottom(), box.w + 16, 14);
  inkLine(dl, kLine);
  solidRect(dl, box, f, 2);
  // The hipped lid and its finial.
  dl.beginPath();
  dl.polygon({{r.x - 4, box.y + 6}, {r.x + 60, r.y + 14}, {r.right() - 60, r.y + 14}, {r.right() + 4, box.y + 6}});
  solid(dl, {r.x, r.y, r.w, roof}, {f.stuff, light(stuffColor(f), 0.12), f.seed + 2});
  brass(dl, {r.x - 4, box.y - 2, r.w + 8, 10}, 3);
  dl.beginPath();
  dl.circle(r.x + r.w / 2, r.y + 6, 12);
  dl.fill(goldRadial(r.x + r.w / 2 - 4, r.y + 2, 14));
  inkLine(dl, kLineThin);
  // Inlaid stringing round the front.
  dl.beginPath();
  dl.rect(box.x + 12, box.y + 14, box.w - 24, box.h - 26);
  dl.stroke(creamTint(0.45), kLineThin);
}

void toolChest(DrawList& dl, Rect r, const Finish& f) {
  double top = 44;
  Rect box{r.x, r.y + top, r.w, r.h - top};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.52);
  barHandle(dl, r.x + r.w / 2 - 70, r.x + r.w / 2 + 70, box.y + 2, top - 8, kIronHi);
  solidRect(dl, box, f, 8);
  litEdge(dl, box.x + 12, box.right() - 12, box.y + 6);
  // Riveted seams and two latches on the lid line.
  for (double y : {box.y + 22, box.bottom() - 18}) {
    dl.beginPath();
    dl.moveTo(box.x, y);
    dl.lineTo(box.right(), y);
    dl.stroke(inkTint(0.6), kLineThin);
    for (double x = box.x + 16; x < box.right() - 8; x += 28) rivet(dl, x, y, 3);
  }
  for (double x : {box.x + 40, box.right() - 40}) metal(dl, {x - 12, box.y + 8, 24, 34}, kIronHi, 3);
}

void vitrine(DrawList& dl, Rect r, const Finish& f) {
  double base = 56;
  Rect glass{r.x + 8, r.y + 12, r.w - 16, r.h - base - 12};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.55);
  // The glass: the room seen through it, darker, with the frame's posts.
  dl.fillRect(glass.x, glass.y, glass.w, glass.h,
              pf::Paint::linear(0, glass.y, 0, glass.bottom(), {{0, pf::rgb(0x3a3a40)}, {1, pf::rgb(0x1e1a1c)}}));
  Finish wood{Stuff::Wood, {}, f.seed};
  for (double x : {glass.x - 8, glass.right() - 6}) solidRect(dl, {x, glass.y - 4, 14, glass.h + 8}, wood, 2, kLine);
  solidRect(dl, {r.x - 6, r.y, r.w + 12, 16}, wood, 3, kLine);
  solidRect(dl, {r.x - 6, r.bottom() - base, r.w + 12, base}, wood, 3);
  dl.beginPath();
  dl.rect(r.x + 30, r.bottom() - base + 12, r.w - 60, base - 24);
  dl.stroke(inkTint(0.5), kLineThin);
}

void glassOver(DrawList& dl, Rect r) {
  double base = 56;
  Rect glass{r.x + 8, r.y + 12, r.w - 16, r.h - base - 12};
  dl.fillRect(glass.x, glass.y, glass.w, glass.h, withAlpha(pf::rgb(0xbfd8e0), 0.12));
  dl.save();
  dl.beginPath();
  dl.rect(glass.x, glass.y, glass.w, glass.h);
  dl.clip();
  for (double x : {glass.x + 30, glass.x + 70, glass.right() - 90}) {
    dl.beginPath();
    dl.polygon({{x, glass.bottom()}, {x + 60, glass.y}, {x + 84, glass.y}, {x + 24, glass.bottom()}});
    dl.fill(creamTint(0.16));
  }
  dl.restore();
  dl.beginPath();
  dl.rect(glass.x, glass.y, glass.w, glass.h);
  dl.stroke(creamTint(0.5), kLineThin);
}

void ironBox(DrawList& dl, Rect r, const Finish& f) {
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.52);
  solidRect(dl, r, f, 4);
  litEdge(dl, r.x + 10, r.right() - 10, r.y + 6);
  // Flat iron bands round the body, dense with rivets, and rings at the sides.
  for (Rect b : {Rect{r.x, r.y, r.w, 22}, Rect{r.x, r.bottom() - 22, r.w, 22}}) {
    metal(dl, b, kIron, 3);
    for (double x = b.x + 14; x < b.right() - 6; x += 26) rivet(dl, x, b.y + b.h / 2, 3.5);
  }
  for (double x : {r.x + 22, r.right() - 22}) band(dl, x, r.y, r.bottom(), 22, kIron);
  for (double x : {r.x - 14, r.right() + 14}) ringHandle(dl, x, r.y + 70, 16, kIronHi);
}

void trunk(DrawList& dl, Rect r, const Finish& f) {
  double top = 40;
  Rect box{r.x, r.y + top, r.w, r.h - top};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.52);
  // The leather handle on top.
  dl.beginPath();
  dl.moveTo(r.x + r.w / 2 - 50, box.y + 4);
  dl.curveTo(r.x + r.w / 2 - 40, r.y - 4, r.x + r.w / 2 + 40, r.y - 4, r.x + r.w / 2 + 50, box.y + 4);
  dl.stroke(kInk, 16, pf::LineCap::Round);
  dl.stroke(pf::rgb(0x6a3a1e), 10, pf::LineCap::Round);
  solidRect(dl, box, f, 16);
  litEdge(dl, box.x + 16, box.right() - 16, box.y + 6);
  dl.beginPath();
  dl.moveTo(box.x, box.y + 40);
  dl.lineTo(box.right(), box.y + 40);
  inkLine(dl, kLine);
  // Two leather straps with buckles, studs along the edges.
  pf::Color leather = pf::rgb(0x5a3218);
  for (double x : {box.x + 50, box.right() - 50}) {
    dl.fillRect(x - 13, box.y, 26, box.h, leather);
    dl.beginPath();
    dl.rect(x - 13, box.y, 26, box.h);
    inkLine(dl, kLineThin);
    brass(dl, {x - 16, box.y + 28, 32, 24}, 3);
    dl.fillRect(x - 9, box.y + 33, 18, 14, leather);
  }
  for (double x = box.x + 24; x < box.right() - 12; x += 38) {
    rivet(dl, x, box.y + 12, 3.5);
    rivet(dl, x, box.bottom() - 12, 3.5);
  }
}

void nailedDrawer(DrawList& dl, Rect r, const Finish& f) {
  // The sideboard's own front round the drawer: a frame of the carcass, no silhouette of its own.
  solidRect(dl, {r.x - 10, r.y - 10, r.w + 20, r.h + 20}, f, 2);
  dl.beginPath();
  dl.rect(r.x + 6, r.y + 6, r.w - 12, r.h - 12);
  dl.stroke(inkTint(0.55), kLine);
  litEdge(dl, r.x - 6, r.right() + 6, r.y - 4);
}

void sewingBox(DrawList& dl, Rect r, const Finish& f) {
  double lidH = 60;
  Rect box{r.x + 16, r.y + lidH - 10, r.w - 32, r.h - lidH + 10};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.5);
  // Woven sides: a basket tapering a little to its foot.
  dl.beginPath();
  dl.polygon(
      {{box.x - 10, box.y}, {box.right() + 10, box.y}, {box.right() - 8, box.bottom()}, {box.x + 8, box.bottom()}});
  solid(dl, box, f);
  dl.save();
  dl.beginPath();
  dl.polygon(
      {{box.x - 10, box.y}, {box.right() + 10, box.y}, {box.right() - 8, box.bottom()}, {box.x + 8, box.bottom()}});
  dl.clip();
  dl.beginPath();
  for (double y = box.y + 12; y < box.bottom(); y += 16) {
    dl.moveTo(box.x - 10, y);
    dl.lineTo(box.right() + 10, y);
  }
  for (double x = box.x - 10; x < box.right() + 10; x += 18) {
    dl.moveTo(x, box.y);
    dl.lineTo(x + 6, box.bottom());
  }
  dl.stroke(withAlpha(shade(stuffColor(f), 0.5), 0.6), 2);
  dl.restore();
  // The padded lid, a pin cushion on it with pins, a spool of thread beside.
  dl.beginPath();
  dl.roundRect(r.x, r.y + lidH - 26, r.w, 26, 12);
  solid(dl, {r.x, r.y + lidH - 26, r.w, 26}, f, kLine);
  pf::Color cushion = pf::rgb(0x8a2a40);
  dl.beginPath();
  dl.ellipse(r.x + r.w * 0.4, r.y + lidH - 30, 60, 26);
  dl.fill(pf::Paint::radial(r.x + r.w * 0.4 - 20, r.y + lidH - 44, 60, {{0, light(cushion, 0.3)}, {1, cushion}}));
  inkLine(dl, kLineThin);
  for (int i = 0; i < 4; ++i) {
    double x = r.x + r.w * 0.4 - 36 + i * 22, y = r.y + lidH - 42 + (i % 2) * 6;
    dl.beginPath();
    dl.moveTo(x, y);
    dl.lineTo(x + 6, y - 20);
    dl.stroke(kSteel, 2);
    dl.fillEllipse(x + 6, y - 21, 4, 4, i % 2 ? kGold : kCream);
  }
  double sx = r.right() - 60, sy = r.y + lidH - 28;
  dl.fillRect(sx - 16, sy - 34, 32, 6, kWoodHi);
  dl.fillRect(sx - 12, sy - 28, 24, 22, pf::rgb(0x3a6594));
  dl.fillRect(sx - 16, sy - 6, 32, 6, kWoodHi);
  dl.beginPath();
  dl.rect(sx - 16, sy - 34, 32, 34);
  inkLine(dl, kLineThin);
}

// The outline of the stoneware jar, as a fresh path.
void jarPath(DrawList& dl, Rect r) {
  double cx = r.x + r.w / 2, neck = r.w * 0.26;
  dl.beginPath();
  dl.moveTo(cx - neck, r.y);
  dl.lineTo(cx + neck, r.y);
  dl.curveTo(cx + neck, r.y + 30, r.right() + 14, r.y + 30, r.right() + 14, r.y + r.h * 0.5);
  dl.curveTo(r.right() + 14, r.bottom() - 20, r.right() - 30, r.bottom(), cx, r.bottom());
  dl.curveTo(r.x + 30, r.bottom(), r.x - 14, r.bottom() - 20, r.x - 14, r.y + r.h * 0.5);
  dl.curveTo(r.x - 14, r.y + 30, cx - neck, r.y + 30, cx - neck, r.y);
  dl.closePath();
}

void jar(DrawList& dl, Rect r, const Finish& f) {
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.45);
  jarPath(dl, r);
  dl.fill(pf::Paint::radial(r.x + r.w * 0.35, r.y + r.h * 0.35, r.w * 0.75,
                            {{0, light(stuffColor(f), 0.35)}, {0.6, stuffColor(f)}, {1, shade(stuffColor(f), 0.5)}}));
  inkLine(dl, kLineBold);
  double cx = r.x + r.w / 2, neck = r.w * 0.26;
  // The rolled lip, a cord tied under it, two lug handles.
  solidRect(dl, {cx - neck - 10, r.y - 16, 2 * neck + 20, 20}, f, 8, kLine);
  dl.beginPath();
  dl.moveTo(cx - neck - 4, r.y + 14);
  dl.curveTo(cx - neck / 2, r.y + 22, cx + neck / 2, r.y + 22, cx + neck + 4, r.y + 14);
  dl.stroke(pf::rgb(0x8a6a34), 4);
  for (double sx : {-1.0, 1.0}) {
    double x = cx + sx * (neck + 30);
    dl.beginPath();
    dl.ellipse(x, r.y + 40, 16, 10);
    inkLine(dl, 9);
    dl.stroke(stuffColor(f), 5);
  }
}

void reliquary(DrawList& dl, Rect r, const Finish& f) {
  double roof = 80;
  Rect box{r.x + 14, r.y + roof, r.w - 28, r.h - roof - 16};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.5);
  bunFeet(dl, box.x, box.right(), box.bottom(), 16, kGoldLo);
  solidRect(dl, box, f, 2);
  // The gabled roof with brass ridge and a finial at each end.
  dl.beginPath();
  dl.polygon({{r.x - 6, box.y + 8}, {r.x + r.w / 2, r.y + 6}, {r.right() + 6, box.y + 8}});
  solid(dl, {r.x, r.y, r.w, roof}, f);
  dl.beginPath();
  dl.moveTo(r.x - 6, box.y + 8);
  dl.lineTo(r.x + r.w / 2, r.y + 6);
  dl.lineTo(r.right() + 6, box.y + 8);
  dl.stroke(kGold, 6);
  dl.beginPath();
  dl.circle(r.x + r.w / 2, r.y + 2, 12);
  dl.fill(goldRadial(r.x + r.w / 2 - 4, r.y - 2, 14));
  inkLine(dl, kLineThin);
  // Arcades along the base of the front.
  for (int i = 0; i < 6; ++i) {
    double x = box.x + 16 + i * (box.w - 32) / 6, w = (box.w - 32) / 6 - 8;
    dl.beginPath();
    dl.moveTo(x, box.bottom() - 8);
    dl.lineTo(x, box.bottom() - 26);
    dl.arc(x + w / 2, box.bottom() - 26, w / 2, kPi, 2 * kPi);
    dl.lineTo(x + w, box.bottom() - 8);
    dl.stroke(goldTint(0.75), kLineThin);
  }
}

void planter(DrawList& dl, Rect r, const Finish& f) {
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.5);
  dl.beginPath();
  dl.polygon({{r.x, r.y + 30}, {r.right(), r.y + 30}, {r.right() - 36, r.bottom()}, {r.x + 36, r.bottom()}});
  solid(dl, r, f);
  solidRect(dl, {r.x - 14, r.y, r.w + 28, 36}, {f.stuff, light(stuffColor(f), 0.12), f.seed + 3}, 6);
  litEdge(dl, r.x - 6, r.right() + 6, r.y + 6);
  solidRect(dl, {r.x + 30, r.bottom() - 12, r.w - 60, 14}, {f.stuff, shade(stuffColor(f), 0.2), f.seed + 4}, 4, kLine);
}

void musicBox(DrawList& dl, Rect r, const Finish& f) {
  double lidH = 48;
  Rect box{r.x, r.y + lidH - 8, r.w, r.h - lidH + 8};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.5);
  // The winding crank at the right side.
  metal(dl, {box.right() - 4, box.y + box.h / 2 - 8, 30, 16}, kGold, 4);
  dl.beginPath();
  dl.moveTo(box.right() + 24, box.y + box.h / 2);
  dl.lineTo(box.right() + 24, box.y + box.h / 2 - 46);
  dl.lineTo(box.right() + 42, box.y + box.h / 2 - 46);
  dl.stroke(kInk, 9, pf::LineCap::Round, pf::LineJoin::Round);
  dl.stroke(kGold, 5, pf::LineCap::Round, pf::LineJoin::Round);
  solidRect(dl, box, f, 6);
  // The rounded lid and a gilt scroll along the front.
  dl.beginPath();
  dl.moveTo(r.x - 6, box.y + 10);
  dl.curveTo(r.x - 6, r.y - 6, r.right() + 6, r.y - 6, r.right() + 6, box.y + 10);
  dl.closePath();
  solid(dl, {r.x - 6, r.y, r.w + 12, lidH + 10}, f);
  dl.beginPath();
  dl.moveTo(r.x + 40, box.bottom() - 24);
  for (int i = 0; i < 6; ++i) {
    double x = r.x + 40 + i * (r.w - 80) / 6;
    dl.curveTo(x + 10, box.bottom() - 40, x + 30, box.bottom() - 8, x + (r.w - 80) / 6, box.bottom() - 24);
  }
  dl.stroke(goldTint(0.85), kLineThin);
}

void clockCase(DrawList& dl, Rect r, const Finish& f) {
  // The clock's trunk seen near: a tall door with an arched glass over the pendulum's bob, the
  // plinth below where the slab sits.
  solidRect(dl, {r.x - 20, r.y - 30, r.w + 40, r.h + 30}, f, 2);
  Rect door{r.x + 10, r.y - 20, r.w - 20, r.h - 10};
  dl.beginPath();
  dl.rect(door.x, door.y, door.w, door.h);
  dl.stroke(inkTint(0.6), kLine);
  // The pendulum's rod and bob at the top of the door, behind a round glass.
  double cx = r.x + r.w / 2;
  dl.fillRect(cx - 2, r.y - 30, 4, 40, kGoldLo);
  dl.beginPath();
  dl.circle(cx, r.y + 18, 16);
  dl.fill(goldRadial(cx - 5, r.y + 13, 18));
  inkLine(dl, kLineThin);
  for (double x : {r.x - 10, r.right() + 2}) {
    dl.fillRect(x, r.y - 30, 8, r.h + 30, shadowTint(0.25));
  }
}

// The lock chests: the body `r` is nearly the whole prop; their dial faces cover its middle band,
// so what tells them apart is above and below it and at the ends.
void seaChest(DrawList& dl, Rect r, const Finish& f) {
  double dome = 44;
  Rect box{r.x, r.y + dome - 10, r.w, r.h - dome + 10};
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.5);
  solidRect(dl, box, f, 6);
  dl.beginPath();
  dl.moveTo(r.x - 6, box.y + 14);
  dl.curveTo(r.x, r.y - 20, r.right(), r.y - 20, r.right() + 6, box.y + 14);
  dl.closePath();
  solid(dl, {r.x - 6, r.y - 10, r.w + 12, dome + 24}, f);
  litEdge(dl, r.x + 60, r.right() - 60, r.y + 2);
  // Rope handles hanging at the ends.
  for (double x : {r.x + 4, r.right() - 4}) {
    dl.beginPath();
    dl.moveTo(x, box.y + 40);
    dl.curveTo(x + (x < r.x + r.w / 2 ? -22 : 22), box.y + 60, x + (x < r.x + r.w / 2 ? -22 : 22), box.y + 90, x,
               box.y + 110);
    dl.stroke(kInk, 9, pf::LineCap::Round);
    dl.stroke(pf::rgb(0xb89a62), 5, pf::LineCap::Round);
  }
  for (double x : {r.x + 40, r.right() - 40}) band(dl, x, box.bottom() - 60, box.bottom(), 18, kIron);
}

void lionBox(DrawList& dl, Rect r, const Finish& f) {
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.5);
  // Claw feet at the corners.
  for (double x : {r.x + 30, r.right() - 30}) {
    dl.beginPath();
    dl.moveTo(x - 22, r.bottom() - 8);
    dl.curveTo(x - 26, r.bottom() + 14, x + 26, r.bottom() + 14, x + 22, r.bottom() - 8);
    dl.closePath();
    dl.fill(goldLinear(0, r.bottom() - 8, 0, r.bottom() + 10));
    inkLine(dl, kLineThin);
    for (int i = -1; i <= 1; ++i) dl.fillEllipse(x + i * 12, r.bottom() + 6, 4, 3, kGoldLo);
  }
  solidRect(dl, {r.x, r.y, r.w, r.h - 8}, f, 8);
  litEdge(dl, r.x + 12, r.right() - 12, r.y + 6);
  // A lion's mask at each top corner, a ring in its jaws.
  for (double x : {r.x + 50, r.right() - 50}) {
    double cy = r.y + 30;
    dl.beginPath();
    for (int i = 0; i < 12; ++i) {
      double a = i * kPi / 6, rr = i % 2 ? 22 : 27;
      if (i == 0)
        dl.moveTo(x + std::cos(a) * rr, cy + std::sin(a) * rr);
      else
        dl.lineTo(x + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    dl.closePath();
    dl.fill(goldRadial(x - 6, cy - 6, 30));
    inkLine(dl, kLineThin);
    dl.fillEllipse(x, cy + 2, 13, 14, kGold);
    dl.fillEllipse(x - 5, cy - 2, 2.5, 2.5, kInk);
    dl.fillEllipse(x + 5, cy - 2, 2.5, 2.5, kInk);
    dl.fillEllipse(x, cy + 7, 4, 3, kGoldLo);
  }
}

void sarcophagus(DrawList& dl, Rect r, const Finish& f) {
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.52);
  Finish lighter{f.stuff, light(stuffColor(f), 0.15), f.seed + 5};
  solidRect(dl, {r.x - 10, r.bottom() - 26, r.w + 20, 26}, lighter, 2, kLine);  // the plinth
  solidRect(dl, {r.x, r.y + 26, r.w, r.h - 50}, f, 2);
  // The stepped lid: two courses, the upper one narrower.
  solidRect(dl, {r.x - 12, r.y + 12, r.w + 24, 22}, lighter, 2, kLine);
  solidRect(dl, {r.x + 30, r.y - 8, r.w - 60, 22}, lighter, 2, kLine);
  litEdge(dl, r.x + 34, r.right() - 34, r.y - 4);
  // Carved bands of little squares along the plinth.
  for (double x = r.x + 8; x < r.right() - 14; x += 22) {
    dl.beginPath();
    dl.rect(x, r.bottom() - 19, 12, 12);
    dl.stroke(inkTint(0.45), kLineThin);
  }
}

void strongbox(DrawList& dl, Rect r, const Finish& f) {
  floorShadow(dl, r.x + r.w / 2, r.bottom(), r.w * 0.52);
  solidRect(dl, r, f, 4);
  // A riveted iron frame round the whole body, heavy plates on the corners.
  dl.beginPath();
  dl.rect(r.x + 6, r.y + 6, r.w - 12, r.h - 12);
  dl.stroke(kIron, 12);
  for (double x = r.x + 20; x < r.right() - 10; x += 34) {
    rivet(dl, x, r.y + 6, 3.5);
    rivet(dl, x, r.bottom() - 6, 3.5);
  }
  for (double sx : {-1.0, 1.0})
    for (double sy : {-1.0, 1.0})
      cornerGuard(dl, sx < 0 ? r.x : r.right(), sy < 0 ? r.y : r.bottom(), -sx, -sy, 64, kIronHi);
  for (double x : {r.x - 8, r.right() + 8}) {
    dl.beginPath();
    dl.moveTo(x, r.y + 40);
    dl.lineTo(x + (x < r.x ? -6 : 6), r.y + 46);
    dl.lineTo(x + (x < r.x ? -6 : 6), r.y + 96);
    dl.lineTo(x, r.y + 102);
    dl.stroke(kInk, 10, pf::LineCap::Round, pf::LineJoin::Round);
    dl.stroke(kIronHi, 6, pf::LineCap::Round, pf::LineJoin::Round);
  }
}

}  // namespace

void formBody(DrawList& dl, Form form, Rect r, const Finish& f) {
  switch (form) {
    case Form::Box:
      casing(dl, r, f);
      return;
    case Form::Crate:
      return crate(dl, r, f);
    case Form::Casket:
      return casket(dl, r, f);
    case Form::Lacquer:
      return lacquer(dl, r, f);
    case Form::Cabinet:
      return cabinet(dl, r, f);
    case Form::Cupboard:
      return cupboard(dl, r, f);
    case Form::Chest:
      return chest(dl, r, f);
    case Form::JewelBox:
      return jewelBox(dl, r, f);
    case Form::Coffer:
      return coffer(dl, r, f);
    case Form::Oven:
      return oven(dl, r, f);
    case Form::Slope:
      return slope(dl, r, f);
    case Form::Overmantel:
      return overmantel(dl, r, f);
    case Form::Safe:
      return safe(dl, r, f);
    case Form::Caddy:
      return caddy(dl, r, f);
    case Form::ToolChest:
      return toolChest(dl, r, f);
    case Form::Vitrine:
      return vitrine(dl, r, f);
    case Form::IronBox:
      return ironBox(dl, r, f);
    case Form::Trunk:
      return trunk(dl, r, f);
    case Form::NailedDrawer:
      return nailedDrawer(dl, r, f);
    case Form::SewingBox:
      return sewingBox(dl, r, f);
    case Form::Jar:
      return jar(dl, r, f);
    case Form::Reliquary:
      return reliquary(dl, r, f);
    case Form::Planter:
      return planter(dl, r, f);
    case Form::MusicBox:
      return musicBox(dl, r, f);
    case Form::ClockCase:
      return clockCase(dl, r, f);
    case Form::SeaChest:
      return seaChest(dl, r, f);
    case Form::LionBox:
      return lionBox(dl, r, f);
    case Form::Sarcophagus:
      return sarcophagus(dl, r, f);
    case Form::Strongbox:
      return strongbox(dl, r, f);
  }
}

void formOver(DrawList& dl, Form form, Rect r, Rect niche, const Finish&, double) {
  (void)niche;
  switch (form) {
    case Form::Safe:
      return safeOver(dl, r);
    case Form::Vitrine:
      return glassOver(dl, r);
    default:
      return;
  }
}

}  // namespace art
