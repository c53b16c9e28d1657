// The kit's surfaces and light: shadows, lamp glow, vignette, wood, wallpaper, brass and cards.
#include <cmath>

#include "art/kit.h"

namespace art {
namespace {

// A small deterministic hash, so grain and streaks look random but never change between frames.
double noise(int seed, int i) {
  // Unsigned arithmetic wraps on overflow, where signed would be undefined, so large or negative
  // seeds still give a fixed result.
  unsigned h = static_cast<unsigned>(seed) * 374761393u + static_cast<unsigned>(i) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps just the low 16 bits, which is why the high bits were folded down first. Both 0 and 1
  // can be returned.
  return (h & 0xffff) / 65535.0;
}

}  // namespace

// Strokes the current path, so it has to be called before the next beginPath. Callers fill first
// and ink afterwards, so the fill does not cover the inner half of the line.
__attribute__((noinline)) void inkLine(DrawList& dl, double width) {
  dl.stroke(kInk, width);
}

__attribute__((noinline)) pf::Paint goldLinear(double x0, double y0, double x1, double y1) {
  return pf::Paint::linear(x0, y0, x1, y1, {{0, kGoldHi}, {1, kGoldLo}});
}
__attribute__((noinline)) pf::Paint goldRadial(double cx, double cy, double r) {
  return pf::Paint::radial(cx, cy, r, {{0, kGoldHi}, {1, kGoldLo}});
}
__attribute__((noinline)) pf::Paint brassLinear(double x0, double y0, double x1, double y1) {
  return pf::Paint::linear(x0, y0, x1, y1, {{0, kGoldHi}, {0.5, kGold}, {1, kGoldLo}});
}
__attribute__((noinline)) pf::Paint brassRadial(double cx, double cy, double r) {
  return pf::Paint::radial(cx, cy, r, {{0, kGoldHi}, {0.5, kGold}, {1, kGoldLo}});
}

void dropShadow(DrawList& dl, Rect r, double radius, double alpha, double spread) {
  const int layers = 4;
  for (int i = 0; i < layers; ++i) {
    // A spread of 6 gives outlines grown by 6, 4.5, 3 and 1.5 in all, half on each side. Their
    // overlap is darkest in the middle and thins toward the edge, which makes the softness without
    // a blur.
    double g = spread * (1 - double(i) / layers);
    dl.beginPath();
    dl.roundRect(r.x + kShadowDx - g / 2, r.y + kShadowDy - g / 2, r.w + g, r.h + g, radius + g / 2);
    // Each layer gets 0.4 of `alpha`, and they build up where they overlap: at 0.5 each is 0.2,
    // and four together cover 1 - 0.8^4, about 0.59.
    dl.fill(shadowTint(alpha / layers * 1.6));
  }
}

void lampGlow(DrawList& dl, double cx, double cy, double radius, double strength, pf::Color c) {
  // Lets callers scale the strength down to zero for an unlit lamp without adding an empty shape.
  if (strength <= 0) return;
  dl.beginPath();
  dl.circle(cx, cy, radius);
  // The last stop is the same colour at zero alpha, so the glow fades out with no visible ring at
  // the circle's edge.
  dl.fill(pf::Paint::radial(
      cx, cy, radius, {{0, withAlpha(c, strength)}, {0.35, withAlpha(c, strength * 0.45)}, {1, withAlpha(c, 0)}}));
}

void vignette(DrawList& dl, Rect r, double strength) {
  double cx = r.x + r.w * 0.45, cy = r.y + r.h * 0.4;
  // The centre lies up and left of the middle, so the lower right corner is darkest. In a box of
  // 100 by 100 the radius is about 88: the shade begins 48 from the centre, and that corner, 81
  // away, is near full strength.
  double rad = std::hypot(r.w, r.h) * 0.62;
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, r.h);
  dl.fill(pf::Paint::radial(cx, cy, rad, {{0, shadowTint(0)}, {0.55, shadowTint(0)}, {1, shadowTint(strength)}}));
}

void dimmer(DrawList& dl, Rect r, double alpha) {
  dl.fillRect(r.x, r.y, r.w, r.h, shadowTint(alpha));
}

// Light and dark shades are derived from `base`, so one painter serves all the woods. `vertical`
// turns the gradient, streaks and knot together, and a given seed repeats the same grain each
// time.
void woodPlank(DrawList& dl, Rect r, pf::Color base, int seed, bool vertical) {
  pf::Color hi = mix(base, kWoodHi, 0.35f), lo = mix(base, kWoodDeep, 0.45f);
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, r.h);
  if (vertical)
    dl.fill(pf::Paint::linear(r.x, r.y, r.right(), r.y, {{0, lo}, {0.3, base}, {0.7, hi}, {1, lo}}));
  else
    dl.fill(pf::Paint::linear(r.x, r.y, r.x, r.bottom(), {{0, hi}, {0.45, base}, {1, lo}}));
  // Grain: long, faint, slightly wavy streaks along the plank.
  dl.save();
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, r.h);
  // Streaks bow sideways by up to 5 units and a knot can reach past a thin plank, so the clip
  // keeps both inside the board.
  dl.clip();
  double len = vertical ? r.h : r.w, across = vertical ? r.w : r.h;
  int streaks = std::max(2, int(across / 7));
  for (int i = 0; i < streaks; ++i) {
    // Each streak starts within the middle 0.3 to 0.7 of its own slot, so the spacing looks uneven
    // but the starts never bunch up or change order. With 4 streaks the first lies between 0.075
    // and 0.175 of the way across.
    double t = (i + 0.3 + 0.4 * noise(seed, i)) / streaks;
    double wave = 2 + 3 * noise(seed, i + 50);
    dl.beginPath();
    if (vertical) {
      double x = r.x + t * r.w;
      dl.moveTo(x, r.y);
      dl.curveTo(x + wave, r.y + len * 0.33, x - wave, r.y + len * 0.66, x + wave * 0.5, r.bottom());
    } else {
      double y = r.y + t * r.h;
      dl.moveTo(r.x, y);
      dl.curveTo(r.x + len * 0.33, y + wave, r.x + len * 0.66, y - wave, r.right(), y + wave * 0.5);
    }
    bool dark = noise(seed, i + 100) < 0.6;
    dl.stroke(dark ? withAlpha(kWoodDeep, 0.28) : withAlpha(kWoodHi, 0.22), 1 + noise(seed, i + 7) * 1.5);
  }
  // A knot or two.
  if (noise(seed, 999) < 0.5) {
    // Indices near 1000 keep the knot's numbers apart from those of the streaks. The ranges hold
    // its centre away from the edges.
    double kx = r.x + r.w * (0.2 + 0.6 * noise(seed, 1000)), ky = r.y + r.h * (0.3 + 0.4 * noise(seed, 1001));
    double kr = std::min(r.w, r.h) * 0.12 + 2;
    dl.beginPath();
    // The long axis follows the grain.
    dl.ellipse(kx, ky, vertical ? kr * 0.6 : kr * 1.4, vertical ? kr * 1.4 : kr * 0.6);
    dl.stroke(withAlpha(kWoodDeep, 0.35), 1.5);
  }
  dl.restore();
}

void woodPanel(DrawList& dl, Rect r, int seed) {
  woodPlank(dl, r, kWood, seed);
  double b = std::min(r.w, r.h) * 0.14;
  Rect in{r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b};
  // Bevel: lit top-left edges, shaded bottom-right edges, between the frame and the field.
  dl.beginPath();
  dl.moveTo(in.x, in.bottom());
  dl.lineTo(in.x, in.y);
  dl.lineTo(in.right(), in.y);
  dl.stroke(withAlpha(kWoodDeep, 0.7), kLine);
  dl.beginPath();
  dl.moveTo(in.right(), in.y);
  dl.lineTo(in.right(), in.bottom());
  dl.lineTo(in.x, in.bottom());
  dl.stroke(withAlpha(kWoodHi, 0.55), kLine);
  // Inset by 2 so the bevel lines stay visible around it. The changed seed and the vertical grain
  // set the field apart from its frame.
  woodPlank(dl, {in.x + 2, in.y + 2, in.w - 4, in.h - 4}, mix(kWood, kWoodLo, 0.35f), seed + 17, true);
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, r.h);
  inkLine(dl, kLineThin);
}

void wallpaper(DrawList& dl, Rect r) {
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, r.h);
  dl.fill(pf::Paint::linear(r.x, r.y, r.x, r.bottom(), {{0, kWallLo}, {0.5, kWall}, {1, kWallLo}}));
  dl.save();
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, r.h);
  dl.clip();
  // Stripes with a small diamond motif between them.
  const double step = 48;
  // The pattern is anchored to the left and top of the box, so each wall starts its own stripes
  // instead of continuing those of a neighbour.
  for (double x = r.x + 12; x < r.right(); x += step) {
    dl.fillRect(x, r.y, 5, r.h, withAlpha(kWallLo, 0.55));
    dl.fillRect(x + 6, r.y, 1.5, r.h, goldTint(0.12));
    for (double y = r.y + 30; y < r.bottom(); y += 60) {
      // The stripe and its gold line take up the first 7.5 units of each 48, so 27 puts the
      // diamond near the middle of the remaining gap.
      double mx = x + step / 2 + 3;
      dl.beginPath();
      dl.polygon({{mx, y - 9}, {mx + 6, y}, {mx, y + 9}, {mx - 6, y}});
      dl.fill(goldTint(0.10));
    }
  }
  dl.restore();
}

void brassPlate(DrawList& dl, Rect r, double radius) {
  dropShadow(dl, r, radius, 0.3, 4);
  dl.beginPath();
  dl.roundRect(r.x, r.y, r.w, r.h, radius);
  dl.fill(pf::Paint::linear(r.x, r.y, r.x + r.w * 0.3, r.bottom(), {{0, kGoldHi}, {0.45, kGold}, {1, kGoldLo}}));
  inkLine(dl, kLine);
  dl.beginPath();
  // The rim sits 12 percent of the shorter side in, at most 4: a plate 20 wide gets 2.4.
  double in = std::min(4.0, std::min(r.w, r.h) * 0.12);
  // The clamp matters for nearly square corners: framedCanvas passes a radius of 3, which an inset
  // of 4 would turn into -1.
  dl.roundRect(r.x + in, r.y + in, r.w - 2 * in, r.h - 2 * in, std::max(0.0, radius - in));
  dl.stroke(withAlpha(kGoldHi, 0.7), kLineThin);
}

void rivet(DrawList& dl, double cx, double cy, double r) {
  dl.beginPath();
  dl.circle(cx, cy, r);
  // The bright point is moved up and left by 0.35 of the radius, so the head looks domed and lit
  // from that side.
  dl.fill(pf::Paint::radial2(cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r, {{0, kGoldHi}, {0.6, kGold}, {1, kGoldLo}}));
  dl.stroke(inkTint(0.8), 1);
}

Rect panelCard(DrawList& dl, Rect r, double frame) {
  dropShadow(dl, r, kCardRadius, 0.5, 12);
  dl.beginPath();
  dl.roundRect(r.x, r.y, r.w, r.h, kCardRadius);
  dl.fill(pf::Paint::linear(r.x, r.y, r.x, r.bottom(), {{0, kWoodHi}, {0.12, kWood}, {1, kWoodLo}}));
  inkLine(dl, kLine);
  // Grain on the frame.
  dl.save();
  dl.beginPath();
  dl.roundRect(r.x, r.y, r.w, r.h, kCardRadius);
  dl.clip();
  for (int i = 0; i < 6; ++i) {
    // Spreads six lines over the frame's depth: with a frame of 14 they lie 3, 5, 7, 9, 11 and 13
    // from the edge. They must precede the paper field.
    double y = r.y + 3 + i * (frame - 4) / 5.0;
    dl.beginPath();
    dl.moveTo(r.x, y);
    dl.lineTo(r.right(), y + 1);
    dl.stroke(withAlpha(kWoodDeep, 0.18), 1);
    double yb = r.bottom() - 3 - i * (frame - 4) / 5.0;
    dl.beginPath();
    dl.moveTo(r.x, yb);
    dl.lineTo(r.right(), yb - 1);
    dl.stroke(withAlpha(kWoodDeep, 0.18), 1);
  }
  dl.restore();
  // This is the area handed back for content. `frame` has to be less than half the shorter side,
  // or the field's width or height is no longer positive.
  Rect in{r.x + frame, r.y + frame, r.w - 2 * frame, r.h - 2 * frame};
  double ir = std::max(4.0, kCardRadius - frame * 0.6);
  // Paper field, lit from the top-left, with a shade line under the frame's top edge.
  dl.beginPath();
  dl.roundRect(in.x, in.y, in.w, in.h, ir);
  dl.fill(
      pf::Paint::linear(in.x, in.y, in.x + in.w * 0.25, in.bottom(), {{0, kCream}, {0.6, kPaper}, {1, kPaperShade}}));
  inkLine(dl, kLineThin);
  dl.beginPath();
  dl.roundRect(in.x + 1, in.y + 1, in.w - 2, in.h - 2, ir);
  dl.stroke(shadowTint(0.18), 4);
  // Brass corner studs.
  double s = frame * 0.5;
  rivet(dl, r.x + s, r.y + s + 2, 3.2);
  rivet(dl, r.right() - s, r.y + s + 2, 3.2);
  rivet(dl, r.x + s, r.bottom() - s - 2, 3.2);
  rivet(dl, r.right() - s, r.bottom() - s - 2, 3.2);
  return in;
}

void paperCard(DrawList& dl, Rect r, double radius) {
  dropShadow(dl, r, radius, 0.35, 6);
  dl.beginPath();
  dl.roundRect(r.x, r.y, r.w, r.h, radius);
  dl.fill(pf::Paint::linear(r.x, r.y, r.x + r.w * 0.2, r.bottom(), {{0, kCream}, {0.6, kPaper}, {1, kPaperShade}}));
  inkLine(dl, kLineThin);
}

void titlePlate(DrawList& dl, double cx, double cy, double w, double h, const std::string& title) {
  Rect p{cx - w / 2, cy - h / 2, w, h};
  dropShadow(dl, p, 14, 0.5, 12);
  dl.beginPath();
  dl.roundRect(p.x, p.y, p.w, p.h, 14);
  dl.fill(pf::Paint::linear(0, p.y, 0, p.bottom(), {{0, kWood}, {1, kWoodDeep}}));
  inkLine(dl, kLine);
  dl.beginPath();
  dl.roundRect(p.x + 8, p.y + 8, p.w - 16, p.h - 16, 9);
  dl.stroke(kGold, kLine);
  for (double sx : {p.x + 22.0, p.right() - 22})
    for (double sy : {p.y + 22.0, p.bottom() - 22}) rivet(dl, sx, sy, 4);
  // Keeps 45 free at each side. The studs reach 26 in from the edge, so a title that fits stays 19
  // clear of them.
  pf::TextStyle st = titleStyle(fitTextSize(title, 54, true, w - 90));
  // Replaces the colour from titleStyle, so it has to follow that call.
  st.color = kGoldHi;
  shadowText(dl, title, cx, cy + 2, st, 3, 0.7);
}

}  // namespace art
