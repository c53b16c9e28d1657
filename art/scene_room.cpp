// The study's room shell, its light, and the furniture pieces the scene pictures share.
#include "art/scene_room.h"

#include <cmath>

#include "art/props_paint.h"
#include "world/scene_layout.h"

namespace art::room {
namespace {

constexpr double kW = 960, kH = 540;

// Floor board rows (top edges), nearer rows taller; the last entry is the canvas bottom.
constexpr double kRows[] = {kFloorY, 416, 436, 462, 496, kH};
// Board joints repeat every kJoint across, so the floor runs on into the next view.
constexpr double kJoint = 240;

double hash01(int seed, int i) {
  unsigned h = static_cast<unsigned>(seed) * 2246822519u ^ static_cast<unsigned>(i) * 3266489917u;
  h = (h ^ (h >> 15)) * 668265263u;
  h ^= h >> 13;
  return (h & 0xffff) / 65535.0;
}

// A plain horizontal rail or moulding: a lit gradient band with an ink line at top and bottom.
void rail(DrawList& dl, double y, double h, pf::Color base) {
  dl.fillRect(
      0, y, kW, h,
      pf::Paint::linear(0, y, 0, y + h, {{0, mix(base, kWoodHi, 0.5f)}, {0.5, base}, {1, mix(base, kWoodDeep, 0.5f)}}));
  dl.beginPath();
  dl.moveTo(0, y);
  dl.lineTo(kW, y);
  dl.moveTo(0, y + h);
  dl.lineTo(kW, y + h);
  inkLine(dl, kLineThin);
}

}  // namespace

pf::Paint litTopDown(Rect r, pf::Color c, float hi, float lo) {
  return pf::Paint::linear(r.x, r.y, r.x + r.w * 0.25, r.bottom(),
                           {{0, mix(c, kWoodHi, hi)}, {0.5, c}, {1, mix(c, kWoodDeep, lo)}});
}

void outlineRect(DrawList& dl, Rect r, double w) {
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, r.h);
  inkLine(dl, w);
}

// ---- The room shell ---------------------------------------------------------------------------

void roomShell(DrawList& dl) {
  // Ceiling: dark boards above the cornice.
  dl.fillRect(0, 0, kW, kCeiling, pf::Paint::linear(0, 0, 0, kCeiling, {{0, kWoodDeep}, {1, kWoodLo}}));
  for (double x = 60; x < kW; x += 120) {
    dl.beginPath();
    dl.moveTo(x, 0);
    dl.lineTo(x, kCeiling);
    dl.stroke(shadowTint(0.6), 1.5);
  }
  rail(dl, kCeiling, kCornice - kCeiling, kWood);
  dl.fillRect(0, kCornice - 5, kW, 2, goldTint(0.55));
  // Wallpaper (its stripes repeat every 48 px, twenty to a view).
  wallpaper(dl, {0, kCornice, kW, kRail - kCornice});
  // Panelling: six raised panels to a view between the dado rail and the skirting.
  dl.fillRect(0, kRail, kW, kSkirt - kRail, kWoodLo);
  for (int i = 0; i < 6; ++i) woodPanel(dl, {i * 160.0 + 10, kRail + 16, 140, kSkirt - kRail - 26}, 40 + i);
  rail(dl, kRail - 4, 12, kWood);
  rail(dl, kSkirt, kFloorY - kSkirt, kWoodLo);
  // Floor: rows of boards, the joints staggered row by row.
  dl.fillRect(0, kFloorY, kW, kH - kFloorY,
              pf::Paint::linear(0, kFloorY, 0, kH, {{0, mix(kFloor, kWood, 0.25f)}, {1, mix(kFloor, kShadow, 0.35f)}}));
  for (int row = 0; row + 1 < int(std::size(kRows)); ++row) {
    double top = kRows[row], bottom = kRows[row + 1];
    double off = std::fmod(row * 97.0, kJoint);
    for (double x = off - kJoint; x < kW; x += kJoint) {
      // Every board a touch lighter or darker than its neighbours; the pattern repeats per view.
      int k = int(std::lround((x - off) / kJoint)) & 3;
      double t = hash01(row, k);
      pf::Color tint = t < 0.5 ? kWoodDeep : kWoodHi;
      dl.fillRect(std::max(0.0, x), top, std::min(x + kJoint, kW) - std::max(0.0, x), bottom - top,
                  withAlpha(tint, 0.05 + 0.07 * std::abs(t - 0.5)));
      dl.beginPath();
      dl.moveTo(x, top);
      dl.lineTo(x, bottom);
      dl.stroke(shadowTint(0.7), 1.5);
    }
    lineAcross(dl, bottom, shadowTint(0.65), 1.5);
    lineAcross(dl, top + 1.5, withAlpha(kWoodHi, 0.18), 1);
  }
  lineAcross(dl, kFloorY, kInk, kLine);
}

void roomLight(DrawList& dl) {
  lampGlow(dl, kW / 2, 200, 450, 0.24);
  // Both side edges fall off alike, so neighbouring views meet at the same darkness.
  dl.fillRect(0, 0, 170, kH, pf::Paint::linear(0, 0, 170, 0, {{0, shadowTint(0.5)}, {1, shadowTint(0)}}));
  dl.fillRect(kW - 170, 0, 170, kH, pf::Paint::linear(kW, 0, kW - 170, 0, {{0, shadowTint(0.5)}, {1, shadowTint(0)}}));
  dl.fillRect(0, 0, kW, 110, pf::Paint::linear(0, 0, 0, 110, {{0, shadowTint(0.45)}, {1, shadowTint(0)}}));
  dl.fillRect(0, 440, kW, 100, pf::Paint::linear(0, 440, 0, kH, {{0, shadowTint(0)}, {1, shadowTint(0.45)}}));
}

Rect twinBox(int n) {
  const world::HotspotPlace* h = world::hotspotPlace(n);
  if (!h) return {};
  // A prop's body ends a little above the bottom of its box (its own floor shadow lies below it).
  world::PropPlace p = world::farIn(h->twinArea());
  return {p.x, p.y, world::kPropW * p.scale, kPropFoot * p.scale};
}

double footOf(int n) {
  return twinBox(n).bottom();
}

// ---- Furniture ------------------------------------------------------------------------------

void lineAcross(DrawList& dl, double y, const pf::Paint& p, double w) {
  dl.beginPath();
  dl.moveTo(0, y);
  dl.lineTo(kW, y);
  dl.stroke(p, w);
}

void contactShadow(DrawList& dl, double cx, double y, double rx, double ry, double alpha) {
  dl.beginPath();
  dl.ellipse(cx + kShadowDx, y, rx, ry);
  dl.fill(pf::Paint::radial(cx + kShadowDx, y, rx,
                            {{0, shadowTint(alpha)}, {0.7, shadowTint(alpha * 0.6)}, {1, shadowTint(0)}}));
}

void slab(DrawList& dl, Rect front, double depth, pf::Color base, int seed) {
  // The upper face, a little wider at the back is not wanted: a flat lit strip reads best small.
  Rect top{front.x + 4, front.y - depth, front.w - 8, depth};
  dl.beginPath();
  dl.polygon({{top.x, top.y}, {top.right(), top.y}, {front.right(), front.y}, {front.x, front.y}});
  dl.fill(pf::Paint::linear(0, top.y, 0, front.y, {{0, mix(base, kWoodHi, 0.45f)}, {1, mix(base, kWoodHi, 0.75f)}}));
  inkLine(dl, kLineThin);
  woodPlank(dl, front, base, seed);
  outlineRect(dl, front, kLineThin);
}

void legs(DrawList& dl, double x0, double x1, double top, double bottom, double w, pf::Color base) {
  for (double x : {x0, x1 - w}) {
    dl.beginPath();
    dl.moveTo(x, top);
    dl.lineTo(x + w, top);
    dl.lineTo(x + w * 0.8, bottom);
    dl.lineTo(x + w * 0.2, bottom);
    dl.closePath();
    dl.fill(pf::Paint::linear(x, 0, x + w, 0, {{0, mix(base, kWoodHi, 0.4f)}, {1, mix(base, kWoodDeep, 0.5f)}}));
    inkLine(dl, kLineThin);
    // A turned ring near the top.
    dl.beginPath();
    dl.ellipse(x + w / 2, top + (bottom - top) * 0.22, w * 0.62, 3);
    dl.fill(mix(base, kWoodHi, 0.3f));
    inkLine(dl, 1.2);
  }
}

void body(DrawList& dl, Rect r, pf::Color base, int seed, bool vertical) {
  dropShadow(dl, r, 2, 0.35, 8);
  woodPlank(dl, r, base, seed, vertical);
  outlineRect(dl, r, kLine);
}

void frontPanel(DrawList& dl, Rect r, int seed) {
  woodPlank(dl, r, mix(kWood, kWoodHi, 0.15f), seed);
  dl.beginPath();
  dl.moveTo(r.x + 2, r.bottom() - 2);
  dl.lineTo(r.right() - 2, r.bottom() - 2);
  dl.lineTo(r.right() - 2, r.y + 2);
  dl.stroke(withAlpha(kWoodDeep, 0.6), kLineThin);
  outlineRect(dl, r, kLineThin);
  // A moulded field inside, no pull: it is a fixed panel, nothing to open.
  double m = std::min(8.0, std::min(r.w, r.h) * 0.2);
  if (m >= 4) {
    dl.beginPath();
    dl.rect(r.x + m, r.y + m, r.w - 2 * m, r.h - 2 * m);
    dl.stroke(withAlpha(kWoodDeep, 0.45), 1.2);
  }
}

void wallShelf(DrawList& dl, double x0, double x1, double y) {
  double w = x1 - x0;
  for (double bx : {x0 + w * 0.15, x1 - w * 0.15 - 10}) {
    dl.beginPath();
    dl.moveTo(bx, y + 12);
    dl.lineTo(bx + 10, y + 12);
    dl.lineTo(bx + 10, y + 46);
    dl.curveTo(bx + 6, y + 34, bx + 2, y + 24, bx, y + 12);
    dl.fill(pf::Paint::linear(bx, 0, bx + 10, 0, {{0, kWood}, {1, kWoodLo}}));
    inkLine(dl, kLineThin);
  }
  dropShadow(dl, {x0, y, w, 12}, 2, 0.4, 10);
  slab(dl, {x0, y, w, 12}, 6, kWood, int(x0));
}

void giltFrame(DrawList& dl, Rect in, double w) {
  Rect out{in.x - w, in.y - w, in.w + 2 * w, in.h + 2 * w};
  dropShadow(dl, out, 3, 0.5, 12);
  dl.beginPath();
  dl.rect(out.x, out.y, out.w, out.h);
  dl.rect(in.x, in.y, in.w, in.h);
  dl.fill(
      pf::Paint::linear(out.x, out.y, out.x + out.w * 0.3, out.bottom(), {{0, kGoldHi}, {0.45, kGold}, {1, kGoldLo}}),
      true);
  inkLine(dl, kLine);
  // Mitred corners and an inner bead.
  dl.beginPath();
  dl.moveTo(out.x, out.y);
  dl.lineTo(in.x, in.y);
  dl.moveTo(out.right(), out.y);
  dl.lineTo(in.right(), in.y);
  dl.moveTo(out.x, out.bottom());
  dl.lineTo(in.x, in.bottom());
  dl.moveTo(out.right(), out.bottom());
  dl.lineTo(in.right(), in.bottom());
  dl.stroke(withAlpha(kGoldLo, 0.9), 1.5);
  dl.beginPath();
  dl.rect(out.x + w * 0.4, out.y + w * 0.4, out.w - w * 0.8, out.h - w * 0.8);
  dl.stroke(withAlpha(kGoldHi, 0.8), kLineThin);
}

void recess(DrawList& dl, Rect r, pf::Color rim) {
  dl.fillRect(
      r.x, r.y, r.w, r.h,
      pf::Paint::linear(r.x, r.y, r.x, r.bottom(), {{0, mix(kShadow, rim, 0.15f)}, {1, mix(kShadow, rim, 0.45f)}}));
  // The rim casts its shadow into the recess from the top and the left.
  double s = std::min(r.w, r.h) * 0.12;
  dl.beginPath();
  dl.polygon({{r.x, r.y}, {r.right(), r.y}, {r.right() - s, r.y + s}, {r.x + s, r.y + s}});
  dl.fill(shadowTint(0.55));
  dl.beginPath();
  dl.polygon({{r.x, r.y}, {r.x + s, r.y + s}, {r.x + s, r.bottom()}, {r.x, r.bottom()}});
  dl.fill(shadowTint(0.4));
  outlineRect(dl, r, kLine);
}

void cords(DrawList& dl, Rect r, double top) {
  dl.beginPath();
  dl.moveTo(r.x + r.w * 0.2, r.y);
  dl.lineTo(r.x + r.w / 2, top);
  dl.lineTo(r.right() - r.w * 0.2, r.y);
  dl.stroke(withAlpha(kGoldLo, 0.8), 1.5);
}

void gemPaintingFrame(DrawList& dl, Rect prop, double cordTop) {
  double s = prop.w / world::kPropW;
  Rect c{prop.x + kGemCanvas.x * s, prop.y + kGemCanvas.y * s, kGemCanvas.w * s, kGemCanvas.h * s};
  // framedCanvas leaves a tenth of the frame's shorter side all round: the frame whose canvas is c.
  double b = std::min(c.w, c.h) / 8;
  Rect r{c.x - b, c.y - b, c.w + 2 * b, c.h + 2 * b};
  cords(dl, r, cordTop);
  framedCanvas(dl, r, [&](Rect in) {
    // Behind the canvas: the dark hollow the painting hides, its shadow falling from the frame.
    dl.fillRect(in.x, in.y, in.w, in.h,
                pf::Paint::linear(0, in.y, 0, in.bottom(), {{0, pf::rgb(0x120c07)}, {1, pf::rgb(0x2a1c12)}}));
    dl.fillRect(in.x, in.y, in.w, in.h * 0.12,
                pf::Paint::linear(0, in.y, 0, in.y + in.h * 0.12, {{0, shadowTint(0.8)}, {1, shadowTint(0)}}));
  });
}

void sconce(DrawList& dl, double x, double y) {
  lampGlow(dl, x, y - 16, 90, 0.35);
  brassPlate(dl, {x - 8, y - 4, 16, 28}, 6);
  dl.beginPath();
  dl.moveTo(x, y + 6);
  dl.curveTo(x + 16, y + 6, x + 18, y - 6, x + 18, y - 12);
  dl.stroke(kGoldLo, kLine);
  dl.beginPath();
  dl.polygon({{x + 8, y - 40}, {x + 28, y - 40}, {x + 34, y - 14}, {x + 2, y - 14}});
  dl.fill(pf::Paint::linear(0, y - 40, 0, y - 14,
                            {{0, mix(pf::rgb(0x8a4a22), kLamp, 0.4f)}, {1, mix(pf::rgb(0x8a4a22), kLamp, 0.8f)}}));
  inkLine(dl, kLineThin);
}

// ---- Close-ups ------------------------------------------------------------------------------

void nearWall(DrawList& dl, double railY, double bottom) {
  dl.save();
  // Seen near, the wallpaper's pattern is twice as big.
  dl.scale(2, 2);
  wallpaper(dl, {0, 0, kW / 2, railY / 2});
  dl.restore();
  dl.fillRect(0, railY, kW, bottom - railY, kWoodLo);
  for (int i = 0; i < 3; ++i)
    woodPanel(dl, {i * 320.0 + 18, railY + 30, 284, std::max(10.0, bottom - railY - 40)}, 60 + i);
  dl.fillRect(0, railY - 10, kW, 24,
              pf::Paint::linear(0, railY - 10, 0, railY + 14, {{0, kWoodHi}, {0.5, kWood}, {1, kWoodDeep}}));
  dl.beginPath();
  dl.moveTo(0, railY - 10);
  dl.lineTo(kW, railY - 10);
  dl.moveTo(0, railY + 14);
  dl.lineTo(kW, railY + 14);
  inkLine(dl, kLineThin);
}

void nearTop(DrawList& dl, double y, pf::Color base, int seed) {
  // The top recedes: lit and wide at the back edge, the front band at the canvas bottom.
  dl.fillRect(
      0, y, kW, kH - y,
      pf::Paint::linear(0, y, 0, kH, {{0, mix(base, kWoodHi, 0.55f)}, {0.6, mix(base, kWoodHi, 0.2f)}, {1, base}}));
  dl.save();
  dl.beginPath();
  dl.rect(0, y, kW, kH - y);
  dl.clip();
  for (int i = 0; i < 9; ++i) {
    double yy = y + (kH - y) * (i + 0.5) / 9;
    double wave = 3 + 5 * hash01(seed, i);
    dl.beginPath();
    dl.moveTo(0, yy);
    dl.curveTo(320, yy + wave, 640, yy - wave, kW, yy + wave * 0.4);
    dl.stroke(withAlpha(kWoodDeep, 0.2 + 0.1 * hash01(seed, i + 20)), 1.5 + hash01(seed, i + 40) * 2);
  }
  dl.restore();
  // The back edge meeting the wall: a dark line and the wall's shadow on the top.
  dl.fillRect(0, y, kW, 10, pf::Paint::linear(0, y, 0, y + 10, {{0, shadowTint(0.5)}, {1, shadowTint(0)}}));
  lineAcross(dl, y, kInk, kLine);
}

void nearFloor(DrawList& dl, double y) {
  dl.fillRect(0, y - 40, kW, 40, pf::Paint::linear(0, y - 40, 0, y, {{0, kWood}, {1, kWoodDeep}}));
  lineAcross(dl, y - 40, kInk, kLineThin);
  dl.fillRect(0, y, kW, kH - y, pf::Paint::linear(0, y, 0, kH, {{0, mix(kFloor, kWood, 0.3f)}, {1, kFloor}}));
  // Boards in perspective, converging on the middle of the far wall.
  for (int i = -7; i <= 7; ++i) {
    dl.beginPath();
    dl.moveTo(kW / 2 + i * 70, y);
    dl.lineTo(kW / 2 + i * 170, kH);
    dl.stroke(shadowTint(0.6), 2);
  }
  for (double yy : {y + (kH - y) * 0.3, y + (kH - y) * 0.7}) {
    lineAcross(dl, yy, shadowTint(0.35), 1.5);
  }
  lineAcross(dl, y, kInk, kLine);
}

void nearWood(DrawList& dl, Rect r, pf::Color base, int seed) {
  woodPlank(dl, r, base, seed, true);
  outlineRect(dl, r, kLineBold);
}

void nearLight(DrawList& dl, double cx, double cy) {
  lampGlow(dl, cx, cy, 520, 0.28);
  vignette(dl, {0, 0, kW, kH}, 0.75);
}

}  // namespace art::room
