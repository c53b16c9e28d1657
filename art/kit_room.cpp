// The kit's room pieces: the study wall, lamp, bookshelf, painting, key and keyhole, shared by the
// screens and the world art.
#include <cmath>

#include "art/kit.h"

namespace art {
namespace {

// Book spines: muted leather colours (no teal: teal is for controls).
const pf::Color kBookColours[] = {pf::rgb(0x7a2e26), pf::rgb(0x2f4a32), pf::rgb(0x2c3550), pf::rgb(0x9a6b2a),
                                  pf::rgb(0x5a3a5a), pf::rgb(0x8a7a5a), pf::rgb(0x4a2a1a)};

}  // namespace

// The origin is the centre of the bow, so the key turns about its bow. `len` runs from there to
// the tip of the shaft, and the bow sticks out behind by its radius: a length of 100 covers -17 to
// 100 before rotation.
void key(DrawList& dl, double x, double y, double len, double angle) {
  dl.save();
  dl.translate(x, y);
  dl.rotate(angle);
  double r = len * 0.17;
  pf::Paint brass = brassLinear(0, -r, 0, r);
  // Shaft and bit.
  dl.beginPath();
  // Starts at 0.8 of the bow radius, which tucks the end under the ring yet stays clear of the
  // hole at 0.45.
  dl.rect(r * 0.8, -len * 0.035, len - r * 0.8, len * 0.07);
  // The two teeth start at 0.03 of the length, just inside the shaft's half thickness of 0.035, so
  // no gap shows between them and the shaft.
  dl.rect(len * 0.72, len * 0.03, len * 0.08, len * 0.12);
  dl.rect(len * 0.86, len * 0.03, len * 0.1, len * 0.16);
  dl.fill(brass);
  inkLine(dl, kLineThin);
  // Bow: a ring with a hole.
  dl.beginPath();
  dl.circle(0, 0, r);
  dl.circle(0, 0, r * 0.45);
  dl.fill(brass, true);
  inkLine(dl, kLineThin);
  dl.beginPath();
  // Covers 198 to 270 degrees, the upper left of the ring before rotation, about midway between
  // hole and rim.
  dl.arc(0, 0, r * 0.75, kPi * 1.1, kPi * 1.5);
  dl.stroke(withAlpha(kGoldHi, 0.8), kLineThin);
  dl.restore();
}

void keyhole(DrawList& dl, double cx, double cy, double h, double glow) {
  double w = h * 0.46;
  Rect plate{cx - w / 2, cy - h / 2, w, h};
  brassPlate(dl, plate, w * 0.45);
  rivet(dl, cx, plate.y + h * 0.1, std::max(1.5, h * 0.035));
  rivet(dl, cx, plate.bottom() - h * 0.1, std::max(1.5, h * 0.035));
  // keyInLock repeats this 0.06 offset to find its pivot. Change both together or the key will
  // turn about a point outside the round of the hole.
  double hr = w * 0.2, hy = cy - h * 0.06;
  dl.beginPath();
  dl.circle(cx, hy, hr);
  // Joins the circle in one path, so a single fill covers round and slot. The slot widens from
  // 0.55 to 0.9 of the hole's radius on each side.
  dl.polygon(
      {{cx - hr * 0.55, hy}, {cx + hr * 0.55, hy}, {cx + hr * 0.9, hy + h * 0.26}, {cx - hr * 0.9, hy + h * 0.26}});
  if (glow > 0)
    dl.fill(
        pf::Paint::radial(cx, hy + h * 0.08, h * 0.3,
                          {{0, mix(kShadow, kDaylight, float(glow))}, {1, mix(kShadow, kLamp, float(glow * 0.6))}}));
  else
    dl.fill(kShadow);
}

// Draws just the key, so keyhole() has to run first with the same centre and height; a plate
// painted later would cover it.
void keyInLock(DrawList& dl, double cx, double cy, double h, double turn) {
  double hy = cy - h * 0.06;  // the round of the keyhole, as keyhole() draws it
  dl.save();
  dl.translate(cx, hy);
  // At 0 the key stands upright with its bow above the hole; at 1 it has turned 90 degrees
  // clockwise and the bow lies to the right.
  dl.rotate(turn * kPi / 2);
  double r = h * 0.2, stem = h * 0.3;
  pf::Paint brass = brassLinear(-r, -h, r, 0);
  dl.beginPath();
  dl.circle(0, 0, h * 0.09);
  dl.fill(shadowTint(0.6));
  dl.beginPath();
  dl.rect(-h * 0.04, -stem, h * 0.08, stem);
  dl.fill(brass);
  inkLine(dl, kLineThin);
  dl.beginPath();
  // With h = 100 the stem is 30 and the bow radius 20, so the bow's centre is 48 above the pivot
  // and its ring overlaps the stem by 2.
  dl.circle(0, -stem - r * 0.9, r);
  dl.circle(0, -stem - r * 0.9, r * 0.45);
  dl.fill(brass, true);
  inkLine(dl, kLineThin);
  dl.beginPath();
  dl.arc(0, -stem - r * 0.9, r * 0.75, kPi * 1.1, kPi * 1.5);
  dl.stroke(withAlpha(kGoldHi, 0.8), kLineThin);
  dl.restore();
}

void tableLamp(DrawList& dl, double x, double y, double s, double light) {
  // Comes first so that the lamp is painted over its own glow. At zero light lampGlow returns
  // without drawing.
  lampGlow(dl, x, y - 95 * s, 230 * s, 0.55 * light);
  // Base and stem.
  dl.beginPath();
  dl.ellipse(x, y - 6 * s, 34 * s, 9 * s);
  dl.fill(brassLinear(x - 34 * s, 0, x + 34 * s, 0));
  inkLine(dl, kLineThin);
  dl.beginPath();
  // Reaches 70 units up while the shade's lower edge is at 68, so the shade painted afterwards
  // hides the stem's end.
  dl.rect(x - 5 * s, y - 70 * s, 10 * s, 62 * s);
  dl.fill(goldLinear(x - 5 * s, 0, x + 5 * s, 0));
  inkLine(dl, kLineThin);
  // Shade: a warm fabric cone, lit from inside.
  dl.beginPath();
  dl.polygon(
      {{x - 30 * s, y - 125 * s}, {x + 30 * s, y - 125 * s}, {x + 55 * s, y - 68 * s}, {x - 55 * s, y - 68 * s}});
  // Light moves the cloth from plain brown at 0 to 65 percent lamp colour at 1.
  pf::Color shadeLit = mix(pf::rgb(0x8a4a22), kLamp, float(0.65 * light));
  dl.fill(pf::Paint::linear(x, y - 125 * s, x, y - 68 * s, {{0, mix(shadeLit, kWoodLo, 0.3f)}, {1, shadeLit}}));
  inkLine(dl, kLine);
  if (light > 0) {
    dl.beginPath();
    dl.ellipse(x, y - 68 * s, 55 * s, 8 * s);
    dl.fill(withAlpha(kDaylight, 0.8 * light));
  }
}

void bookshelf(DrawList& dl, Rect r, int seed) {
  dropShadow(dl, r, 4, 0.4, 8);
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, r.h);
  dl.fill(pf::Paint::linear(r.x, r.y, r.right(), r.y, {{0, kWoodLo}, {0.5, kWood}, {1, kWoodLo}}));
  inkLine(dl, kLine);
  double side = std::max(8.0, r.w * 0.05);
  // About one shelf per 80 units of height, with at least two: a height of 300 gives 3.
  int shelves = std::max(2, int(r.h / 80));
  double sh = (r.h - side) / shelves;
  for (int s = 0; s < shelves; ++s) {
    // Each compartment is one pitch minus a board, and the board fills the rest. The pitch was
    // taken from the height less the top board, so the last board ends exactly at the bottom of
    // `r`.
    double top = r.y + side + s * sh, bottom = top + sh - side;
    dl.fillRect(r.x + side, top, r.w - 2 * side, sh - side, pf::rgb(0x1e1209));
    double x = r.x + side + 2;
    int i = 0;
    while (x < r.right() - side - 8) {
      // Offsets 0, 40, 80 and 120 give a book separate numbers for width, height, colour and lean.
      // Rows are keyed by seed + s, so at equal size seeds 5 and 6 share rows, shifted by one
      // shelf.
      double bw = 9 + 12 * hash01(seed + s, i);
      double bh = (sh - side) * (0.62 + 0.33 * hash01(seed + s, i + 40));
      // A book that would not fit ends the row instead of being cut, leaving a little empty space
      // at the right.
      if (x + bw > r.right() - side - 2) break;
      // The remainder covers a hash of exactly 1, where int(7) would index past the table; it
      // wraps to 0. Both sevens must match the number of colours.
      pf::Color c = kBookColours[int(hash01(seed + s, i + 80) * 7) % 7];
      bool lean = hash01(seed + s, i + 120) < 0.08;
      dl.save();
      if (lean) {
        // Moves the origin to the book's foot and back, so it tilts about its lower left corner,
        // about 11 degrees to the left, rather than about the canvas origin.
        dl.translate(x, bottom);
        dl.rotate(-0.2);
        dl.translate(-x, -bottom);
      }
      dl.beginPath();
      dl.rect(x, bottom - bh, bw, bh);
      dl.fill(pf::Paint::linear(x, 0, x + bw, 0, {{0, mix(c, kCream, 0.15f)}, {0.4, c}, {1, mix(c, kShadow, 0.4f)}}));
      inkLine(dl, 1.2);
      dl.fillRect(x + 1, bottom - bh * 0.8, bw - 2, 2, goldTint(0.6));
      dl.fillRect(x + 1, bottom - bh * 0.25, bw - 2, 2, goldTint(0.6));
      dl.restore();
      x += bw + 1 + (lean ? 10 : 0);
      ++i;
    }
    // Painted after the books so that the board covers the outlines at their feet.
    woodPlank(dl, {r.x, bottom, r.w, side}, kWoodHi, seed + s * 7);
  }
}

void painting(DrawList& dl, Rect r, int seed) {
  // The landscape receives the canvas inside the frame, not `r`: a 200 by 100 frame has a border
  // of 10 and leaves 180 by 80.
  framedCanvas(dl, r, [&](Rect c) { landscape(dl, c, seed); });
}

void landscape(DrawList& dl, Rect c, int seed) {
  dl.fillRect(c.x, c.y, c.w, c.h,
              pf::Paint::linear(0, c.y, 0, c.bottom(),
                                {{0, pf::rgb(0xe9b770)}, {0.5, pf::rgb(0xc98a58)}, {1, pf::rgb(0x6a4a3a)}}));
  dl.beginPath();
  dl.circle(c.x + c.w * (0.25 + 0.5 * hash01(seed, 1)), c.y + c.h * 0.35, c.h * 0.12);
  dl.fill(pf::rgb(0xfff0c0, 0.9f));
  // The second ridge starts lower, at 0.75 of the height instead of 0.6, and is painted over the
  // first in a darker colour, so it reads as nearer. Adding the layer to the seed gives it another
  // profile.
  for (int layer = 0; layer < 2; ++layer) {
    dl.beginPath();
    double base = c.y + c.h * (0.6 + 0.15 * layer);
    dl.moveTo(c.x, c.bottom());
    dl.lineTo(c.x, base);
    for (int i = 1; i <= 4; ++i) {
      double px = c.x + c.w * i / 4.0;
      double py = base - c.h * 0.18 * hash01(seed + layer, i);
      dl.curveTo(px - c.w * 0.15, py - c.h * 0.1, px - c.w * 0.08, py, px, py + c.h * 0.02);
    }
    dl.lineTo(c.right(), c.bottom());
    dl.closePath();
    dl.fill(layer == 0 ? pf::rgb(0x6a5a3a) : pf::rgb(0x3a3020));
  }
}

// Works from the wall forward, and the light comes last because glow, dimming and vignette must
// lie over everything painted before them.
void studyWall(DrawList& dl, Rect r, double lamp) {
  double rail = r.y + r.h * 0.56, skirt = r.y + r.h * 0.86, floor = r.y + r.h * 0.895;
  wallpaper(dl, {r.x, r.y, r.w, rail - r.y});
  // Panelling: a row of raised panels between the dado rail and the skirting.
  dl.fillRect(r.x, rail, r.w, skirt - rail, kWoodLo);
  // At least one panel, which also keeps the division below from hitting zero in a narrow box. A
  // width of 1000 gives 6 panels of about 167.
  int panels = std::max(1, int(r.w / 160));
  double pw = r.w / panels;
  for (int i = 0; i < panels; ++i) woodPanel(dl, {r.x + i * pw + 8, rail + 12, pw - 16, skirt - rail - 22}, 30 + i);
  // Straddles the line where wallpaper meets panelling, from 6 above to 8 below, and so covers the
  // seam.
  woodPlank(dl, {r.x, rail - 6, r.w, 14}, kWoodHi, 3);
  dl.beginPath();
  dl.moveTo(r.x, rail - 6);
  dl.lineTo(r.right(), rail - 6);
  inkLine(dl, kLineThin);
  woodPlank(dl, {r.x, skirt, r.w, floor - skirt}, kWoodLo, 5);
  // Floor boards in perspective.
  dl.fillRect(r.x, floor, r.w, r.bottom() - floor,
              pf::Paint::linear(0, floor, 0, r.bottom(), {{0, kFloor}, {1, mix(kFloor, kShadow, 0.5f)}}));
  for (int i = -8; i <= 8; ++i) {
    // Joints are a fourteenth of the width apart at the wall and an eighth at the front: for a
    // width of 1120 that is 80 and 140. The widening gives the depth, and i = 0 stays vertical.
    double x0 = r.x + r.w / 2 + i * r.w / 14, x1 = r.x + r.w / 2 + i * r.w / 8;
    dl.beginPath();
    dl.moveTo(x0, floor);
    dl.lineTo(x1, r.bottom());
    dl.stroke(shadowTint(0.5), 1.5);
  }
  dl.beginPath();
  dl.moveTo(r.x, floor);
  dl.lineTo(r.right(), floor);
  inkLine(dl, kLine);
  // The lamp's light, then the dark of the room around it.
  lampGlow(dl, r.x + r.w * 0.2, r.y + r.h * 0.42, r.w * 0.55, 0.32 * lamp);
  // A lamp at 0.5 gives a cover of 0.39 and a dark room 0.78. The clamp keeps a negative lamp
  // value from going beyond that.
  if (lamp < 1) dimmer(dl, r, 0.78 * (1 - clamp01(lamp)));
  vignette(dl, r, 0.7);
}

}  // namespace art
