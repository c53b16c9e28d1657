// Item pictures of tools: hammer, the two magnets, shovel, ladder, crowbar, key, knife and stick.
#include <cmath>

#include "art/items_paint.h"

namespace art::itemart {

namespace {

// A straight tool is drawn lying along the x axis and turned to rise to the right.
void tilt(DrawList& dl, double rad, double s = 1) {
  dl.rotate(rad);
  if (s != 1) dl.scale(s, s);
}

}  // namespace

void paintHammer(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 40, 30, 5);
  dl.save();
  dl.translate(2, 4);
  tilt(dl, 0.5, 0.9);
  // Handle with a leather grip.
  dl.beginPath();
  dl.roundRect(-5.5, -24, 11, 70, 5);
  inked(dl, rod(k.trim, -5.5, 0, 5.5, 0));
  for (double y : {26.0, 32.0, 38.0}) seg(dl, -5, y, 5, y + 3, dim(k.trim, 0.45), 2);
  // The head: a round striking face on the left, a claw curving down on the right.
  dl.beginPath();
  dl.moveTo(8, -40);
  dl.curveTo(22, -40, 32, -32, 36, -18);
  dl.lineTo(29, -17);
  dl.curveTo(25, -25, 18, -28, 8, -26);
  dl.closePath();
  inked(dl, rod(k.main, 0, -40, 0, -26));
  seg(dl, 33, -18, 30, -25, kInk, 1.6);
  dl.beginPath();
  dl.roundRect(-28, -42, 38, 18, 3);
  inked(dl, rod(k.main, 0, -42, 0, -24));
  dl.beginPath();
  dl.roundRect(-38, -46, 12, 26, 3);
  inked(dl, rod(lit(k.main, 0.1), 0, -46, 0, -20));
  dl.beginPath();
  dl.roundRect(-8, -43, 14, 20, 2);
  inked(dl, rod(dim(k.main, 0.15), 0, -43, 0, -23), kFine + 0.6);
  gloss(dl, -16, -38, 10, 2.2, 0.7);
  dl.restore();
}

void paintHorseshoeMagnet(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 42, 32, 5);
  const double cy = 4, ro = 37, ri = 15, top = -38;
  dl.beginPath();
  dl.moveTo(-ro, top);
  dl.lineTo(-ro, cy);
  dl.arc(0, cy, ro, kPi, 0, true);
  dl.lineTo(ro, top);
  dl.lineTo(ri, top);
  dl.lineTo(ri, cy);
  dl.arc(0, cy, ri, 0, kPi);
  dl.lineTo(-ri, top);
  dl.closePath();
  inked(dl, volume(k.main, -ro, top, ro, cy + ro));
  // Bare metal poles.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.rect(s > 0 ? ri : -ro, top, ro - ri, 13);
    inked(dl, volume(k.trim, -ro, top, ro, top + 13));
  }
  gloss(dl, -27, 0, 4, 16, 0.6);
}

void paintBarMagnet(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 34, 30, 5);
  dl.save();
  tilt(dl, -0.5, 0.98);
  // Its field, as a schoolbook draws it: arcs from pole to pole above and below the bar, so that the
  // outline alone (a hollow cut to its shape) is a magnet's and not a plain bar's.
  for (int side : {-1, 1}) {
    for (double reach : {24.0, 38.0}) {
      double x0 = 20 + reach * 0.35;
      dl.beginPath();
      dl.moveTo(-x0, side * 10);
      dl.curveTo(-x0 * 0.7, side * (10 + reach * 0.7), x0 * 0.7, side * (10 + reach * 0.7), x0, side * 10);
      dl.stroke(fade(kCream, 0.55), 2.6);
    }
  }
  // Two painted halves: a slim bar, lighter than the horseshoe.
  dl.beginPath();
  dl.roundRect(-40, -12, 40, 24, 3);
  dl.fill(rod(k.main, 0, -12, 0, 12));
  dl.beginPath();
  dl.roundRect(0, -12, 40, 24, 3);
  dl.fill(rod(k.trim, 0, -12, 0, 12));
  dl.beginPath();
  dl.roundRect(-40, -12, 80, 24, 3);
  inkLine(dl, kOut);
  seg(dl, 0, -12, 0, 12, kInk, kFine);
  // N and S struck into the ends.
  dl.beginPath();
  dl.moveTo(-28, 6);
  dl.lineTo(-28, -6);
  dl.lineTo(-20, 6);
  dl.lineTo(-20, -6);
  dl.stroke(kCream, 2.6);
  dl.beginPath();
  dl.moveTo(28, -5);
  dl.curveTo(26, -8, 20, -7, 20, -3);
  dl.curveTo(20, 1, 28, -1, 28, 3);
  dl.curveTo(28, 7, 22, 8, 20, 5);
  dl.stroke(kCream, 2.6);
  gloss(dl, -14, -6, 16, 2.5, 0.6);
  dl.restore();
}

void paintShovel(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 40, 30, 5);
  dl.save();
  tilt(dl, 0.6, 0.9);
  // D-grip and shaft.
  dl.beginPath();
  dl.moveTo(-4, -36);
  dl.lineTo(-11, -43);
  dl.lineTo(-11, -49);
  dl.lineTo(11, -49);
  dl.lineTo(11, -43);
  dl.lineTo(4, -36);
  tube(dl, k.trim, 7);
  dl.beginPath();
  dl.roundRect(-4.5, -38, 9, 56, 4);
  inked(dl, rod(k.trim, -4.5, 0, 4.5, 0));
  // Steel socket and the pointed blade.
  dl.beginPath();
  dl.moveTo(-6, 8);
  dl.lineTo(6, 8);
  dl.lineTo(8, 20);
  dl.lineTo(-8, 20);
  dl.closePath();
  inked(dl, rod(k.main, -8, 0, 8, 0), kFine + 0.6);
  dl.beginPath();
  dl.moveTo(-19, 18);
  dl.lineTo(19, 18);
  dl.lineTo(19, 36);
  dl.curveTo(19, 44, 8, 48, 0, 53);
  dl.curveTo(-8, 48, -19, 44, -19, 36);
  dl.closePath();
  inked(dl, volume(k.main, -19, 18, 19, 53));
  seg(dl, 0, 22, 0, 44, dim(k.main, 0.3), kFine);
  gloss(dl, -10, 28, 4, 9, 0.6);
  dl.restore();
}

void paintLadder(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 43, 30, 4);
  // Rungs first, the rails over their ends. The ladder narrows towards the top.
  for (int i = 0; i < 5; ++i) {
    double y = -34 + i * 17, half = 16 + i * 1.2;
    dl.beginPath();
    dl.moveTo(-half, y);
    dl.lineTo(half, y);
    tube(dl, rod(k.trim, 0, y - 4, 0, y + 4), 8.5);
  }
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.moveTo(s * 16, -44);
    dl.lineTo(s * 22, 40);
    tube(dl, rod(k.main, s * 16 - 5, 0, s * 16 + 5, 0), 11.5);
  }
}

void paintCrowbar(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 40, 32, 5);
  dl.save();
  tilt(dl, -0.62, 0.95);
  // One bar: a slightly bent chisel end, the straight shank, the hooked claw.
  dl.beginPath();
  dl.moveTo(-50, 7);
  dl.lineTo(-42, 1);
  dl.lineTo(28, 1);
  dl.curveTo(46, 1, 49, -20, 35, -23);
  dl.lineTo(29, -21);
  tube(dl, rod(k.main, 0, -5, 0, 6), 13);
  // Bare steel at both working ends.
  dl.beginPath();
  dl.moveTo(-50, 7);
  dl.lineTo(-43, 1.5);
  tube(dl, k.trim, 13);
  dl.beginPath();
  dl.moveTo(40, -17);
  dl.curveTo(38, -22, 35, -23, 29, -21);
  tube(dl, k.trim, 13);
  seg(dl, 33, -24, 31, -18, kInk, 1.8);
  gloss(dl, -4, -1.5, 22, 1.6, 0.7);
  dl.restore();
}

void paintKey(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 38, 34, 5);
  dl.save();
  tilt(dl, -0.62, 0.98);
  Paint brass = volume(k.main, -50, -16, 50, 16);
  // Ornamental knobs around the bow.
  for (int i = 0; i < 4; ++i) {
    double a = kPi / 4 + i * kPi / 2;
    dl.beginPath();
    dl.circle(-33 + std::cos(a) * 15, std::sin(a) * 15, 5.5);
    inked(dl, brass, kFine + 0.6);
  }
  dl.beginPath();
  dl.circle(-48.5, 0, 4);
  inked(dl, brass, kFine + 0.6);
  // The bow: a ring with a trefoil cut-out.
  dl.beginPath();
  dl.circle(-33, 0, 16);
  dl.circle(-33, 0, 8);
  dl.fill(brass, true);
  inkLine(dl, kOut);
  // Shaft, collars and the toothed bit.
  dl.beginPath();
  dl.roundRect(-18, -4.5, 64, 9, 3);
  inked(dl, rod(k.main, 0, -4.5, 0, 4.5));
  for (double x : {-17.0, -9.0}) {
    dl.beginPath();
    dl.roundRect(x, -8, 5, 16, 2);
    inked(dl, rod(k.main, 0, -8, 0, 8), kFine + 0.6);
  }
  shape(dl, {{28, 4}, {28, 19}, {33, 19}, {33, 13}, {37, 13}, {37, 21}, {43, 21}, {43, 15}, {46, 15}, {46, 4}});
  inked(dl, volume(k.main, 28, 4, 46, 21));
  gloss(dl, 8, -2, 16, 1.5, 0.8);
  glint(dl, -38, -10, 6);
  dl.restore();
}

void paintKnife(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 38, 34, 5);
  dl.save();
  tilt(dl, -0.62, 0.9);
  // Blade: straight spine, a curved edge rising to the point.
  dl.beginPath();
  dl.moveTo(-12, -8);
  dl.lineTo(38, -8);
  dl.curveTo(46, -8, 52, -6, 56, -4);
  dl.curveTo(44, 8, 22, 10, -12, 10);
  dl.closePath();
  inked(dl, rod(k.main, 0, -8, 0, 10));
  dl.beginPath();
  dl.moveTo(-10, 6);
  dl.curveTo(20, 6, 40, 4, 52, -3);
  dl.stroke(fade(pf::rgb(0xffffff), 0.75), 1.6);
  // Bolster and the riveted wooden handle.
  dl.beginPath();
  dl.roundRect(-16, -9, 6, 20, 2);
  inked(dl, rod(k.main, 0, -9, 0, 11), kFine + 0.6);
  dl.beginPath();
  dl.roundRect(-50, -7, 35, 16, 6);
  inked(dl, rod(k.trim, 0, -7, 0, 9));
  for (double x : {-41.0, -30.0, -21.0}) {
    dl.beginPath();
    dl.circle(x, 1, 2.4);
    inked(dl, pf::rgb(0xc4ccd6), 1.2);
  }
  dl.restore();
}

void paintStick(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 38, 34, 5);
  dl.save();
  tilt(dl, -0.55, 1);
  // A side twig with a leaf, then the stick over its root.
  dl.beginPath();
  dl.moveTo(8, -2);
  dl.curveTo(14, -10, 18, -14, 24, -17);
  tube(dl, k.main, 6);
  dl.beginPath();
  dl.moveTo(24, -17);
  dl.curveTo(28, -28, 40, -26, 42, -24);
  dl.curveTo(38, -16, 28, -14, 24, -17);
  dl.closePath();
  inked(dl, volume(pf::rgb(0x6fa83e), 24, -28, 42, -14), kFine + 0.6);
  dl.beginPath();
  dl.moveTo(-50, 3);
  dl.curveTo(-20, -2, 10, 3, 50, -2);
  tube(dl, rod(k.main, 0, -7, 0, 8), 14);
  // Bark, a knot, the cut ends.
  for (double x : {-32.0, -8.0, 24.0}) seg(dl, x, -1, x + 7, 0, dim(k.main, 0.4), 1.4);
  dl.beginPath();
  dl.ellipse(-18, 1.5, 3, 2);
  dl.stroke(dim(k.main, 0.45), 1.6);
  dl.beginPath();
  dl.ellipse(50, -2, 2.5, 4.2);
  inked(dl, k.trim, 1.6);
  dl.restore();
}

}  // namespace art::itemart
