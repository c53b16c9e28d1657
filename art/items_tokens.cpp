// Item pictures of the flat things that fill sockets: the four shape tokens, the four coins, the four gems.
#include <cmath>
#include <vector>

#include "art/items_paint.h"

namespace art::itemart {

namespace {

std::vector<Point> starPoints(double cx, double cy, double rOut, double rIn, int n) {
  std::vector<Point> pts;
  for (int i = 0; i < 2 * n; ++i) {
    double a = -kPi / 2 + i * kPi / n, r = (i % 2) ? rIn : rOut;
    pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  return pts;
}

// The outline of shape token `kind` around (0, dy), scaled by `s`.
void tokenPath(DrawList& dl, int kind, double dy, double s) {
  dl.beginPath();
  switch (kind) {
    case 0:
      dl.circle(0, dy, 36 * s);
      break;
    case 1:
      dl.polygon({{0, dy - 42 * s}, {40 * s, dy + 28 * s}, {-40 * s, dy + 28 * s}});
      break;
    case 2:
      dl.roundRect(-33 * s, dy - 33 * s, 66 * s, 66 * s, 6 * s);
      break;
    default:
      dl.polygon(starPoints(0, dy + 3 * s, 43 * s, 18 * s, 5));
      break;
  }
}

}  // namespace

void paintShapeToken(DrawList& dl, const Look& k) {
  const double lift = -3;  // the face sits up, the edge shows below it
  groundShadow(dl, 2, 38, 34, 5);
  tokenPath(dl, k.variant, lift + 5, 1);
  inked(dl, dim(k.main, 0.45));
  tokenPath(dl, k.variant, lift, 1);
  inked(dl, volume(k.main, -36, lift - 40, 36, lift + 36));
  // A bevel just inside the rim.
  tokenPath(dl, k.variant, lift + (k.variant == 1 ? 3 : k.variant == 3 ? 1 : 0), 0.68);
  dl.stroke(fade(kCream, 0.55), kFine);
  glint(dl, -12, lift - 14, 6);
}

void paintCoin(DrawList& dl, const Look& k) {
  const double r = 36;
  groundShadow(dl, 3, 39, 32, 5);
  // Edge, face, rim.
  dl.beginPath();
  dl.circle(2.5, 3.5, r);
  inked(dl, dim(k.main, 0.45));
  Paint face = orb(k.main, 0, 0, r);
  dl.beginPath();
  dl.circle(0, 0, r);
  inked(dl, face);
  dl.beginPath();
  dl.circle(0, 0, r - 7);
  dl.stroke(dim(k.main, 0.3), kFine);
  dl.beginPath();
  dl.arc(0, 0, r - 5, kPi * 0.95, kPi * 1.55);
  dl.stroke(fade(kCream, 0.7), 1.8);
  // Ring of dots inside the rim.
  for (int i = 0; i < 16; ++i) {
    double a = i * kPi / 8;
    dl.fillEllipse(std::cos(a) * (r - 3.5), std::sin(a) * (r - 3.5), 1.1, 1.1, dim(k.main, 0.35));
  }
  // The emblem, struck in relief: a shaded copy under a lighter one.
  Color deep = dim(k.main, 0.5), raised = dim(k.main, 0.12);
  auto emblem = [&](double dx, double dy) {
    dl.beginPath();
    switch (k.variant) {
      case 0: {  // sun
        dl.circle(dx, dy, 9);
        for (int i = 0; i < 8; ++i) {
          double a = i * kPi / 4;
          double c = std::cos(a), s = std::sin(a), cn = std::cos(a + 0.28), sn = std::sin(a + 0.28),
                 cp = std::cos(a - 0.28), sp = std::sin(a - 0.28);
          dl.moveTo(dx + cp * 11, dy + sp * 11);
          dl.lineTo(dx + c * 21, dy + s * 21);
          dl.lineTo(dx + cn * 11, dy + sn * 11);
          dl.closePath();
        }
        break;
      }
      case 1:  // crescent moon: outer arc one way, inner arc back
        dl.arc(dx, dy, 17, kPi * 0.35, kPi * 1.65);
        dl.arc(dx + 8, dy - 3, 14, kPi * 1.45, kPi * 0.62, true);
        dl.closePath();
        break;
      case 2:  // crown
        dl.polygon({{dx - 16, dy + 10},
                    {dx - 18, dy - 12},
                    {dx - 8, dy - 2},
                    {dx, dy - 16},
                    {dx + 8, dy - 2},
                    {dx + 18, dy - 12},
                    {dx + 16, dy + 10}});
        break;
      default:  // four marks around the square hole
        for (int i = 0; i < 4; ++i) {
          double a = i * kPi / 2 + kPi / 4;
          dl.circle(dx + std::cos(a) * 18, dy + std::sin(a) * 18, 3.5);
        }
        break;
    }
  };
  emblem(1.2, 1.4);
  dl.fill(deep);
  emblem(0, 0);
  dl.fill(raised);
  dl.stroke(dim(k.main, 0.55), 1.4);
  if (k.variant == 3) {
    // A square hole through the middle, showing whatever lies under the coin.
    dl.beginPath();
    dl.rect(-9, -9, 18, 18);
    dl.fill(pf::rgb(0x1a0e07, 0.82f));
    inkLine(dl, kFine);
    seg(dl, -9, 9, 9, 9, lit(k.main, 0.4), 1.6);
    seg(dl, 9, -9, 9, 9, lit(k.main, 0.4), 1.6);
  }
  gloss(dl, -14, -16, 10, 6, 0.45);
}

void paintGem(DrawList& dl, const Look& k) {
  Color c = k.main;
  Color light = lit(c, 0.55), dark = dim(c, 0.4);
  groundShadow(dl, 2, 40, 30, 5);
  auto facet = [&](std::vector<Point> pts, Color f) {
    shape(dl, pts);
    dl.fill(f);
  };
  switch (k.variant) {
    case 0: {  // round brilliant seen from the side: crown over a deep pavilion
      std::vector<Point> out = {{-16, -30}, {16, -30}, {40, -12}, {0, 36}, {-40, -12}};
      shape(dl, out);
      dl.fill(c);
      facet({{-16, -30}, {16, -30}, {10, -12}, {-10, -12}}, light);
      facet({{-16, -30}, {-10, -12}, {-40, -12}}, lit(c, 0.25));
      facet({{16, -30}, {40, -12}, {10, -12}}, dim(c, 0.15));
      facet({{-40, -12}, {-10, -12}, {0, 36}}, lit(c, 0.15));
      facet({{10, -12}, {40, -12}, {0, 36}}, dark);
      facet({{-10, -12}, {10, -12}, {0, 36}}, dim(c, 0.1));
      shape(dl, out);
      inkLine(dl, kOut);
      dl.beginPath();
      dl.moveTo(-40, -12);
      dl.lineTo(40, -12);
      dl.moveTo(-16, -30);
      dl.lineTo(-10, -12);
      dl.lineTo(0, 36);
      dl.lineTo(10, -12);
      dl.lineTo(16, -30);
      dl.stroke(dim(c, 0.55), 1.4);
      glint(dl, -14, -22, 8);
      break;
    }
    case 1: {  // heart cut, seen from above
      auto heart = [&](double s) {
        dl.beginPath();
        dl.moveTo(0, 36 * s - 2);
        dl.curveTo(-24 * s, 16 * s, -42 * s, 2 * s, -40 * s, -16 * s);
        dl.curveTo(-38 * s, -34 * s, -12 * s, -38 * s, 0, -20 * s);
        dl.curveTo(12 * s, -38 * s, 38 * s, -34 * s, 40 * s, -16 * s);
        dl.curveTo(42 * s, 2 * s, 24 * s, 16 * s, 0, 36 * s - 2);
        dl.closePath();
      };
      heart(1);
      inked(dl, orb(c, -8, -6, 40));
      heart(0.5);
      dl.fill(fade(light, 0.7));
      dl.stroke(dim(c, 0.45), 1.4);
      // Facet lines from the table out to the rim.
      dl.beginPath();
      for (Point p : {Point{-38, -18}, Point{-20, -32}, Point{0, -20}, Point{20, -32}, Point{38, -18}, Point{22, 14},
                      Point{-22, 14}, Point{0, 34}}) {
        dl.moveTo(p.x * 0.5, p.y * 0.5 - 1);
        dl.lineTo(p.x, p.y);
      }
      dl.stroke(dim(c, 0.45), 1.2);
      glint(dl, -18, -16, 8);
      break;
    }
    case 2: {  // pear cut, seen from above: a drop with its point up, facets fanning from its table
      auto pear = [&](double k, double dy) {
        dl.beginPath();
        dl.moveTo(0, -42 * k + dy);
        dl.curveTo(14 * k, -26 * k + dy, 34 * k, -6 * k + dy, 34 * k, 12 * k + dy);
        dl.curveTo(34 * k, 30 * k + dy, 18 * k, 40 * k + dy, 0, 40 * k + dy);
        dl.curveTo(-18 * k, 40 * k + dy, -34 * k, 30 * k + dy, -34 * k, 12 * k + dy);
        dl.curveTo(-34 * k, -6 * k + dy, -14 * k, -26 * k + dy, 0, -42 * k + dy);
        dl.closePath();
      };
      pear(1, 0);
      inked(dl, orb(c, -10, 4, 44));
      // Facets: the lit upper left, the shaded lower right, lines from the table out to the rim.
      facet({{0, -42}, {-12, -12}, {-30, -2}}, fade(light, 0.6));
      facet({{-30, -2}, {-12, -12}, {-14, 22}, {-32, 22}}, fade(light, 0.35));
      facet({{30, 0}, {14, 22}, {0, 40}, {30, 26}}, fade(dark, 0.6));
      facet({{0, 40}, {14, 22}, {-14, 22}}, fade(dark, 0.35));
      pear(0.48, 9);
      dl.fill(fade(light, 0.55));
      dl.stroke(dim(c, 0.5), 1.4);
      dl.beginPath();
      for (Point p : {Point{0, -42}, Point{-30, -2}, Point{30, -2}, Point{-32, 22}, Point{32, 22}, Point{0, 40}}) {
        dl.moveTo(p.x * 0.48, p.y * 0.48 + 9);
        dl.lineTo(p.x, p.y);
      }
      dl.stroke(dim(c, 0.5), 1.2);
      pear(1, 0);
      inkLine(dl, kOut);
      glint(dl, -12, -8, 8);
      break;
    }
    default: {  // a crystal point: a long hexagonal prism, tilted
      dl.save();
      dl.rotate(0.3);
      std::vector<Point> out = {{0, -44}, {15, -26}, {15, 34}, {0, 40}, {-15, 34}, {-15, -26}};
      shape(dl, out);
      dl.fill(c);
      facet({{0, -44}, {-15, -26}, {-5, -22}}, light);
      facet({{0, -44}, {-5, -22}, {5, -22}}, lit(c, 0.3));
      facet({{0, -44}, {5, -22}, {15, -26}}, dim(c, 0.1));
      facet({{-15, -26}, {-5, -22}, {-5, 37}, {-15, 34}}, lit(c, 0.3));
      facet({{-5, -22}, {5, -22}, {5, 37}, {-5, 37}}, c);
      facet({{5, -22}, {15, -26}, {15, 34}, {5, 37}}, dark);
      shape(dl, out);
      inkLine(dl, kOut);
      dl.beginPath();
      dl.moveTo(-15, -26);
      dl.lineTo(-5, -22);
      dl.lineTo(5, -22);
      dl.lineTo(15, -26);
      dl.moveTo(-5, -22);
      dl.lineTo(-5, 37);
      dl.moveTo(5, -22);
      dl.lineTo(5, 37);
      dl.moveTo(-5, -22);
      dl.lineTo(0, -44);
      dl.lineTo(5, -22);
      dl.stroke(dim(c, 0.5), 1.3);
      glint(dl, -9, -12, 8);
      dl.restore();
      break;
    }
  }
}

}  // namespace art::itemart
