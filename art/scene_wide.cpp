// The nine wide views of the study, one wall each, painted round the hotspot boxes of the scene
// layout: each holder (desk, shelf, cabinet, fireplace ...) carries the far twin drawn in its box.
#include "art/scene_wide.h"

#include <cmath>

#include "art/scene_room.h"

namespace art::room {
namespace {

const pf::Color kStone = pf::rgb(0x8a7a66);
const pf::Color kBrick = pf::rgb(0x6e3426);
const pf::Color kLeaf = pf::rgb(0x4f6b34);
const pf::Color kCloth = pf::rgb(0x7a2a26);  // upholstery and curtains: the wallpaper's oxblood, richer

double hash01(int seed, int i) {
  unsigned h = static_cast<unsigned>(seed) * 2654435761u ^ static_cast<unsigned>(i) * 2246822519u;
  h = (h ^ (h >> 16)) * 3266489917u;
  h ^= h >> 13;
  return (h & 0xffff) / 65535.0;
}

const pf::Color kSpines[] = {pf::rgb(0x7a2e26), pf::rgb(0x2f4a32), pf::rgb(0x2c3550), pf::rgb(0x9a6b2a),
                             pf::rgb(0x5a3a5a), pf::rgb(0x8a7a5a), pf::rgb(0x4a2a1a)};

// A row of book spines standing on `bottom` from x0 to x1.
void books(DrawList& dl, double x0, double x1, double bottom, double maxH, int seed) {
  double x = x0;
  for (int i = 0; x < x1 - 6; ++i) {
    double bw = std::min(x1 - x, 8 + 9 * hash01(seed, i));
    double bh = maxH * (0.7 + 0.3 * hash01(seed, i + 30));
    pf::Color c = kSpines[int(hash01(seed, i + 60) * 7) % 7];
    dl.beginPath();
    dl.rect(x, bottom - bh, bw, bh);
    dl.fill(pf::Paint::linear(x, 0, x + bw, 0, {{0, mix(c, kCream, 0.15f)}, {0.5, c}, {1, mix(c, kShadow, 0.4f)}}));
    inkLine(dl, 1.2);
    dl.fillRect(x + 1, bottom - bh * 0.8, bw - 2, 1.5, goldTint(0.6));
    x += bw + 1;
  }
}

// A small landscape hung from the picture rail on two cords.
void hungPicture(DrawList& dl, Rect r, int seed) {
  cords(dl, r, kCornice + 2);
  painting(dl, r, seed);
}

// A picture frame hung from the rail on two cords, its picture drawn by `subject` into the canvas.
template <class F>
void hungFrame(DrawList& dl, Rect r, F subject) {
  cords(dl, r, kCornice + 2);
  framedCanvas(dl, r, subject);
}

// A banjo barometer on the wall: a round dial over a long case.
void barometer(DrawList& dl, double cx, double top) {
  dropShadow(dl, {cx - 22, top, 44, 150}, 10, 0.4, 6);
  dl.beginPath();
  dl.roundRect(cx - 12, top, 24, 150, 10);
  dl.fill(pf::Paint::linear(cx - 12, 0, cx + 12, 0, {{0, kWoodHi}, {0.5, kWood}, {1, kWoodLo}}));
  inkLine(dl, kLineThin);
  dl.beginPath();
  dl.circle(cx, top + 104, 26);
  dl.fill(pf::Paint::linear(cx - 26, 0, cx + 26, 0, {{0, kWoodHi}, {1, kWoodLo}}));
  inkLine(dl, kLineThin);
  dl.beginPath();
  dl.circle(cx, top + 104, 19);
  dl.fill(kPaper);
  dl.stroke(kGoldLo, 2);
  dl.beginPath();
  dl.moveTo(cx, top + 104);
  dl.lineTo(cx + 12, top + 94);
  inkLine(dl, 1.5);
  dl.fillEllipse(cx, top + 30, 8, 8, kPaper);
}

// Where the room ends: the side wall at the strip's end, seen edge-on as it recedes into shadow, with
// the corner's post and the skirting, rail and boards turning with it. `left`: at the canvas's left.
void endWall(DrawList& dl, bool left) {
  double c = left ? 112 : 848;  // the corner line
  double e = left ? 0 : 960;    // the canvas edge
  auto x = [&](double t) { return c + (e - c) * t; };
  // The side wall: the ceiling line rises and the floor line falls towards the viewer.
  dl.beginPath();
  dl.moveTo(c, kCornice);
  dl.lineTo(e, kCornice - 40);
  dl.lineTo(e, kFloorY + 70);
  dl.lineTo(c, kFloorY);
  dl.closePath();
  dl.fill(pf::Paint::linear(c, 0, e, 0, {{0, mix(kWall, kShadow, 0.55f)}, {1, mix(kWall, kShadow, 0.8f)}}));
  // Its panelling below the rail, the rail and the skirting in perspective.
  dl.beginPath();
  dl.moveTo(c, kRail);
  dl.lineTo(e, kRail + 6);
  dl.lineTo(e, kFloorY + 70);
  dl.lineTo(c, kFloorY);
  dl.closePath();
  dl.fill(withAlpha(mix(kWoodLo, kShadow, 0.5f), 0.9));
  for (double y0 : {kRail, kSkirt}) {
    double y1 = y0 + (y0 - kCeiling) * (y0 < 300 ? 0.02 : 0.16);
    dl.beginPath();
    dl.moveTo(c, y0);
    dl.lineTo(e, y1);
    dl.stroke(withAlpha(kWoodHi, 0.5), 4);
  }
  // A window's edge on the side wall catches a little moonlight.
  dl.beginPath();
  dl.polygon({{x(0.45), kCornice + 50}, {x(0.8), kCornice + 40}, {x(0.8), kRail - 30}, {x(0.45), kRail - 24}});
  dl.fill(withAlpha(pf::rgb(0x2a2a3a), 0.9));
  dl.stroke(kWoodLo, 5);
  // The floor boards turn the corner.
  for (int i = 1; i < 4; ++i) {
    dl.beginPath();
    dl.moveTo(c, kFloorY + i * 12);
    dl.lineTo(e, kFloorY + 70 + i * 40);
    dl.stroke(shadowTint(0.4), 1.5);
  }
  // The back wall darkens into the corner.
  double d = left ? 1 : -1;
  dl.fillRect(left ? c : c - 140, kCornice, 140, kFloorY - kCornice,
              pf::Paint::linear(c, 0, c + d * 140, 0, {{0, shadowTint(0.55)}, {1, shadowTint(0)}}));
  // The corner post: a pilaster from cornice to skirting.
  dl.fillRect(c - 10, kCornice, 20, kFloorY - kCornice,
              pf::Paint::linear(c - 10, 0, c + 10, 0, {{0, kWoodHi}, {0.5, kWood}, {1, kWoodLo}}));
  outlineRect(dl, {c - 10, kCornice, 20, kFloorY - kCornice}, kLineThin);
  for (double y : {kCornice + 14, kFloorY - 20}) outlineRect(dl, {c - 14, y, 28, 10}, kLineThin);
  dl.fillRect(left ? e : c, kFloorY, left ? c - e : e - c, 540 - kFloorY, shadowTint(0.35));
}

// A long shelf on the wall that runs on across the join of two walls, with what stands on it.
// `dx` is where the join lies in this view's coordinates (960 for the left wall, 0 for the right).
void joinShelf(DrawList& dl, double dx) {
  double y = 172, x0 = dx - 200, x1 = dx + 300;
  dropShadow(dl, {x0, y, x1 - x0, 12}, 2, 0.4, 10);
  woodPlank(dl, {x0, y, x1 - x0, 12}, kWoodHi, 301);
  outlineRect(dl, {x0, y, x1 - x0, 12}, kLineThin);
  for (double bx : {dx - 150, dx + 60, dx + 240}) {
    dl.beginPath();
    dl.moveTo(bx, y + 12);
    dl.lineTo(bx + 10, y + 12);
    dl.lineTo(bx + 10, y + 40);
    dl.curveTo(bx + 6, y + 30, bx + 2, y + 22, bx, y + 12);
    dl.fill(kWoodLo);
    inkLine(dl, kLineThin);
  }
  books(dl, dx - 190, dx - 70, y, 44, 17);
  // A globe on its stand across the join, and a pair of candlesticks.
  double gx = dx + 10;
  dl.fillRect(gx - 10, y - 8, 20, 8, kGoldLo);
  dl.beginPath();
  dl.circle(gx, y - 34, 24);
  dl.fill(pf::Paint::radial(gx - 8, y - 42, 30, {{0, pf::rgb(0xc8b878)}, {1, pf::rgb(0x5a6a4a)}}));
  inkLine(dl, kLineThin);
  dl.beginPath();
  dl.arc(gx, y - 34, 29, kPi * 0.6, kPi * 1.9);
  dl.stroke(kGoldLo, 3);
  for (double cx : {dx + 150, dx + 210}) {
    dl.fillRect(cx - 3, y - 34, 6, 30, kGold);
    dl.fillRect(cx - 9, y - 6, 18, 6, kGoldLo);
    dl.fillRect(cx - 4, y - 52, 8, 18, kPaper);
    dl.fillEllipse(cx, y - 58, 3, 6, withAlpha(kLamp, 0.9));
  }
}

// A runner rug on the floor that crosses the join of two walls (the same rule as the shelf).
void joinRug(DrawList& dl, double dx) {
  Rect r{dx - 360, 430, 620, 44};
  dl.beginPath();
  dl.polygon({{r.x + 20, r.y}, {r.right() - 20, r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}});
  dl.fill(pf::Paint::linear(0, r.y, 0, r.bottom(), {{0, mix(kCloth, kShadow, 0.3f)}, {1, kCloth}}));
  dl.stroke(goldTint(0.6), kLine);
  dl.beginPath();
  dl.polygon(
      {{r.x + 34, r.y + 8}, {r.right() - 34, r.y + 8}, {r.right() - 18, r.bottom() - 8}, {r.x + 18, r.bottom() - 8}});
  dl.stroke(goldTint(0.4), kLineThin);
}

// The desk lamp of "main" stands on the desk top of mv2 and is the study's one table lamp. Its warm
// light spreads along the wall, wider than high, and past the join onto the near edge of the
// painting wall: both views draw the same pool round the same place in the room (`dx` is where the
// join of the two lies in the view being drawn), so they agree at the join. The lamp itself
// stands only in "main".
constexpr double kDeskLampX = 572, kDeskLampScale = 0.75;
constexpr double kJoinMainF1 = 960;  // the join in "main"'s own coordinates

double deskLampFoot() {
  return footOf(2) + 1;
}

void deskLampSpill(DrawList& dl, double dx) {
  double x = dx - (kJoinMainF1 - kDeskLampX), y = deskLampFoot() - 95 * kDeskLampScale;
  const double r = 300;
  dl.save();
  dl.translate(x, y);
  dl.scale(2.6, 1);
  dl.beginPath();
  dl.circle(0, 0, r);
  dl.fill(pf::Paint::radial(0, 0, r,
                            {{0, withAlpha(kLamp, 0.34)},
                             {0.45, withAlpha(kLamp, 0.22)},
                             {0.75, withAlpha(kLamp, 0.08)},
                             {1, withAlpha(kLamp, 0)}}));
  dl.restore();
}
// Drawn over the room's light in both views (the lamp's own light is not dimmed by the room's
// fall-off at the side edges, which both views share).
void deskLampLightMain(DrawList& dl) {
  deskLampSpill(dl, kJoinMainF1);
}
void deskLampLightF1(DrawList& dl) {
  deskLampSpill(dl, 0);
}

// ---- "main": the desk wall ---------------------------------------------------------------------
void viewMain(DrawList& dl) {
  endWall(dl, true);
  joinRug(dl, 960);
  hungPicture(dl, {215, 120, 110, 84}, 5);
  // mv1: the crate stands on a low pallet on the floor.
  Rect crate = twinBox(1);
  contactShadow(dl, crate.x + crate.w / 2, crate.bottom() + 6, crate.w * 0.62, 12);
  for (double bx : {crate.x - 4, crate.x + crate.w / 2 - 8, crate.right() - 12}) {
    dl.fillRect(bx, crate.bottom() + 8, 16, 9, kWoodLo);
    outlineRect(dl, {bx, crate.bottom() + 8, 16, 9}, 1.2);
  }
  slab(dl, {crate.x - 58, crate.bottom() - 3, crate.w + 68, 11}, 6, kWoodHi, 11);
  // The small crate beside it on the pallet (the mual's, opened in the close-up once the tray is full).
  Rect small{crate.x - 50, crate.bottom() - 44, 44, 42};
  contactShadow(dl, small.x + small.w / 2, small.bottom(), 26, 6);
  for (int i = 0; i < 3; ++i) {
    Rect p{small.x, small.y + i * small.h / 3, small.w, small.h / 3};
    woodPlank(dl, p, i % 2 ? kWood : mix(kWood, kWoodHi, 0.2f), 12 + i);
    outlineRect(dl, p, 1.2);
  }
  for (double bx : {small.x, small.right() - 7}) {
    dl.fillRect(bx, small.y, 7, small.h, kWoodHi);
    outlineRect(dl, {bx, small.y, 7, small.h}, 1.2);
  }
  outlineRect(dl, small, kLineThin);
  // mv2: the writing desk; its top carries the lacquered box.
  double top = footOf(2);
  Rect desk{360, top, 330, 14};
  contactShadow(dl, 525, 402, 180, 10, 0.5);
  body(dl, {372, top + 14, 104, kFloorY - top - 10}, kWood, 21);
  for (int i = 0; i < 3; ++i) frontPanel(dl, {380, top + 20 + i * 28.0, 88, 24}, 22 + i);
  dl.fillRect(476, top + 14, 200, 20, kWoodLo);
  frontPanel(dl, {500, top + 16, 150, 16}, 25);
  legs(dl, 476, 680, top + 34, kFloorY + 4, 14, kWood);
  slab(dl, desk, 9, kWood, 26);
  // The desk lamp: the room's light.
  tableLamp(dl, kDeskLampX, deskLampFoot(), kDeskLampScale);
  // mv3: the wall shelf under the casket.
  Rect casket = twinBox(3);
  wallShelf(dl, casket.x - 22, casket.right() + 22, casket.bottom());
}

// ---- "f1": the painting wall -------------------------------------------------------------------
void viewF1(DrawList& dl) {
  joinRug(dl, 0);
  // mv4: the gem painting; its canvas is the far twin's cover.
  gemPaintingFrame(dl, twinBox(4), kCornice + 2);
  // mv5: the tall cabinet; the shape slots sit in its open upper part.
  Rect slots = twinBox(5);
  Rect cab{slots.x - 22, 64, slots.w + 44, kFloorY + 6 - 64};
  contactShadow(dl, cab.x + cab.w / 2, kFloorY + 6, cab.w * 0.6, 9, 0.5);
  body(dl, cab, kWood, 31);
  slab(dl, {cab.x - 8, cab.y, cab.w + 16, 12}, 6, kWoodHi, 32);
  recess(dl, {slots.x - 6, slots.y - 6, slots.w + 12, slots.h + 12}, kWood);
  double doorsTop = slots.bottom() + 14;
  frontPanel(dl, {cab.x + 10, doorsTop, cab.w / 2 - 14, kFloorY - doorsTop - 12}, 33);
  frontPanel(dl, {cab.x + cab.w / 2 + 4, doorsTop, cab.w / 2 - 14, kFloorY - doorsTop - 12}, 34);
  // mv6: the low chest stands on a plinth on the floor.
  Rect chest = twinBox(6);
  contactShadow(dl, chest.x + chest.w / 2, chest.bottom() + 8, chest.w * 0.62, 12);
  slab(dl, {chest.x - 10, chest.bottom() - 3, chest.w + 20, 14}, 6, kWoodHi, 35);
  // The room's one wall lamp hangs at the join with the bookcase wall: its light falls on both.
  sconce(dl, 936, 150);
}

// ---- "f2": the bookcase wall -------------------------------------------------------------------
void viewF2(DrawList& dl) {
  sconce(dl, -24, 150);  // the lamp of the painting wall, at the join
  Rect up = twinBox(7), low = twinBox(8);
  Rect bc{150, 70, 230, kFloorY + 12 - 70};
  contactShadow(dl, bc.x + bc.w / 2, bc.bottom(), bc.w * 0.6, 9, 0.5);
  body(dl, bc, kWood, 41);
  double in0 = bc.x + 12, in1 = bc.right() - 12;
  // Three compartments: the upper box, a shelf of books, the lower box.
  double shelf1 = up.bottom(), shelf2 = low.y - 14;
  Rect c1{in0, bc.y + 12, in1 - in0, shelf1 - bc.y - 12};
  Rect c2{in0, shelf1 + 12, in1 - in0, shelf2 - shelf1 - 12};
  Rect c3{in0, shelf2 + 10, in1 - in0, low.bottom() - shelf2 - 10};
  for (const Rect& c : {c1, c2, c3}) dl.fillRect(c.x, c.y, c.w, c.h, pf::rgb(0x1e1209));
  books(dl, c1.x + 2, up.x - 4, c1.bottom(), c1.h * 0.75, 1);
  books(dl, up.right() + 4, c1.right() - 2, c1.bottom(), c1.h * 0.75, 2);
  books(dl, c2.x + 2, c2.right() - 2, c2.bottom(), c2.h * 0.85, 3);
  books(dl, c3.x + 2, low.x - 4, c3.bottom(), c3.h * 0.7, 4);
  books(dl, low.right() + 4, c3.right() - 2, c3.bottom(), c3.h * 0.7, 5);
  slab(dl, {bc.x, shelf1, bc.w, 12}, 0.1, kWoodHi, 42);
  slab(dl, {bc.x, shelf2, bc.w, 10}, 0.1, kWoodHi, 43);
  slab(dl, {bc.x - 8, bc.y - 2, bc.w + 16, 12}, 6, kWoodHi, 44);
  slab(dl, {bc.x, low.bottom(), bc.w, bc.bottom() - low.bottom()}, 0.1, kWoodHi, 45);
  // mv9: the side table with the mug.
  hungFrame(dl, {436, 82, 96, 116}, [&](Rect c) { portrait(dl, c); });
  joinShelf(dl, 960);
  double t = footOf(9);
  contactShadow(dl, 485, 452, 80, 8);
  legs(dl, 410, 560, t + 12, 452, 12, kWood);
  dl.fillRect(414, t + 12, 142, 12, kWoodLo);
  slab(dl, {400, t, 170, 12}, 7, kWood, 46);
  // mv10: the footstool, buttoned cloth on short legs.
  Rect fs = twinBox(10);
  double s = fs.bottom();
  contactShadow(dl, fs.x + fs.w / 2, s + 44, fs.w * 0.65, 9);
  legs(dl, fs.x - 2, fs.right() + 2, s + 14, s + 44, 12, kWoodLo);
  dl.beginPath();
  dl.roundRect(fs.x - 12, s - 4, fs.w + 24, 22, 8);
  dl.fill(pf::Paint::linear(0, s - 4, 0, s + 18, {{0, mix(kCloth, kCream, 0.2f)}, {1, mix(kCloth, kShadow, 0.4f)}}));
  inkLine(dl, kLineThin);
  for (int i = 1; i < 5; ++i) rivet(dl, fs.x - 12 + (fs.w + 24) * i / 5, s + 7, 2.5);
}

// ---- "f3": the fireplace wall ------------------------------------------------------------------
void viewF3(DrawList& dl) {
  joinShelf(dl, 0);
  Rect panel = twinBox(13), hearth = twinBox(11);
  // The ladder's corner: its shadow on the floor.
  contactShadow(dl, 250, 404, 60, 7, 0.4);
  // The chimney breast, stone up to the ceiling.
  Rect breast{365, kCornice, 230, kFloorY - kCornice};
  dl.fillRect(breast.x, breast.y, breast.w, breast.h,
              pf::Paint::linear(breast.x, 0, breast.right(), 0,
                                {{0, mix(kStone, kShadow, 0.3f)}, {0.4, kStone}, {1, mix(kStone, kShadow, 0.45f)}}));
  for (double y = breast.y + 26; y < kFloorY; y += 26) {
    dl.beginPath();
    dl.moveTo(breast.x, y);
    dl.lineTo(breast.right(), y);
    dl.stroke(shadowTint(0.35), 1.2);
    double off = std::fmod((y - breast.y) * 1.7, 60);
    for (double x = breast.x + off; x < breast.right(); x += 60) {
      dl.beginPath();
      dl.moveTo(x, y - 26);
      dl.lineTo(x, y);
      dl.stroke(shadowTint(0.3), 1.2);
    }
  }
  outlineRect(dl, breast, kLine);
  // mv13: the devil panel set into the breast above the mantel.
  recess(dl, {panel.x - 8, panel.y - 6, panel.w + 16, panel.h + 10}, kStone);
  // The mantel and the surround.
  double mantel = panel.bottom() + 6;
  body(dl, {350, mantel + 12, 34, 442 - mantel - 12}, kWood, 51);
  body(dl, {576, mantel + 12, 34, 442 - mantel - 12}, kWood, 52);
  dl.fillRect(384, mantel + 12, 192, 24, kWoodLo);
  outlineRect(dl, {384, mantel + 12, 192, 24}, kLineThin);
  slab(dl, {340, mantel, 280, 14}, 8, kWoodHi, 53);
  // mv11: the firebox, a brick arch, the box standing on its floor.
  Rect fire{384, mantel + 36, 192, hearth.bottom() - mantel - 36};
  dl.save();
  dl.beginPath();
  dl.rect(fire.x, fire.y, fire.w, fire.h);
  dl.clip();
  dl.fillRect(fire.x, fire.y, fire.w, fire.h, kBrick);
  for (double y = fire.y; y < fire.bottom(); y += 12) {
    double off = (int((y - fire.y) / 12) % 2) * 14;
    dl.beginPath();
    dl.moveTo(fire.x, y);
    dl.lineTo(fire.right(), y);
    for (double x = fire.x + off; x < fire.right(); x += 28) {
      dl.moveTo(x, y);
      dl.lineTo(x, y + 12);
    }
    dl.stroke(shadowTint(0.55), 1.2);
  }
  // Soot darkens the back; a low ember glow warms the floor of the firebox.
  dl.fillRect(
      fire.x, fire.y, fire.w, fire.h,
      pf::Paint::radial(fire.x + fire.w / 2, fire.y, fire.w * 0.8, {{0, shadowTint(0.85)}, {1, shadowTint(0.35)}}));
  lampGlow(dl, fire.x + fire.w / 2, fire.bottom(), 120, 0.35, pf::rgb(0xff9a4a));
  dl.restore();
  outlineRect(dl, fire, kLine);
  slab(dl, {330, hearth.bottom() + 2, 300, 12}, 6, kStone, 54);
  // mv12: the stool with the paper box.
  Rect st = twinBox(12);
  double s = st.bottom();
  contactShadow(dl, st.x + st.w / 2, 470, st.w * 0.6, 8);
  legs(dl, st.x + 4, st.right() - 4, s + 12, 470, 11, kWood);
  dl.beginPath();
  dl.moveTo(st.x + st.w / 2 - 5, s + 12);
  dl.lineTo(st.x + st.w / 2 + 5, s + 12);
  dl.lineTo(st.x + st.w / 2 + 3, 466);
  dl.lineTo(st.x + st.w / 2 - 3, 466);
  dl.closePath();
  dl.fill(kWoodLo);
  inkLine(dl, 1.2);
  slab(dl, {st.x - 10, s, st.w + 20, 12}, 7, kWood, 55);
}

// ---- "f4": the exit wall -------------------------------------------------------------------
void exitDoorInWall(DrawList& dl, Rect box) {
  Rect frame{box.x - 6, box.y - 12, box.w + 12, kFloorY - box.y + 12};
  Rect leaf{frame.x + 16, frame.y + 16, frame.w - 32, frame.h - 16};
  dropShadow(dl, frame, 3, 0.45, 10);
  woodPlank(dl, frame, kWoodLo, 71, true);
  outlineRect(dl, frame, kLine);
  // A pediment over the door.
  dl.beginPath();
  dl.polygon({{frame.x - 12, frame.y}, {frame.x + frame.w / 2, frame.y - 26}, {frame.right() + 12, frame.y}});
  dl.fill(litTopDown({frame.x, frame.y - 26, frame.w, 26}, kWood));
  inkLine(dl, kLineThin);
  woodPlank(dl, leaf, kWood, 72, true);
  outlineRect(dl, leaf, kLineThin);
  double m = leaf.w * 0.12;
  woodPanel(dl, {leaf.x + m, leaf.y + m, leaf.w - 2 * m, leaf.h * 0.36}, 73);
  woodPanel(dl, {leaf.x + m, leaf.y + leaf.h * 0.56, leaf.w - 2 * m, leaf.h * 0.44 - m}, 74);
  double kx = leaf.right() - 20, ky = leaf.y + leaf.h * 0.48;
  keyhole(dl, kx, ky, 30);
  brassPlate(dl, {kx - 24, ky - 28, 22, 7}, 3);
  // Daylight under the door: the way out.
  dl.fillRect(leaf.x + 2, kFloorY - 3, leaf.w - 4, 3, withAlpha(kDaylight, 0.85));
  lampGlow(dl, leaf.x + leaf.w / 2, kFloorY + 4, 70, 0.3, kDaylight);
  slab(dl, {frame.x - 8, kFloorY, frame.w + 16, 8}, 4, kStone, 75);
}

void viewF4(DrawList& dl) {
  exitDoorInWall(dl, {420, 105, 150, 335});
  // mv14: the wall safe, set into the wall behind a brass-edged opening.
  Rect safe = twinBox(14);
  Rect hole{safe.x - 8, safe.y - 8, safe.w + 16, safe.h + 16};
  recess(dl, hole, kWallLo);
  // A stone ledge under it, where things are put down.
  slab(dl, {hole.x - 14, hole.bottom() - 2, hole.w + 28, 9}, 4, kStone, 70);
  // mv15: the small table under it.
  Rect tb = twinBox(15);
  contactShadow(dl, tb.x + tb.w / 2, 480, tb.w * 0.6, 8);
  legs(dl, tb.x - 2, tb.right() + 2, tb.bottom() + 12, 480, 12, kWood);
  slab(dl, {tb.x - 14, tb.bottom(), tb.w + 28, 12}, 7, kWood, 76);
  // mv16: the coat cabinet hung on the wall, open-fronted; two coat hooks under it.
  Rect cc = twinBox(16);
  Rect cab{cc.x - 14, cc.y - 14, cc.w + 28, cc.h + 30};
  body(dl, cab, kWood, 77);
  recess(dl, {cc.x - 4, cc.y - 4, cc.w + 8, cc.h + 6}, kWood);
  slab(dl, {cab.x - 6, cab.y, cab.w + 12, 10}, 5, kWoodHi, 78);
  for (double hx : {cab.x + 30, cab.right() - 30}) {
    dl.beginPath();
    dl.moveTo(hx, cab.bottom() + 6);
    dl.lineTo(hx, cab.bottom() + 22);
    dl.curveTo(hx, cab.bottom() + 34, hx + 14, cab.bottom() + 34, hx + 14, cab.bottom() + 22);
    dl.stroke(kGoldLo, 3.5);
    rivet(dl, hx, cab.bottom() + 6, 4);
  }
  // mv17: the display case, a low cabinet with a glass-topped stand.
  Rect dc = twinBox(17);
  double t = dc.bottom();
  body(dl, {dc.x - 6, t + 12, dc.w + 12, 476 - t - 12}, kWood, 79, false);
  frontPanel(dl, {dc.x + 4, t + 18, dc.w / 2 - 8, 476 - t - 30}, 80);
  frontPanel(dl, {dc.x + dc.w / 2 + 4, t + 18, dc.w / 2 - 8, 476 - t - 30}, 81);
  slab(dl, {dc.x - 16, t, dc.w + 32, 12}, 7, kWood, 82);
}

// ---- "f5": the tall-cabinet wall ---------------------------------------------------------------
void viewF5(DrawList& dl) {
  hungFrame(dl, {206, 108, 124, 90}, [&](Rect c) { seascape(dl, c); });
  // mv19: the lion lock box on its stand.
  Rect lb = twinBox(19);
  contactShadow(dl, lb.x + lb.w / 2, 470, lb.w * 0.6, 8);
  legs(dl, lb.x + 6, lb.right() - 6, lb.bottom() + 12, 470, 13, kWoodLo);
  dl.fillRect(lb.x + 8, lb.bottom() + 30, lb.w - 16, 8, kWoodLo);
  outlineRect(dl, {lb.x + 8, lb.bottom() + 30, lb.w - 16, 8}, 1.2);
  slab(dl, {lb.x - 10, lb.bottom(), lb.w + 20, 12}, 7, kWood, 91);
  // mv20: the desk with the magnet box.
  double t = footOf(20);
  contactShadow(dl, 480, 458, 110, 9);
  legs(dl, 390, 570, t + 14, 458, 13, kWood);
  dl.fillRect(394, t + 14, 172, 20, kWoodLo);
  frontPanel(dl, {430, t + 16, 100, 16}, 92);
  slab(dl, {378, t, 204, 14}, 8, kWood, 93);
  // mv21: the tall cabinet; the box on its top, out of reach.
  Rect top = twinBox(21);
  Rect cab{top.x - 16, top.bottom(), top.w + 32, kFloorY + 6 - top.bottom()};
  contactShadow(dl, cab.x + cab.w / 2, kFloorY + 6, cab.w * 0.6, 9, 0.5);
  body(dl, cab, kWood, 94);
  frontPanel(dl, {cab.x + 10, cab.y + 24, cab.w / 2 - 14, cab.h - 46}, 95);
  frontPanel(dl, {cab.x + cab.w / 2 + 4, cab.y + 24, cab.w / 2 - 14, cab.h - 46}, 96);
  slab(dl, {cab.x - 8, cab.y, cab.w + 16, 14}, 6, kWoodHi, 97);
}

// ---- "f6": the window wall ---------------------------------------------------------------------
void viewF6(DrawList& dl) {
  // The window over the seat: night outside, curtains at the sides.
  Rect win{700, 66, 150, 206};
  dl.fillRect(win.x, win.y, win.w, win.h,
              pf::Paint::linear(0, win.y, 0, win.bottom(), {{0, pf::rgb(0x1c1a2a)}, {1, pf::rgb(0x3a2a30)}}));
  dl.beginPath();
  dl.circle(win.x + 104, win.y + 46, 14);
  dl.fill(withAlpha(kPaper, 0.9));
  for (int i = 0; i < 6; ++i)
    dl.fillEllipse(win.x + 14 + 23 * i, win.y + 24 + 50 * hash01(6, i), 1.5, 1.5, creamTint(0.8));
  dl.beginPath();
  dl.moveTo(win.x + win.w / 2, win.y);
  dl.lineTo(win.x + win.w / 2, win.bottom());
  dl.moveTo(win.x, win.y + win.h * 0.45);
  dl.lineTo(win.right(), win.y + win.h * 0.45);
  dl.stroke(kWoodLo, 7);
  dl.beginPath();
  dl.rect(win.x - 6, win.y - 6, win.w + 12, win.h + 12);
  dl.stroke(kWood, 12);
  outlineRect(dl, {win.x - 12, win.y - 12, win.w + 24, win.h + 24}, kLineThin);
  for (double cx : {win.x - 22, win.right() + 2}) {
    dl.beginPath();
    dl.moveTo(cx, win.y - 20);
    dl.lineTo(cx + 20, win.y - 20);
    dl.curveTo(cx + 26, win.y + 80, cx + 8, win.y + 160, cx + 18, win.bottom() + 20);
    dl.lineTo(cx, win.bottom() + 20);
    dl.closePath();
    dl.fill(pf::Paint::linear(cx, 0, cx + 24, 0,
                              {{0, mix(kCloth, kShadow, 0.3f)}, {0.5, kCloth}, {1, mix(kCloth, kShadow, 0.4f)}}));
    inkLine(dl, kLineThin);
  }
  dl.fillRect(win.x - 34, win.y - 24, win.w + 68, 6, kGoldLo);
  // mv25: the window seat, a cushion on a panelled box.
  Rect ws = twinBox(25);
  double s = ws.bottom();
  body(dl, {ws.x - 22, s + 10, ws.w + 44, 470 - s - 10}, kWood, 101, false);
  frontPanel(dl, {ws.x - 12, s + 18, ws.w + 24, 470 - s - 28}, 102);
  dl.beginPath();
  dl.roundRect(ws.x - 26, s - 4, ws.w + 52, 16, 7);
  dl.fill(pf::Paint::linear(0, s - 4, 0, s + 12, {{0, mix(kCloth, kCream, 0.2f)}, {1, mix(kCloth, kShadow, 0.3f)}}));
  inkLine(dl, kLineThin);
  // mv22, mv23: the sideboard; its two drawers are the boxes.
  Rect d1 = twinBox(22), d2 = twinBox(23);
  Rect sb{d1.x - 16, d1.y - 2, d2.right() - d1.x + 32, 440 - d1.y + 2};
  contactShadow(dl, sb.x + sb.w / 2, 446, sb.w * 0.55, 9, 0.5);
  body(dl, sb, kWood, 103, false);
  for (const Rect& d : {d1, d2}) {
    recess(dl, {d.x - 3, d.y - 3, d.w + 6, d.h + 6}, kWood);
    slab(dl, {d.x - 6, d.bottom(), d.w + 12, 10}, 0.1, kWoodHi, int(d.x));  // the drawer's runner
  }
  slab(dl, {sb.x - 10, sb.y - 12, sb.w + 20, 12}, 7, kWoodHi, 104);
  legs(dl, sb.x + 4, sb.right() - 4, sb.bottom(), 452, 14, kWoodLo);
  // mv24: the wall shelf.
  Rect sh = twinBox(24);
  wallShelf(dl, sh.x - 20, sh.right() + 20, sh.bottom());
}

// ---- "f7": the display wall --------------------------------------------------------------------
void viewF7(DrawList& dl) {
  // mv26: the glass display cabinet; the box stands on its top.
  Rect bx = twinBox(26);
  Rect cab{bx.x - 16, bx.bottom() + 12, bx.w + 32, kFloorY + 10 - bx.bottom() - 12};
  contactShadow(dl, cab.x + cab.w / 2, cab.bottom(), cab.w * 0.6, 9, 0.5);
  body(dl, cab, kWood, 111);
  Rect glass{cab.x + 12, cab.y + 10, cab.w - 24, cab.h - 28};
  dl.fillRect(glass.x, glass.y, glass.w, glass.h, pf::rgb(0x24160c));
  for (int i = 0; i < 3; ++i) {
    double px = glass.x + 18 + i * (glass.w - 36) / 2;
    dl.beginPath();
    dl.ellipse(px, glass.y + glass.h * 0.5 - 14, 9, 16);
    dl.fill(pf::Paint::linear(px - 9, 0, px + 9, 0, {{0, kPaper}, {1, kPaperShade}}));
    inkLine(dl, 1.2);
  }
  dl.fillRect(glass.x, glass.y + glass.h * 0.5, glass.w, 5, kWoodHi);
  dl.beginPath();
  dl.moveTo(glass.x + 10, glass.bottom() - 6);
  dl.lineTo(glass.x + 40, glass.y + 6);
  dl.moveTo(glass.x + 26, glass.bottom() - 6);
  dl.lineTo(glass.x + 56, glass.y + 6);
  dl.stroke(creamTint(0.25), 4);
  outlineRect(dl, glass, kLineThin);
  slab(dl, {cab.x - 8, bx.bottom(), cab.w + 16, 12}, 7, kWoodHi, 112);
  // mv27: the pedestal under the symbol lock chest.
  Rect ch = twinBox(27);
  double t = ch.bottom(), cx = ch.x + ch.w / 2;
  contactShadow(dl, cx, 458, 90, 9, 0.5);
  Rect col{cx - 40, t + 12, 80, 438 - t - 12};
  dl.fillRect(col.x, col.y, col.w, col.h,
              pf::Paint::linear(col.x, 0, col.right(), 0,
                                {{0, mix(kStone, kCream, 0.3f)}, {0.45, kStone}, {1, mix(kStone, kShadow, 0.5f)}}));
  for (int i = 1; i < 5; ++i) {
    dl.beginPath();
    dl.moveTo(col.x + col.w * i / 5, col.y);
    dl.lineTo(col.x + col.w * i / 5, col.bottom());
    dl.stroke(shadowTint(0.3), 1.5);
  }
  outlineRect(dl, col, kLineThin);
  slab(dl, {cx - 62, 438, 124, 16}, 5, kStone, 113);
  slab(dl, {ch.x - 8, t, ch.w + 16, 12}, 6, kStone, 114);
  // The small table under the mummy statuette.
  double mt = kFloorY - 16;  // the statuette stands a little above its box's foot
  contactShadow(dl, 805, 470, 60, 7);
  legs(dl, 752, 858, mt + 12, 470, 11, kWood);
  slab(dl, {740, mt, 130, 12}, 7, kWood, 115);
  barometer(dl, 470, 80);
}

// ---- "f8": the corner --------------------------------------------------------------------------
void viewF8(DrawList& dl) {
  endWall(dl, false);
  // mv28: a tall plant rises from the planter.
  Rect pl = twinBox(28);
  double px = pl.x + pl.w / 2, py = pl.y + 16;
  for (int i = 0; i < 7; ++i) {
    double a = -kPi / 2 + (i - 3) * 0.26;
    double len = 130 + 40 * hash01(28, i);
    double ex = px + std::cos(a) * len, ey = py + std::sin(a) * len;
    dl.beginPath();
    dl.moveTo(px, py);
    dl.curveTo(px + (ex - px) * 0.3, py - len * 0.5, ex - (ex - px) * 0.2, ey + 20, ex, ey);
    dl.stroke(mix(kLeaf, kWoodLo, 0.4f), 3);
    for (int k = 1; k <= 3; ++k) {
      double t = 0.4 + 0.2 * k;
      double lx = px + (ex - px) * t, ly = py + (ey - py) * t;
      for (double side : {-1.0, 1.0}) {
        dl.save();
        dl.translate(lx, ly);
        dl.rotate(a + side * 0.9);
        dl.beginPath();
        dl.ellipse(18, 0, 20, 6);
        dl.fill(pf::Paint::linear(0, -6, 0, 6, {{0, mix(kLeaf, kLamp, 0.25f)}, {1, mix(kLeaf, kShadow, 0.4f)}}));
        inkLine(dl, 1.2);
        dl.restore();
      }
    }
  }
  contactShadow(dl, px, pl.bottom() + 8, pl.w * 0.62, 11);
  slab(dl, {pl.x - 8, pl.bottom() - 3, pl.w + 16, 14}, 6, kStone, 129);
  // mv29: the bureau with the small box.
  double t = footOf(29);
  Rect bu{392, t + 12, 146, 436 - t - 12};
  contactShadow(dl, bu.x + bu.w / 2, 442, 90, 8, 0.5);
  body(dl, bu, kWood, 121, false);
  double dh = (bu.h - 14) / 3;
  for (int i = 0; i < 3; ++i) frontPanel(dl, {bu.x + 8, bu.y + 6 + i * dh, bu.w - 16, dh - 4}, 122 + i);
  dl.fillRect(bu.x + 2, bu.bottom(), 10, 8, kWoodDeep);
  dl.fillRect(bu.right() - 12, bu.bottom(), 10, 8, kWoodDeep);
  slab(dl, {bu.x - 12, t, bu.w + 24, 12}, 7, kWoodHi, 125);
  Rect sb = twinBox(30);
  // mv30: the strongbox stands on a rug.
  dl.beginPath();
  dl.ellipse(sb.x + sb.w / 2, sb.bottom() + 4, sb.w * 0.72, 18);
  dl.fill(pf::Paint::linear(0, sb.bottom() - 14, 0, sb.bottom() + 22, {{0, mix(kCloth, kCream, 0.15f)}, {1, kCloth}}));
  dl.stroke(goldTint(0.7), kLine);
  dl.beginPath();
  dl.ellipse(sb.x + sb.w / 2, sb.bottom() + 4, sb.w * 0.6, 12);
  dl.stroke(goldTint(0.45), kLineThin);
  contactShadow(dl, sb.x + sb.w / 2, sb.bottom() + 2, sb.w * 0.5, 8, 0.55);
  // mv31: the grandfather clock: hood with its dial above the case door, trunk and plinth below.
  Rect cd = twinBox(31);
  double cx = cd.x + cd.w / 2;
  Rect trunk{cd.x + 10, cd.bottom(), cd.w - 20, 388 - cd.bottom()};
  contactShadow(dl, cx, 412, 80, 8, 0.5);
  body(dl, trunk, kWoodLo, 126);
  Rect pend{cx - 18, trunk.y + 24, 36, trunk.h - 48};
  recess(dl, pend, kWoodLo);
  dl.beginPath();
  dl.moveTo(cx, pend.y + 4);
  dl.lineTo(cx, pend.bottom() - 26);
  dl.stroke(kGoldLo, 2);
  dl.beginPath();
  dl.circle(cx, pend.bottom() - 18, 10);
  dl.fill(goldRadial(cx - 3, pend.bottom() - 21, 10));
  inkLine(dl, 1.2);
  slab(dl, {cd.x - 4, 388, cd.w + 8, 22}, 6, kWoodLo, 127);
  Rect hood{cd.x - 6, 58, cd.w + 12, cd.y - 58};
  body(dl, hood, kWoodLo, 128);
  dl.beginPath();
  dl.moveTo(hood.x - 6, hood.y);
  dl.curveTo(hood.x + 20, hood.y - 30, hood.right() - 20, hood.y - 30, hood.right() + 6, hood.y);
  dl.closePath();
  dl.fill(litTopDown({hood.x, hood.y - 24, hood.w, 24}, kWood));
  inkLine(dl, kLineThin);
  double r = std::min(hood.h * 0.42, 30.0), dy = hood.y + hood.h / 2;
  dl.beginPath();
  dl.circle(cx, dy, r + 4);
  dl.fill(kGold);
  inkLine(dl, kLineThin);
  dl.beginPath();
  dl.circle(cx, dy, r);
  dl.fill(kPaper);
  inkLine(dl, 1.2);
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    dl.beginPath();
    dl.moveTo(cx + std::cos(a) * r * 0.8, dy + std::sin(a) * r * 0.8);
    dl.lineTo(cx + std::cos(a) * r * 0.95, dy + std::sin(a) * r * 0.95);
    inkLine(dl, 1.5);
  }
  dl.beginPath();
  dl.moveTo(cx, dy);
  dl.lineTo(cx + r * 0.45, dy - r * 0.3);
  dl.moveTo(cx, dy);
  dl.lineTo(cx - r * 0.1, dy - r * 0.75);
  inkLine(dl, 2);
  // The case's open door frames the box.
  dl.beginPath();
  dl.rect(cd.x - 4, cd.y - 2, cd.w + 8, cd.h + 4);
  dl.stroke(kWoodLo, 8);
}

}  // namespace

// A gentleman's portrait: dark ground, a head and shoulders in a black coat.
void portrait(DrawList& dl, Rect c) {
  dl.fillRect(
      c.x, c.y, c.w, c.h,
      pf::Paint::radial(c.x + c.w * 0.4, c.y + c.h * 0.3, c.w, {{0, pf::rgb(0x5a4a32)}, {1, pf::rgb(0x1e1810)}}));
  double cx = c.x + c.w / 2;
  dl.beginPath();
  dl.moveTo(c.x + c.w * 0.1, c.bottom());
  dl.curveTo(c.x + c.w * 0.15, c.y + c.h * 0.62, c.right() - c.w * 0.15, c.y + c.h * 0.62, c.right() - c.w * 0.1,
             c.bottom());
  dl.closePath();
  dl.fill(pf::rgb(0x1a1614));
  dl.beginPath();
  dl.polygon({{cx - c.w * 0.08, c.y + c.h * 0.64}, {cx + c.w * 0.08, c.y + c.h * 0.64}, {cx, c.y + c.h * 0.86}});
  dl.fill(kPaper);
  dl.fillEllipse(cx, c.y + c.h * 0.42, c.w * 0.15, c.h * 0.2, pf::rgb(0xd8a888));
  dl.fillEllipse(cx, c.y + c.h * 0.27, c.w * 0.16, c.h * 0.08, pf::rgb(0x8a8a88));  // grey hair
  dl.fillEllipse(cx, c.y + c.h * 0.52, c.w * 0.09, c.h * 0.04, pf::rgb(0x8a8a88));  // whiskers
}

// A ship under sail on a green sea, a pale sky.
void seascape(DrawList& dl, Rect c) {
  dl.fillRect(c.x, c.y, c.w, c.h * 0.62,
              pf::Paint::linear(0, c.y, 0, c.y + c.h * 0.62, {{0, pf::rgb(0x8aa0a8)}, {1, pf::rgb(0xd8d0b0)}}));
  dl.fillRect(c.x, c.y + c.h * 0.62, c.w, c.h * 0.38,
              pf::Paint::linear(0, c.y + c.h * 0.62, 0, c.bottom(), {{0, pf::rgb(0x3a6a60)}, {1, pf::rgb(0x1e3a34)}}));
  double x = c.x + c.w * 0.42, y = c.y + c.h * 0.66;
  dl.beginPath();
  dl.polygon({{x - c.w * 0.22, y - 4}, {x + c.w * 0.24, y - 4}, {x + c.w * 0.16, y + 6}, {x - c.w * 0.16, y + 6}});
  dl.fill(pf::rgb(0x3a2414));
  for (int i = 0; i < 2; ++i) {
    double mx = x - c.w * 0.08 + i * c.w * 0.16;
    dl.beginPath();
    dl.polygon({{mx, y - c.h * 0.46}, {mx + c.w * 0.11, y - c.h * 0.12}, {mx, y - c.h * 0.08}});
    dl.fill(kPaper);
    dl.fillRect(mx - 1, y - c.h * 0.48, 2, c.h * 0.44, kInk);
  }
  for (int i = 0; i < 3; ++i)
    dl.fillRect(c.x + c.w * (0.1 + 0.3 * i), c.y + c.h * (0.78 + 0.07 * (i % 2)), c.w * 0.18, 1.5, creamTint(0.5));
}

const WideView kWideViews[9] = {
    {"main", viewMain, deskLampLightMain},
    {"f1", viewF1, deskLampLightF1},
    {"f2", viewF2},
    {"f3", viewF3},
    {"f4", viewF4},
    {"f5", viewF5},
    {"f6", viewF6},
    {"f7", viewF7},
    {"f8", viewF8},
};

void drawWide(const WideView& v, DrawList& dl) {
  roomShell(dl);
  v.furniture(dl);
  roomLight(dl);
  if (v.lamp) v.lamp(dl);
}

}  // namespace art::room
