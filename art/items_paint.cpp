// Shading, outlines and shadows shared by every item picture.
#include "art/items_paint.h"

#include <algorithm>
#include <cmath>

namespace art::itemart {

// Shades come from mixing a colour towards cream or ink, and the gradient builders turn those
// shades into paints. inked and tube draw on whatever path the caller has just built, while seg,
// shape, glint and the soft ellipses begin their own, so a pending path must be painted before
// calling them.
Color lit(Color c, double t) {
  return pf::mix(c, kCream, static_cast<float>(t));
}
Color dim(Color c, double t) {
  return pf::mix(c, kInk, static_cast<float>(t));
}
// Replaces the alpha rather than multiplying it, so fading an already translucent colour can make
// it more opaque.
Color fade(Color c, double alpha) {
  c.a = static_cast<float>(alpha);
  return c;
}

Paint volume(Color c, double x0, double y0, double x1, double y1) {
  return Paint::linear(x0, y0, x1, y1, {{0, lit(c, 0.45)}, {0.45, c}, {1, dim(c, 0.35)}});
}

Paint orb(Color c, double cx, double cy, double r) {
  // The outer circle is 1.1 r, so the rim of a body of radius r stops just short of the darkest
  // stop.
  return Paint::radial2(cx - r * 0.4, cy - r * 0.45, 0, cx, cy, r * 1.1,
                        {{0, lit(c, 0.6)}, {0.35, lit(c, 0.15)}, {0.75, c}, {1, dim(c, 0.35)}});
}

Paint rod(Color c, double x0, double y0, double x1, double y1) {
  return Paint::linear(x0, y0, x1, y1, {{0, dim(c, 0.15)}, {0.25, lit(c, 0.45)}, {0.55, c}, {1, dim(c, 0.4)}});
}

void inked(DrawList& dl, const Paint& p, double w) {
  // Fill first: the inner half of the outline would otherwise be covered.
  dl.fill(p);
  inkLine(dl, w);
}

void tube(DrawList& dl, const Paint& p, double w) {
  inkLine(dl, w);
  // For w = 7 the colour is 7 - 5.04 = 1.96 wide, leaving 2.52 of ink on each side; below about
  // 6.04 the floor of 1 keeps a thread of colour visible.
  dl.stroke(p, std::max(1.0, w - kOut * 1.2));
}

void seg(DrawList& dl, double x0, double y0, double x1, double y1, Color c, double w) {
  dl.beginPath();
  dl.moveTo(x0, y0);
  dl.lineTo(x1, y1);
  dl.stroke(c, w);
}

void shape(DrawList& dl, const std::vector<Point>& pts) {
  dl.beginPath();
  dl.polygon(pts);
}

// A soft ellipse of radii (rx, ry) about (cx, cy): a circle of radius rx squashed to the ellipse, filled
// with radial stops that fade out towards its edge.
static void softEllipse(DrawList& dl, double cx, double cy, double rx, double ry, std::vector<pf::GradientStop> stops) {
  dl.save();
  dl.translate(cx, cy);
  // Needs a non-zero rx; radii 30 and 5 squash y to a sixth, gradient included.
  dl.scale(1, ry / rx);
  dl.beginPath();
  dl.circle(0, 0, rx);
  dl.fill(Paint::radial(0, 0, rx, std::move(stops)));
  dl.restore();
}

void groundShadow(DrawList& dl, double cx, double cy, double rx, double ry) {
  softEllipse(dl, cx, cy, rx, ry, {{0, fade(kInk, 0.42)}, {0.6, fade(kInk, 0.22)}, {1, fade(kInk, 0)}});
}

void gloss(DrawList& dl, double cx, double cy, double rx, double ry, double alpha) {
  softEllipse(dl, cx, cy, rx, ry, {{0, fade(kCream, alpha)}, {1, fade(kCream, 0)}});
}

void glint(DrawList& dl, double cx, double cy, double r) {
  // Controls this close to the centre bow the sides inwards, leaving four thin points.
  double w = r * 0.22;
  dl.beginPath();
  dl.moveTo(cx, cy - r);
  dl.curveTo(cx + w * 0.3, cy - w, cx + w, cy - w * 0.3, cx + r, cy);
  dl.curveTo(cx + w, cy + w * 0.3, cx + w * 0.3, cy + w, cx, cy + r);
  dl.curveTo(cx - w * 0.3, cy + w, cx - w, cy + w * 0.3, cx - r, cy);
  dl.curveTo(cx - w, cy - w * 0.3, cx - w * 0.3, cy - w, cx, cy - r);
  dl.closePath();
  dl.fill(fade(pf::rgb(0xffffff), 0.95));
}

}  // namespace art::itemart
