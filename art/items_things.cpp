// Item pictures of vessels, stone and household things: pot, urn, paper, jade carving and shard, mug,
// biscuit and thread.
#include <cmath>
#include <vector>

#include "art/items_paint.h"

namespace art::itemart {

namespace {

// A vessel's body as a fresh closed path, the same on both sides: from the left of its mouth
// (-mouth.x, mouth.y) a curve through the mirrored controls down to its foot, across the foot, and
// back up the right side. All points are given for the right side.
void bellyPath(DrawList& dl, Point mouth, Point upper, Point lower, Point foot) {
  dl.beginPath();
  dl.moveTo(-mouth.x, mouth.y);
  dl.curveTo(-upper.x, upper.y, -lower.x, lower.y, -foot.x, foot.y);
  dl.lineTo(foot.x, foot.y);
  dl.curveTo(lower.x, lower.y, upper.x, upper.y, mouth.x, mouth.y);
  dl.closePath();
}

// A spool's wooden flange, its top face at `y`: the rim's edge, then the face.
void spoolFlange(DrawList& dl, Color wood, double y) {
  dl.beginPath();
  dl.moveTo(-28, y);
  dl.lineTo(-28, y + 6);
  dl.curveTo(-28, y + 16, 28, y + 16, 28, y + 6);
  dl.lineTo(28, y);
  dl.closePath();
  inked(dl, volume(dim(wood, 0.2), -28, y, 28, y + 14));
  dl.beginPath();
  dl.ellipse(0, y, 28, 7);
  inked(dl, volume(wood, -28, y - 7, 28, y + 7));
}

}  // namespace

void paintPot(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 40, 30, 5);
  // Round belly on a narrow foot.
  bellyPath(dl, {14, -24}, {42, -16}, {42, 26}, {18, 38});
  inked(dl, orb(k.main, -4, 4, 38));
  // A painted zigzag band round the belly.
  dl.save();
  bellyPath(dl, {14, -24}, {42, -16}, {42, 26}, {18, 38});
  dl.clip();
  seg(dl, -40, -2, 40, -2, dim(k.main, 0.4), 2.2);
  seg(dl, -40, 14, 40, 14, dim(k.main, 0.4), 2.2);
  dl.beginPath();
  dl.moveTo(-36, 10);
  for (int i = 1; i <= 12; ++i) dl.lineTo(-36 + i * 6, (i % 2) ? 2 : 10);
  dl.stroke(k.trim, 2.4);
  dl.restore();
  // Neck and rolled rim with the dark mouth.
  dl.beginPath();
  dl.roundRect(-20, -34, 40, 11, 5);
  inked(dl, volume(lit(k.main, 0.1), -20, -34, 20, -23));
  dl.beginPath();
  dl.ellipse(0, -32, 13, 2.6);
  dl.fill(dim(k.main, 0.7));
  gloss(dl, -18, -6, 5, 12, 0.45);
}

void paintUrn(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 42, 26, 4);
  Color gold = k.trim;
  // Handles behind the body.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.moveTo(s * 18, -12);
    dl.curveTo(s * 40, -16, s * 42, 6, s * 26, 12);
    tube(dl, gold, 7);
  }
  // Foot and body.
  shape(dl, {{-10, 32}, {10, 32}, {17, 41}, {-17, 41}});
  inked(dl, volume(gold, -17, 32, 17, 41));
  bellyPath(dl, {13, -14}, {38, -8}, {34, 26}, {11, 34});
  inked(dl, orb(k.main, -4, 6, 32));
  // Gold bands with a row of diamonds.
  dl.save();
  bellyPath(dl, {13, -14}, {38, -8}, {34, 26}, {11, 34});
  dl.clip();
  dl.fillRect(-40, 2, 80, 3, gold);
  dl.fillRect(-40, 15, 80, 3, gold);
  for (int i = -3; i <= 3; ++i) {
    double x = i * 8.5;
    shape(dl, {{x, 5.5}, {x + 3.2, 9.8}, {x, 14.5}, {x - 3.2, 9.8}});
    dl.fill(lit(gold, 0.2));
  }
  dl.fillRect(-40, 26, 80, 3, dim(gold, 0.15));
  dl.restore();
  // Lid: a rim, a dome and a finial.
  dl.beginPath();
  dl.moveTo(-14, -18);
  dl.curveTo(-14, -33, 14, -33, 14, -18);
  dl.closePath();
  inked(dl, orb(k.main, -4, -24, 14));
  dl.beginPath();
  dl.roundRect(-18, -19, 36, 6, 3);
  inked(dl, volume(gold, -18, -19, 18, -13), kFine + 0.6);
  dl.beginPath();
  dl.rect(-2.5, -36, 5, 6);
  dl.fill(dim(gold, 0.2));
  dl.beginPath();
  dl.circle(0, -39, 5);
  inked(dl, orb(gold, 0, -39, 5), kFine + 0.6);
  gloss(dl, -16, -2, 4, 9, 0.55);
}

void paintScroll(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 40, 34, 5);
  dl.save();
  dl.rotate(-0.12);
  Color paper = k.main;
  // The unrolled sheet between its two rolls.
  dl.beginPath();
  dl.rect(-30, -34, 60, 66);
  inked(dl, volume(paper, -30, -34, 30, 32));
  for (int i = 0; i < 4; ++i) seg(dl, -22, -20 + i * 14, 22 - (i % 2) * 10, -20 + i * 14, fade(kInk, 0.14), 1.6);
  // Three spots, joined by a dotted trail.
  const Point spots[3] = {{-14, -16}, {15, -4}, {-6, 17}};
  dl.beginPath();
  for (int i = 0; i < 2; ++i) {
    Point a = spots[i], b = spots[i + 1];
    for (int j = 1; j < 6; j += 2) {
      double t0 = j / 7.0, t1 = (j + 1) / 7.0;
      dl.moveTo(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0);
      dl.lineTo(a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1);
    }
  }
  dl.stroke(fade(kInk, 0.5), 1.6);
  for (Point p : spots) {
    dl.beginPath();
    dl.circle(p.x, p.y, 6);
    dl.stroke(k.trim, 2.8);
    dl.fillEllipse(p.x, p.y, 2.2, 2.2, k.trim);
  }
  // The rolls.
  for (double y : {-40.0, 30.0}) {
    dl.beginPath();
    dl.roundRect(-36, y, 72, 11, 5.5);
    inked(dl, rod(dim(paper, 0.12), 0, y, 0, y + 11));
    dl.beginPath();
    dl.ellipse(36 - 2.5, y + 5.5, 2.5, 5.5);
    dl.fill(dim(paper, 0.35));
  }
  dl.restore();
}

void paintJadeCarving(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 42, 34, 5);
  Color jade = k.main, groove = dim(jade, 0.5);
  // A squat idol cut from one block of jade: plinth, body, a broad head with coiled ears.
  dl.beginPath();
  dl.roundRect(-31, 31, 62, 10, 3);
  inked(dl, volume(dim(jade, 0.3), -31, 31, 31, 41));
  dl.beginPath();
  dl.moveTo(-18, 0);
  dl.lineTo(18, 0);
  dl.curveTo(22, 10, 24, 22, 24, 32);
  dl.lineTo(-24, 32);
  dl.curveTo(-24, 22, -22, 10, -18, 0);
  dl.closePath();
  inked(dl, volume(jade, -24, 0, 24, 32));
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.moveTo(s * 19, 6);
    dl.curveTo(s * 16, 18, s * 8, 22, s * 2, 20);
    dl.stroke(groove, 2.2);
    dl.beginPath();
    dl.circle(s * 29, -20, 8);
    inked(dl, volume(jade, -37, -28, 37, -12), kFine + 0.6);
    dl.beginPath();
    dl.arc(s * 29, -20, 4.5, 0, kPi * 1.6);
    dl.stroke(groove, 1.8);
  }
  dl.beginPath();
  dl.roundRect(-26, -44, 52, 46, 14);
  inked(dl, volume(jade, -26, -44, 26, 2));
  // The carved face under a patterned band.
  seg(dl, -22, -33, 22, -33, groove, 2.2);
  for (int i = -2; i <= 2; ++i) {
    dl.beginPath();
    dl.circle(i * 8, -38.5, 2);
    dl.stroke(groove, 1.6);
  }
  for (int s : {-1, 1}) {
    seg(dl, s * 4, -26, s * 17, -27, groove, 2.2);
    dl.beginPath();
    dl.ellipse(s * 10.5, -20, 6, 2.8);
    dl.fill(dim(jade, 0.55));
  }
  dl.beginPath();
  dl.moveTo(-2, -22);
  dl.lineTo(-4, -13);
  dl.lineTo(4, -13);
  dl.lineTo(2, -22);
  dl.stroke(groove, 2);
  dl.beginPath();
  dl.roundRect(-11, -8, 22, 5, 2.5);
  dl.fill(dim(jade, 0.55));
  // Light veins in the stone, and its polish.
  dl.beginPath();
  dl.moveTo(-20, 26);
  dl.curveTo(-10, 20, -4, 30, 10, 25);
  dl.stroke(fade(k.trim, 0.55), 1.4);
  gloss(dl, -14, -30, 8, 6, 0.55);
  gloss(dl, -12, 10, 4, 8, 0.35);
}

void paintJadeShard(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 36, 30, 5);
  Color jade = k.main;
  std::vector<Point> out = {{-32, -8}, {-12, -30}, {10, -26}, {30, -34}, {34, 2}, {18, 28}, {-10, 30}, {-30, 18}};
  shape(dl, out);
  inked(dl, volume(jade, -32, -34, 34, 30));
  // Broken faces along the fracture, lighter where they face the lamp.
  shape(dl, {{10, -26}, {30, -34}, {34, 2}, {20, -6}});
  dl.fill(fade(k.trim, 0.4));
  shape(dl, {{34, 2}, {18, 28}, {10, 8}, {20, -6}});
  dl.fill(fade(dim(jade, 0.6), 0.45));
  dl.beginPath();
  dl.moveTo(10, -26);
  dl.lineTo(20, -6);
  dl.lineTo(34, 2);
  dl.moveTo(20, -6);
  dl.lineTo(10, 8);
  dl.lineTo(18, 28);
  dl.stroke(dim(jade, 0.5), 1.6);
  // Part of a carved spiral, broken off at the edge.
  dl.beginPath();
  for (int i = 0; i <= 18; ++i) {
    double a = kPi * 0.9 + i * kPi / 6, r = 14 - i * 0.55;
    double x = -8 + std::cos(a) * r, y = 2 + std::sin(a) * r;
    if (i == 0)
      dl.moveTo(x, y);
    else
      dl.lineTo(x, y);
  }
  dl.stroke(dim(jade, 0.5), 2.2);
  gloss(dl, -16, -12, 8, 5, 0.5);
}

void paintMug(DrawList& dl, const Look& k) {
  groundShadow(dl, 4, 40, 34, 5);
  // Handle behind the cup.
  dl.beginPath();
  dl.moveTo(14, -18);
  dl.curveTo(42, -20, 42, 22, 14, 20);
  tube(dl, k.main, 11);
  // The cup: a glazed cylinder with a blue band.
  dl.save();
  dl.beginPath();
  dl.moveTo(-30, -30);
  dl.lineTo(-30, 30);
  dl.curveTo(-30, 40, 18, 40, 18, 30);
  dl.lineTo(18, -30);
  dl.closePath();
  dl.fill(Paint::linear(-30, 0, 18, 0,
                        {{0, dim(k.main, 0.12)}, {0.25, lit(k.main, 0.5)}, {0.6, k.main}, {1, dim(k.main, 0.35)}}));
  dl.clip();
  dl.fillRect(-32, -8, 52, 14,
              Paint::linear(-30, 0, 18, 0, {{0, dim(k.trim, 0.2)}, {0.3, lit(k.trim, 0.2)}, {1, dim(k.trim, 0.35)}}));
  dl.restore();
  dl.beginPath();
  dl.moveTo(-30, -30);
  dl.lineTo(-30, 30);
  dl.curveTo(-30, 40, 18, 40, 18, 30);
  dl.lineTo(18, -30);
  inkLine(dl, kOut);
  // The rim and the dark inside.
  dl.beginPath();
  dl.ellipse(-6, -30, 24, 6);
  inked(dl, lit(k.main, 0.3));
  dl.beginPath();
  dl.ellipse(-6, -29.5, 19.5, 4);
  dl.fill(Paint::linear(0, -33, 0, -26, {{0, pf::rgb(0x3b2414)}, {1, pf::rgb(0x6b4a32)}}));
}

void paintBiscuit(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 34, 36, 5);
  dl.save();
  dl.rotate(-0.14);
  // A scalloped edge all round: small bumps along each side of the rectangle.
  const double w = 38, h = 27;
  auto edge = [&](double dy) {
    dl.beginPath();
    const int nx = 8, ny = 6;
    dl.moveTo(-w, -h + dy);
    for (int i = 0; i < nx; ++i) {
      double x0 = -w + i * 2 * w / nx, x1 = x0 + 2 * w / nx;
      dl.curveTo(x0, -h - 5 + dy, x1, -h - 5 + dy, x1, -h + dy);
    }
    for (int i = 0; i < ny; ++i) {
      double y0 = -h + i * 2 * h / ny, y1 = y0 + 2 * h / ny;
      dl.curveTo(w + 5, y0 + dy, w + 5, y1 + dy, w, y1 + dy);
    }
    for (int i = 0; i < nx; ++i) {
      double x0 = w - i * 2 * w / nx, x1 = x0 - 2 * w / nx;
      dl.curveTo(x0, h + 5 + dy, x1, h + 5 + dy, x1, h + dy);
    }
    for (int i = 0; i < ny; ++i) {
      double y0 = h - i * 2 * h / ny, y1 = y0 - 2 * h / ny;
      dl.curveTo(-w - 5, y0 + dy, -w - 5, y1 + dy, -w, y1 + dy);
    }
    dl.closePath();
  };
  edge(4);
  inked(dl, dim(k.main, 0.35));
  edge(0);
  inked(dl, volume(k.main, -w, -h, w, h));
  // The baked border and the docking holes.
  dl.beginPath();
  dl.roundRect(-w + 7, -h + 7, 2 * w - 14, 2 * h - 14, 5);
  dl.stroke(dim(k.main, 0.25), kFine);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) {
      double x = -16 + c * 10.7, y = -6 + r * 12;
      dl.fillEllipse(x + 0.6, y + 0.8, 2.2, 2.2, lit(k.main, 0.4));
      dl.fillEllipse(x, y, 2.2, 2.2, dim(k.main, 0.5));
    }
  gloss(dl, -20, -14, 12, 5, 0.4);
  dl.restore();
}

void paintSpool(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 42, 30, 5);
  Color wood = k.trim;
  // A loose end of thread running off the spool.
  dl.beginPath();
  dl.moveTo(20, 8);
  dl.curveTo(36, 12, 44, 26, 32, 34);
  dl.curveTo(26, 38, 30, 42, 40, 42);
  inkLine(dl, 5);
  dl.stroke(k.main, 2.4);
  // Bottom flange, the wound thread, top flange.
  spoolFlange(dl, wood, 28);
  dl.save();
  dl.beginPath();
  dl.rect(-21, -28, 42, 56);
  dl.fill(Paint::linear(-21, 0, 21, 0,
                        {{0, dim(k.main, 0.2)}, {0.3, lit(k.main, 0.35)}, {0.6, k.main}, {1, dim(k.main, 0.4)}}));
  dl.clip();
  for (int i = 0; i < 12; ++i) {
    double y = -30 + i * 5.5;
    seg(dl, -22, y, 22, y + 3, dim(k.main, 0.35), 1.2);
  }
  dl.restore();
  dl.beginPath();
  dl.rect(-21, -28, 42, 56);
  inkLine(dl, kOut);
  spoolFlange(dl, wood, -34);
  dl.beginPath();
  dl.ellipse(0, -34, 5, 1.8);
  dl.fill(dim(wood, 0.7));
}

}  // namespace art::itemart
