// The prop pictures' shared pieces: casings, hollows, pulls, engraved silhouettes, and the covers
// with every way they open (doors, flaps, shutters, slabs, shattering plaster, prised planks, soil).
#include "art/props_paint.h"

#include <cmath>

#include "art/items.h"

namespace art {

namespace {

// The leaf of a door turned by `a` (0 shut .. pi/2 edge-on .. beyond: its back shows) about a
// vertical hinge at x = hx; `dir` +1 = the leaf lies to the right of its hinge when shut.
void doorLeaf(DrawList& dl, Rect leaf, double hx, int dir, double a, const Finish& f) {
  // The width is signed: it passes through zero edge-on and turns negative beyond, which carries
  // the free edge across the hinge. With the full swing cover() gives (0.62 pi, cosine about
  // -0.37), a leaf 164 wide ends with w near -60, so its back lies on the other side of hx.
  double w = leaf.w * std::cos(a);
  double grow = leaf.h * 0.12 * std::sin(a);  // the free edge comes nearer, so it looks taller
  double fx = hx + dir * w;
  dl.beginPath();
  dl.moveTo(hx, leaf.y);
  dl.lineTo(fx, leaf.y - grow);
  dl.lineTo(fx, leaf.bottom() + grow);
  dl.lineTo(hx, leaf.bottom());
  dl.closePath();
  // With dir -1 the free edge lies left of the hinge, hence the min for the box's left side. The
  // extra 1 keeps the box from shrinking to no width as the leaf nears edge-on.
  Rect b{std::min(hx, fx), leaf.y - grow, std::fabs(w) + 1, leaf.h + 2 * grow};
  if (w > 0) {
    faceFill(dl, b, f);
    dl.fill(shadowTint(0.45 * std::sin(a)));  // turning away from the lamp
  } else {
    dl.fill(shade(stuffColor(f), 0.55));  // the back of the leaf
  }
  inkLine(dl, kLine);
  if (w > 6) {  // a small pull near the free edge
    // The inset is 18 on a wide leaf but shrinks with a narrow one (w = 30 gives 9), so the pull
    // stays on the leaf. Its size stops shrinking at 12 * 0.4 = 4.8.
    double px = fx - dir * std::min(18.0, w * 0.3);
    pull(dl, px, leaf.y + leaf.h / 2, 12 * std::max(0.4, std::cos(a)), 0);
  }
}

// The leaf of a flap hinged along its top edge, lifted by `a`.
void flapLeaf(DrawList& dl, Rect leaf, double a, const Finish& f) {
  // Signed like the door's width: past edge-on the lower edge rises above the hinge line. At the
  // end of cover()'s swing a flap 146 high has h near -54, so the leaf stands above leaf.y with
  // its back showing.
  double h = leaf.h * std::cos(a);
  double grow = leaf.w * 0.1 * std::sin(a);
  double by = leaf.y + h;
  dl.beginPath();
  dl.moveTo(leaf.x, leaf.y);
  dl.lineTo(leaf.right(), leaf.y);
  dl.lineTo(leaf.right() + grow, by);
  dl.lineTo(leaf.x - grow, by);
  dl.closePath();
  Rect b{leaf.x - grow, std::min(leaf.y, by), leaf.w + 2 * grow, std::fabs(h) + 1};
  if (h > 0) {
    faceFill(dl, b, f);
    dl.fill(shadowTint(0.4 * std::sin(a)));
  } else {
    dl.fill(shade(stuffColor(f), 0.5));
  }
  inkLine(dl, kLine);
  if (h > 8) pull(dl, leaf.x + leaf.w / 2, by - std::min(16.0, h * 0.25), 12 * std::max(0.4, std::cos(a)), 0);
}

// A plank with two nails at its ends.
void plank(DrawList& dl, Rect r, const Finish& f) {
  woodPlank(dl, r, stuffColor(f), f.seed);
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, r.h);
  inkLine(dl, kLine);
  rivet(dl, r.x + 12, r.y + r.h / 2, 4);
  rivet(dl, r.right() - 12, r.y + r.h / 2, 4);
}

// An item drawn at (cx, cy), `size` across, turned by `angle`.
void toolAt(DrawList& dl, int item, double cx, double cy, double size, double angle) {
  dl.save();
  // Move first, then turn, so the item spins about its own centre. The box passed to drawItem is
  // centred on the origin for the same reason.
  dl.translate(cx, cy);
  dl.rotate(angle);
  drawItem(item, dl, {-size / 2, -size / 2, size, size});
  dl.restore();
}

// Runs in two stages on one `t`: up to 0.4 the cover stays whole while cracks lengthen, then nine
// wedges of the same face fall away. At t = 0.2 crack is 0.5 and fall 0; at t = 0.7 crack is 1 and
// fall 0.5. The stages meet at fall = 0, so just one of the two pictures is drawn.
void shatter(DrawList& dl, Rect n, double t, const Finish& f, int tool) {
  pf::Point c = n.centre();
  const int pieces = 9;
  double crack = clamp01(t / 0.4), fall = clamp01((t - 0.4) / 0.6);
  // The full diagonal is used as the wedges' reach from the centre. That is twice the distance to
  // a corner, so the straight outer edges of the wedges stay clear of the face.
  double radius = std::hypot(n.w, n.h);
  if (fall <= 0) {
    // Still whole: one face, so no seams show between the pieces-to-be.
    inkedFace(dl, n, 8, f);
    // Brittle, it would break under a blow: a chipped corner and a crack running across the face,
    // bold enough to read from across the room.
    dl.beginPath();
    dl.polygon(
        {{n.right() - 2, n.y + 2}, {n.right() - 34, n.y + 2}, {n.right() - 22, n.y + 16}, {n.right() - 2, n.y + 30}});
    dl.fill(mix(stuffColor(f), kWoodDeep, 0.65f));
    const pf::Point seam[] = {{n.right() - 22, n.y + 16},          {n.right() - 44, n.y + n.h * 0.3},
                              {n.right() - 40, n.y + n.h * 0.45},  {n.x + n.w * 0.55, n.y + n.h * 0.55},
                              {n.x + n.w * 0.4, n.y + n.h * 0.72}, {n.x + n.w * 0.3, n.bottom() - 2}};
    dl.beginPath();
    dl.moveTo(seam[0].x, seam[0].y);
    for (const auto& q : seam) dl.lineTo(q.x, q.y);
    dl.moveTo(seam[3].x, seam[3].y);
    dl.lineTo(n.x + n.w * 0.3, n.y + n.h * 0.42);
    dl.lineTo(n.x + 4, n.y + n.h * 0.36);
    dl.stroke(creamTint(0.45), 6);
    dl.save();
    dl.translate(-1.5, -1.5);
    dl.stroke(inkTint(0.9), 4.5);
    dl.restore();
  }
  for (int i = 0; i < pieces && fall > 0; ++i) {
    double a0 = 2 * kPi * i / pieces + 0.3 * hash01(f.seed, i);
    // Piece i ends on the same jittered angle at which piece i + 1 starts, since both use
    // hash01(f.seed, i + 1); successive pieces therefore share an edge. The cracks drawn before
    // the fall use the a0 formula too, so the face breaks along them. Change the formula in both
    // places together.
    double a1 = 2 * kPi * (i + 1) / pieces + 0.3 * hash01(f.seed, i + 1);
    double mid = (a0 + a1) / 2;
    // The sideways drift grows evenly while the drop grows with the square, like a fall under
    // weight: at fall = 0.5 a piece has dropped 75 of its 300.
    double dx = std::cos(mid) * 90 * fall, dy = fall * fall * 300 + std::sin(mid) * 50 * fall;
    double spin = (hash01(f.seed, i + 20) - 0.5) * 1.6 * fall;
    // At the end the alpha would be 0 anyway, so nothing is drawn and the hollow is left clear.
    if (fall >= 1) continue;
    dl.save();
    dl.beginPath();
    dl.roundRect(n.x, n.y, n.w, n.h, 8);
    if (fall > 0) {
      dl.rect(n.x - 400, n.y - 100, n.w + 800, n.h + 600);  // let the pieces fall out of the hollow
    }
    dl.clip();
    dl.translate(c.x + dx, c.y + dy);
    dl.rotate(spin);
    // The cube keeps the pieces nearly solid for most of the fall: at fall = 0.5 alpha is still
    // 0.875, and the fade comes late.
    dl.alpha(1 - fall * fall * fall);
    dl.beginPath();
    dl.moveTo(0, 0);
    dl.lineTo(std::cos(a0) * radius, std::sin(a0) * radius);
    dl.lineTo(std::cos(mid) * radius * 1.2, std::sin(mid) * radius * 1.2);
    dl.lineTo(std::cos(a1) * radius, std::sin(a1) * radius);
    dl.closePath();
    dl.save();
    dl.clip();
    // The wedge is built around the origin, but the face is drawn in the cover's own coordinates.
    // Shifting back by the centre lines the two up, so each wedge carries the part of the face it
    // was cut from.
    dl.translate(-c.x, -c.y);
    inkedFace(dl, n, 8, f);
    dl.restore();
    dl.restore();
  }
  if (fall <= 0) {
    // Cracks run out from the blow, longer with every strike.
    dl.save();
    dl.beginPath();
    dl.roundRect(n.x, n.y, n.w, n.h, 8);
    dl.clip();
    for (int i = 0; i < pieces && crack > 0; ++i) {
      double a = 2 * kPi * i / pieces + 0.3 * hash01(f.seed, i);
      // Each crack gets its own share, between 0.6 and 1, of a common length that grows with
      // `crack`, so the ends do not form a circle.
      double len = radius * 0.6 * crack * (0.6 + 0.4 * hash01(f.seed, i + 40));
      dl.beginPath();
      dl.moveTo(c.x, c.y);
      dl.lineTo(c.x + std::cos(a + 0.15) * len * 0.5, c.y + std::sin(a + 0.15) * len * 0.5);
      dl.lineTo(c.x + std::cos(a) * len, c.y + std::sin(a) * len);
      inkLine(dl, kLineThin);
    }
    dl.restore();
  }
  if (tool && t > 0 && t < 0.5) {
    // The hammer swings down three times while the cracks grow.
    double beat = std::fmod(t * 7.5, 1.0);
    double swing = -0.9 + 0.9 * std::sin(beat * kPi);
    toolAt(dl, tool, c.x + 70, c.y - 40, 120, swing - 0.6);
  }
}

void pry(DrawList& dl, Rect n, double t, const Finish& f, int tool) {
  const int planks = 3;
  double ph = n.h / planks;
  for (int i = 0; i < planks; ++i) {
    // Bottom plank first; each lifts at its left end and drops away to the right.
    int k = planks - 1 - i;
    // The planks overlap in time: the first moves over t = 0 to 0.34, the second over 0.28 to
    // 0.62, the third over 0.56 to 0.90. All are gone before t reaches 1; more planks would need a
    // shorter stagger.
    double s = clamp01((t - i * 0.28) / 0.34);
    Rect r{n.x - 14, n.y + k * ph + 2, n.w + 28, ph - 4};
    if (s >= 1) continue;
    dl.save();
    // The origin goes to the plank's lower right corner, so the turn pivots there. Drawing the
    // plank at (-r.w, -r.h) puts it back exactly on `r` while s is 0.
    dl.translate(r.right(), r.y + r.h);
    dl.rotate(-0.5 * s);
    dl.translate(60 * s * s, 200 * s * s);
    dl.alpha(1 - s * s);
    // Adding the plank's row to the seed gives each one its own grain, and it keeps that grain
    // from frame to frame.
    plank(dl, {-r.w, -r.h, r.w, r.h}, Finish{f.stuff, f.tint, f.seed + k});
    dl.restore();
    if (tool && s > 0) toolAt(dl, tool, r.x + 10, r.y + r.h / 2 - 10 * s, 110, 0.9 - 0.6 * s);
  }
}

void dig(DrawList& dl, Rect n, double t, const Finish& f, int tool) {
  // A heap of soil over the hollow, lowered by five shovelfuls.
  int left = 5 - static_cast<int>(std::floor(t * 5.0 + 1e-9));
  double within = t * 5 - std::floor(t * 5);
  double hh = n.h * 0.9 * left / 5.0;
  pf::Color soil = pf::rgb(0x5b3a22), soilLo = pf::rgb(0x3a2414);
  if (hh > 0) {
    double base = n.bottom() + 6;
    dl.beginPath();
    dl.moveTo(n.x - 20, base);
    dl.curveTo(n.x + n.w * 0.15, base - hh, n.x + n.w * 0.3, base - hh * 1.1, n.x + n.w / 2, base - hh * 1.15);
    dl.curveTo(n.x + n.w * 0.75, base - hh * 1.05, n.x + n.w * 0.85, base - hh * 0.9, n.right() + 20, base);
    dl.closePath();
    dl.fill(pf::Paint::linear(0, base - hh, 0, base, {{0, light(soil, 0.12)}, {1, soilLo}}));
    inkLine(dl, kLine);
    for (int i = 0; i < 14; ++i) {  // clods and stones
      // A clod's x does not depend on `t`, and its height is a share of hh, so the clods sink with
      // the heap instead of jumping about.
      double x = n.x + hash01(f.seed, i) * n.w, y = base - hash01(f.seed, i + 30) * hh * 0.85 - 4;
      dl.fillEllipse(x, y, 4 + 3 * hash01(f.seed, i + 60), 3, shade(soil, 0.4));
    }
  }
  if (tool && t > 0 && t < 1) {
    // One rise and fall for each shovelful: the tool is lowest at within = 0 and 50 higher at 0.5.
    // The flying soil appears once within passes 0.4, near the top of the lift.
    double lift = std::sin(within * kPi);
    toolAt(dl, tool, n.right() - 10, n.y + 30 - 50 * lift, 130, -0.5 + 0.5 * lift);
    if (within > 0.4) dl.fillEllipse(n.right() + 20 + 60 * within, n.y - 20 * lift, 14, 8, soil);
  }
}

void drawer(DrawList& dl, Rect n, double t, const Finish& f) {
  // The drawer front comes towards the player and down; its floor shows behind the content.
  double e = easeOut(t);
  // The front stays in view when fully open. For the niche (y 86, height 146) e = 1 puts its top
  // near 200 and makes it about 55 high, so it hangs some 23 below the hollow and leaves the upper
  // part open for the content.
  Rect front{n.x - 14 * e, n.y + (n.h * 0.78) * e, n.w + 28 * e, n.h * (1 - 0.62 * e)};
  if (e > 0.02) {
    dl.beginPath();
    dl.moveTo(n.x + 4, n.y + 6);
    dl.lineTo(n.right() - 4, n.y + 6);
    dl.lineTo(front.right(), front.y);
    dl.lineTo(front.x, front.y);
    dl.closePath();
    dl.fill(pf::Paint::linear(0, n.y, 0, front.y, {{0, shade(stuffColor(f), 0.7)}, {1, shade(stuffColor(f), 0.35)}}));
    inkLine(dl, kLineThin);
  }
  // Drawn after the floor so that it covers the floor's near edge.
  inkedFace(dl, front, 6, f);
  pull(dl, front.x + front.w / 2, front.y + front.h / 2, 14, 0);
}

}  // namespace

int propFrame(const pf::Node& n) {
  auto* c = dynamic_cast<const pf::Clip*>(&n);
  return c ? c->currentFrame() : 1;
}

int propFrames(const pf::Node& n) {
  // A pointer cast gives null for another type of node and does not throw. Such a node counts as
  // one frame, shown at frame 1, which a painter testing `f >= last` takes as fully open.
  auto* c = dynamic_cast<const pf::Clip*>(&n);
  return c ? c->totalFrames() : 1;
}

std::string subKindOf(const pf::Node& n) {
  auto* c = dynamic_cast<const pf::Clip*>(&n);
  if (!c) return "";
  const std::string& k = c->kindName();
  // The split is at the first dot, so any later dots stay in the result: "A.b.c" gives "b.c".
  auto dot = k.find('.');
  return dot == std::string::npos ? "" : k.substr(dot + 1);
}

double openPhase(int frame, int first, int last) {
  // A movement of no length is a step, and returning here also avoids dividing by zero below.
  if (last <= first) return frame >= last ? 1 : 0;
  // The cast must come before the division, or whole numbers would cut it down to 0: frame 3 of 1
  // to 5 is 2 / 4 = 0.5, which is then eased. Frames outside the range are clamped to the ends.
  return easeInOut(clamp01(double(frame - first) / (last - first)));
}

pf::Color stuffColor(const Finish& f) {
  if (f.tint.a > 0 && f.tint.r + f.tint.g + f.tint.b > 0) return f.tint;
  switch (f.stuff) {
    case Stuff::Wood:
      return kWood;
    case Stuff::DarkWood:
      return kWoodLo;
    case Stuff::Stone:
      return pf::rgb(0x8d8174);
    case Stuff::Iron:
      return pf::rgb(0x55595e);
    case Stuff::Plaster:
      return pf::rgb(0xd9c9a8);
    case Stuff::Lacquer:
      return pf::rgb(0x8e2a22);
    case Stuff::Brass:
      return kGold;
    case Stuff::Clay:
      return pf::rgb(0xb0603a);
  }
  // Each Stuff listed above has returned by now. A new one without a case of its own would come
  // out as plain wood.
  return kWood;
}

// The first fill takes its shape from the caller's path; `b` just places the gradient and the
// grain or specks. A slanted leaf can therefore pass its bounding box, and the clip trims the
// texture to the real outline. Iron and brass get the gradient alone.
void faceFill(DrawList& dl, Rect b, const Finish& f) {
  pf::Color c = stuffColor(f);
  double hiBy = f.stuff == Stuff::Brass ? 0.45 : 0.22;
  dl.fill(
      pf::Paint::linear(b.x, b.y, b.x + b.w * 0.3, b.bottom(), {{0, light(c, hiBy)}, {0.5, c}, {1, shade(c, 0.35)}}));
  if (f.stuff == Stuff::Wood || f.stuff == Stuff::DarkWood || f.stuff == Stuff::Lacquer) {
    // Faint grain across the face, inside the path just filled.
    dl.save();
    dl.clip();
    // One grain line for each 9 of height: a face 146 high gets 16, and one under 9 gets none.
    for (int i = 0; i < int(b.h / 9); ++i) {
      double y = b.y + (i + 0.5) * 9 + 3 * hash01(f.seed, i);
      dl.beginPath();
      dl.moveTo(b.x, y);
      dl.curveTo(b.x + b.w * 0.3, y + 3, b.x + b.w * 0.7, y - 3, b.right(), y + 1);
      dl.stroke(withAlpha(shade(c, 0.5), 0.25), 1.2);
    }
    dl.restore();
  } else if (f.stuff == Stuff::Stone || f.stuff == Stuff::Plaster || f.stuff == Stuff::Clay) {
    dl.save();
    dl.clip();
    // One speck for each 900 of area, so a 164 by 146 face gets 26. The offset of 500 keeps the x
    // and y numbers apart as long as a face has no more than 500 specks.
    for (int i = 0; i < int(b.w * b.h / 900); ++i)
      dl.fillEllipse(b.x + hash01(f.seed, i) * b.w, b.y + hash01(f.seed, i + 500) * b.h, 1.6, 1.2,
                     withAlpha(shade(c, 0.5), 0.35));
    dl.restore();
  }
}

void inkedFace(DrawList& dl, Rect r, double radius, const Finish& f) {
  dl.beginPath();
  dl.roundRect(r.x, r.y, r.w, r.h, radius);
  faceFill(dl, r, f);
  inkLine(dl, kLine);
}

void casing(DrawList& dl, Rect r, const Finish& f, double radius) {
  // Shadow on the floor under it, then the face, then a lit top edge.
  dl.fillEllipse(r.x + r.w / 2 + kShadowDx, r.bottom() + 4, r.w * 0.5, 14, shadowTint(0.4));
  dropShadow(dl, r, radius, kShadowAlpha, 8);
  dl.beginPath();
  dl.roundRect(r.x, r.y, r.w, r.h, radius);
  faceFill(dl, r, f);
  inkLine(dl, kLineBold);
  dl.beginPath();
  // The lit edge starts and ends one radius in, clear of the rounded corners.
  dl.moveTo(r.x + radius, r.y + 5);
  dl.lineTo(r.right() - radius, r.y + 5);
  dl.stroke(creamTint(0.35), kLineThin);
}

void hollow(DrawList& dl, Rect r, double radius, pf::Color lining) {
  dl.beginPath();
  dl.roundRect(r.x, r.y, r.w, r.h, radius);
  dl.fill(
      pf::Paint::linear(0, r.y, 0, r.bottom(), {{0, shade(lining, 0.85)}, {0.55, shade(lining, 0.45)}, {1, lining}}));
  // The shadow bands are square-ended, so the clip holds them inside the rounded corners. The
  // outline waits until after the restore, with its path made anew, so the clip does not cut off
  // the outer half of the ink.
  dl.save();
  dl.clip();
  // The rim throws a shadow in from the top-left.
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, 14);
  dl.fill(pf::Paint::linear(0, r.y, 0, r.y + 14, {{0, shadowTint(0.6)}, {1, shadowTint(0)}}));
  dl.beginPath();
  dl.rect(r.x, r.y, 12, r.h);
  dl.fill(pf::Paint::linear(r.x, 0, r.x + 12, 0, {{0, shadowTint(0.5)}, {1, shadowTint(0)}}));
  lampGlow(dl, r.x + r.w / 2, r.bottom() - r.h * 0.35, std::min(r.w, r.h) * 0.35, 0.18);
  dl.restore();
  dl.beginPath();
  dl.roundRect(r.x, r.y, r.w, r.h, radius);
  inkLine(dl, kLine);
}

void pull(DrawList& dl, double cx, double cy, double s, double invite) {
  // `invite` also scales the glow's strength, so a value between 0 and 1 gives a fainter glint.
  // The glow goes down first, under the knob and its shadow.
  if (invite > 0) lampGlow(dl, cx, cy, s * 3.2, 0.45 * invite, kGoldHi);
  dl.fillEllipse(cx + 1.5, cy + 2.5, s, s, shadowTint(0.45));
  dl.beginPath();
  dl.circle(cx, cy, s);
  dl.fill(brassRadial(cx - s * 0.35, cy - s * 0.35, s * 1.3));
  inkLine(dl, s > 10 ? kLine : kLineThin);
  dl.fillEllipse(cx - s * 0.3, cy - s * 0.35, s * 0.3, s * 0.2, creamTint(0.8));
}

// Copies shape, transform and clip commands as they are and swaps the paint for `c`. Text and
// alpha changes are dropped. Saves and restores are copied one for one, so `dl` gets its state
// back only if `src` pairs them.
void replayFlat(DrawList& dl, const DrawList& src, pf::Color c) {
  for (const auto& cmd : src.cmds()) {
    const double* a = cmd.a;
    switch (cmd.op) {
      case pf::Op::Save:
        dl.save();
        break;
      case pf::Op::Restore:
        dl.restore();
        break;
      case pf::Op::Transform:
        dl.transform({a[0], a[1], a[2], a[3], a[4], a[5]});
        break;
      case pf::Op::Alpha:
        break;  // one flat cut: no see-through parts
      case pf::Op::BeginPath:
        dl.beginPath();
        break;
      case pf::Op::MoveTo:
        dl.moveTo(a[0], a[1]);
        break;
      case pf::Op::LineTo:
        dl.lineTo(a[0], a[1]);
        break;
      case pf::Op::CurveTo:
        dl.curveTo(a[0], a[1], a[2], a[3], a[4], a[5]);
        break;
      case pf::Op::Arc:
        dl.arc(a[0], a[1], a[2], a[3], a[4], a[5] != 0);
        break;
      case pf::Op::ClosePath:
        dl.closePath();
        break;
      case pf::Op::Rect:
        dl.rect(a[0], a[1], a[2], a[3]);
        break;
      case pf::Op::Fill: {
        const pf::Paint& p = src.paints()[cmd.ref];
        // Radial fills and solid ones under 0.6 alpha count as shading and would turn into solid
        // blots in one flat colour. Linear gradients are kept, since they fill real faces. Only
        // the fill is skipped; the path commands have already been copied.
        bool soft = p.kind == pf::Paint::Kind::Radial || (p.kind == pf::Paint::Kind::Solid && p.color.a < 0.6);
        if (!soft) dl.fill(c, a[0] != 0);
        break;
      }
      case pf::Op::Stroke: {
        const pf::Paint& p = src.paints()[cmd.ref];
        // Unlike fills, strokes with a gradient of either kind are kept; just the faint solid ones
        // go.
        if (p.kind != pf::Paint::Kind::Solid || p.color.a >= 0.6)
          dl.stroke(c, a[0], static_cast<pf::LineCap>(a[1]), static_cast<pf::LineJoin>(a[2]));
        break;
      }
      case pf::Op::Clip:
        dl.clip();
        break;
      case pf::Op::Text:
        break;
    }
  }
}

// Records the item once in a list of its own, then replays it twice. The edge colour goes first,
// shifted by (1.2, 2), and the cut goes over it, leaving a thin light rim at the lower right. In
// the other order the edge would cover most of the cut.
void engraved(DrawList& dl, int item, Rect box, pf::Color cut, pf::Color edge) {
  DrawList pic;
  drawItem(item, pic, box);
  dl.save();
  dl.translate(1.2, 2);
  replayFlat(dl, pic, edge);
  dl.restore();
  replayFlat(dl, pic, cut);
}

// Only the covers that leave entirely draw nothing at t = 1; doors, flaps and the drawer front
// remain in their open position. `tool` matters to Shatter, Pry and Dig alone.
void cover(DrawList& dl, Opening how, Rect n, double t, const Finish& f, int tool) {
  double a = t * kPi * 0.62;  // leaves swing to a little past edge-on
  switch (how) {
    case Opening::Door:
      doorLeaf(dl, n, n.x, +1, a, f);
      break;
    case Opening::DoubleDoor: {
      Rect l{n.x, n.y, n.w / 2, n.h}, r{n.x + n.w / 2, n.y, n.w / 2, n.h};
      doorLeaf(dl, l, n.x, +1, a, f);
      // The right leaf is hinged on the hollow's right edge and mirrored by dir -1, so the two
      // part in the middle.
      doorLeaf(dl, r, n.right(), -1, a, f);
      break;
    }
    case Opening::Flap:
      flapLeaf(dl, n, a, f);
      break;
    case Opening::Shutter:
    case Opening::Slide:
    case Opening::Sink: {
      if (t >= 1) break;
      dl.save();
      dl.beginPath();
      dl.roundRect(n.x, n.y, n.w, n.h, 8);
      // The panel keeps its size and slides out under this clip, so it vanishes at the hollow's
      // edge. At t = 0.5 a shutter 146 high has moved up 73 and only its lower half shows, over
      // the top of the hollow.
      dl.clip();
      double dx = how == Opening::Slide ? n.w * t : 0;
      double dy = how == Opening::Shutter ? -n.h * t : how == Opening::Sink ? n.h * t : 0;
      Rect r{n.x + dx, n.y + dy, n.w, n.h};
      dl.beginPath();
      dl.rect(r.x, r.y, r.w, r.h);
      faceFill(dl, r, f);
      // The slats are counted from the moving panel's top, not the hollow's, so they travel up
      // with the shutter.
      if (how == Opening::Shutter)
        for (double y = r.y + 14; y < r.bottom(); y += 14) {
          dl.beginPath();
          dl.moveTo(r.x, y);
          dl.lineTo(r.right(), y);
          dl.stroke(inkTint(0.55), kLineThin);
        }
      dl.beginPath();
      dl.rect(r.x + 1, r.y + 1, r.w - 2, r.h - 2);
      inkLine(dl, kLine);
      dl.restore();
      break;
    }
    case Opening::Shatter:
      shatter(dl, n, t, f, tool);
      break;
    case Opening::Pry:
      pry(dl, n, t, f, tool);
      break;
    case Opening::Dig:
      dig(dl, n, t, f, tool);
      break;
    case Opening::Drawer:
      drawer(dl, n, t, f);
      break;
  }
}

void sunSymbol(DrawList& dl, double cx, double cy, double r, pf::Color c, double w) {
  dl.fillEllipse(cx, cy, r * 0.55, r * 0.55, c);
  for (int i = 0; i < 8; ++i) {
    double a = i * kPi / 4;
    dl.beginPath();
    // The rays run from 0.75 r to 1.1 r, leaving a gap round the disc of 0.55 r. The sun thus
    // reaches a little past `r`, which a tight frame must allow for.
    dl.moveTo(cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75);
    dl.lineTo(cx + std::cos(a) * r * 1.1, cy + std::sin(a) * r * 1.1);
    dl.stroke(c, w);
  }
}

void leafPath(DrawList& dl, double cx, double cy, double r) {
  dl.beginPath();
  // Two curves between the lower left and upper right corners of the square about (cx, cy); those
  // corners are the leaf's tips.
  dl.moveTo(cx - r, cy + r);
  dl.curveTo(cx - r, cy - r * 0.4, cx - r * 0.1, cy - r, cx + r, cy - r);
  dl.curveTo(cx + r, cy + r * 0.1, cx + r * 0.2, cy + r, cx - r, cy + r);
  dl.closePath();
}

void flamePath(DrawList& dl, double cx, double cy, double r) {
  dl.beginPath();
  // The tip stands 1.15 r above the centre, while the base curve dips to about 0.93 r below it, so
  // the flame sits slightly high around (cx, cy).
  dl.moveTo(cx, cy - r * 1.15);
  dl.curveTo(cx + r * 0.3, cy - r * 0.5, cx + r * 0.95, cy - r * 0.1, cx + r * 0.7, cy + r * 0.55);
  dl.curveTo(cx + r * 0.5, cy + r * 1.05, cx - r * 0.5, cy + r * 1.05, cx - r * 0.7, cy + r * 0.55);
  dl.curveTo(cx - r * 0.9, cy, cx - r * 0.2, cy - r * 0.4, cx, cy - r * 1.15);
  dl.closePath();
}

void registerPropPainters() {
  registerRevealPainters();
  registerSocketPainters();
  registerLockPainters();
  registerGemPainters();
  registerPagePainters();
}

}  // namespace art
