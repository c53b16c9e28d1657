// Item pictures of figures and figurines: the animals, the girl, the totem, the doll, the mummy, the lord,
// the lion and the four devil masks.
#include <cmath>

#include "art/items_paint.h"

namespace art::itemart {

namespace {

// Skin is a fixed colour shared by the girl and the doll; only what takes `k.main` or `k.trim`
// changes with the Look.
const Color kSkin = pf::rgb(0xf2cda6);
const Color kBlush = pf::rgb(0xe88a8a, 0.55f);
const Color kWoodBase = kWood;

// A small round plinth that figurines stand on, its top at y.
void plinth(DrawList& dl, double y, double rx) {
  // The side is painted first and the top ellipse after it, so the ellipse covers the straight
  // upper edge. The bottom curve is pulled towards y + 12 but only gets to y + 10.75 at the
  // middle, because a cubic passes its control points at three quarters of the way.
  dl.beginPath();
  dl.moveTo(-rx, y);
  dl.lineTo(-rx, y + 7);
  dl.curveTo(-rx, y + 12, rx, y + 12, rx, y + 7);
  dl.lineTo(rx, y);
  dl.closePath();
  inked(dl, volume(dim(kWoodBase, 0.1), -rx, y, rx, y + 12));
  dl.beginPath();
  dl.ellipse(0, y, rx, 4.5);
  inked(dl, volume(lit(kWoodBase, 0.25), -rx, y - 4, rx, y + 4));
}

// The highlight is offset and sized in fractions of r, so it stays inside the pupil at any size:
// its far edge lies about 0.85 r from the centre. It sits on the same side in both eyes rather
// than being mirrored, as if lit by one lamp.
void eyeDot(DrawList& dl, double x, double y, double r) {
  dl.fillEllipse(x, y, r, r, kInk);
  dl.fillEllipse(x - r * 0.35, y - r * 0.35, r * 0.35, r * 0.35, kCream);
}

}  // namespace

// As in the painters below, the figure is built around the origin with y growing downwards, back
// to front, so the order of the blocks decides what hides what. `k.main` colours the plumage;
// `k.trim` colours the eyes, beak and feet.
void paintOwl(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 41, 26, 5);
  // Ear tufts behind the head.
  shape(dl, {{-24, -16}, {-26, -42}, {-8, -26}});
  inked(dl, k.main);
  shape(dl, {{24, -16}, {26, -42}, {8, -26}});
  inked(dl, k.main);
  dl.beginPath();
  dl.ellipse(0, 5, 27, 35);
  inked(dl, orb(k.main, 0, 5, 35));
  // Belly with chevron feathers.
  dl.beginPath();
  dl.ellipse(0, 19, 15, 18);
  dl.fill(lit(k.main, 0.45));
  for (int r = 0; r < 3; ++r)
    for (int c = -1; c <= 1; ++c) {
      // Odd rows shift right by half a column step, so the feathers interlock: rows 0 and 2 put
      // them at x = -10, -2, 6 and row 1 at -6, 2, 10, with y = 12, 20, 28.
      double x = c * 8 + (r % 2) * 4 - 2, y = 12 + r * 8;
      if (std::abs(x) > 12) continue;
      dl.beginPath();
      dl.moveTo(x - 3, y);
      dl.lineTo(x, y + 3);
      dl.lineTo(x + 3, y);
      dl.stroke(dim(k.main, 0.2), 1.8);
    }
  // Wings folded at the sides.
  for (int s : {-1, 1}) {
    // `s` is -1 for the left side and 1 for the right. It multiplies x only, so one set of
    // coordinates gives both mirrored halves; an x written without it lands on the same spot
    // twice.
    dl.beginPath();
    dl.moveTo(s * 25, -6);
    dl.curveTo(s * 36, 8, s * 32, 30, s * 16, 38);
    dl.curveTo(s * 22, 24, s * 22, 8, s * 25, -6);
    dl.closePath();
    inked(dl, dim(k.main, 0.25), kFine + 0.6);
  }
  // Facial disc and the big round eyes.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.circle(s * 10.5, -11, 12);
    dl.fill(lit(k.main, 0.6));
  }
  // The eyes need a loop of their own after both discs. The right disc reaches x = -1.5 and the
  // left eye's rim x = -2 before its ink width, so drawing disc and eye together would let the
  // second disc run up against the first eye's outline.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.circle(s * 10.5, -11, 8.5);
    inked(dl, k.trim, kFine);
    eyeDot(dl, s * 10.5, -11, 4.4);
  }
  shape(dl, {{-4.5, -3}, {4.5, -3}, {0, 7}});
  inked(dl, k.trim, kFine);
  // Feet.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.ellipse(s * 9, 39, 6, 3.2);
    inked(dl, k.trim, kFine);
  }
}

// `k.main` is the fur and `k.trim` only the irises. The tail is painted first because its root at
// (12, 36) must vanish under the body, which is about 24 wide to either side there.
void paintCat(DrawList& dl, const Look& k) {
  groundShadow(dl, 4, 41, 28, 5);
  // The tail curls up on the right.
  dl.beginPath();
  dl.moveTo(12, 36);
  dl.curveTo(40, 38, 42, 12, 32, 0);
  tube(dl, k.main, 9);
  // Body: a sitting pear shape.
  dl.beginPath();
  dl.moveTo(0, -8);
  dl.curveTo(18, -8, 27, 18, 24, 38);
  dl.lineTo(-24, 38);
  dl.curveTo(-27, 18, -18, -8, 0, -8);
  dl.closePath();
  inked(dl, volume(k.main, -24, -8, 24, 38));
  dl.beginPath();
  dl.ellipse(0, 16, 9, 15);
  dl.fill(fade(kCream, 0.7));
  // Front paws.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.ellipse(s * 8, 37, 7, 4);
    inked(dl, lit(k.main, 0.35), kFine);
  }
  // Ears, then the head over their roots.
  for (int s : {-1, 1}) {
    // The `.0` matters: `s * 20` would be a non-constant int, and turning that into a double
    // inside braces is a narrowing conversion that does not compile. Plain constants such as -22
    // are allowed.
    shape(dl, {{s * 20.0, -22}, {s * 17.0, -45}, {s * 3.0, -32}});
    inked(dl, k.main);
    shape(dl, {{s * 16.0, -27}, {s * 15.5, -39}, {s * 7.0, -32}});
    dl.fill(pf::rgb(0xe79aa0));
  }
  dl.beginPath();
  dl.ellipse(0, -19, 22, 18);
  inked(dl, orb(k.main, 0, -19, 22));
  // Green eyes with slit pupils.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.ellipse(s * 8.5, -21, 5.2, 5.8);
    inked(dl, k.trim, kFine);
    // The slit is drawn by hand because `eyeDot` makes round pupils only. The highlight's -2 is
    // not multiplied by `s`, which keeps the glint on the same side of both eyes.
    dl.fillEllipse(s * 8.5, -21, 1.7, 4.6, kInk);
    dl.fillEllipse(s * 8.5 - 2, -23, 1.2, 1.2, kCream);
  }
  shape(dl, {{-3.2, -12}, {3.2, -12}, {0, -8.8}});
  dl.fill(pf::rgb(0xe07a86));
  dl.beginPath();
  dl.moveTo(0, -9);
  dl.lineTo(0, -6.5);
  // This second moveTo starts a new subpath, so the short line under the nose and the two halves
  // of the mouth, which meet at (0, -6.5), are inked in one call.
  dl.moveTo(-4.5, -4.8);
  dl.curveTo(-2, -3.5, 0, -5, 0, -6.5);
  dl.curveTo(0, -5, 2, -3.5, 4.5, -4.8);
  inkLine(dl, 1.6);
  for (int s : {-1, 1}) {
    seg(dl, s * 7, -9, s * 23, -12, fade(kInk, 0.8), 1.3);
    seg(dl, s * 7, -7, s * 22, -5, fade(kInk, 0.8), 1.3);
  }
}

void paintFish(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 38, 34, 5);
  // The shadow is already down, so it stays level while the fish alone is tilted by 0.08 radians,
  // about 4.6 degrees. The matching restore at the end must stay, or the tilt would carry over to
  // whatever is drawn next.
  dl.save();
  dl.rotate(-0.08);
  // Tail and fins behind the body.
  dl.beginPath();
  // The tail starts at x = 22 while the body drawn later runs to x = 28, so the joint is hidden.
  dl.moveTo(22, 0);
  dl.curveTo(30, -8, 36, -18, 45, -24);
  dl.curveTo(39, -8, 39, 8, 45, 24);
  dl.curveTo(36, 18, 30, 8, 22, 0);
  dl.closePath();
  inked(dl, volume(k.trim, 22, -24, 45, 24));
  dl.beginPath();
  dl.moveTo(-14, -18);
  dl.curveTo(-8, -36, 12, -36, 16, -14);
  dl.closePath();
  inked(dl, k.trim);
  dl.beginPath();
  dl.moveTo(-6, 18);
  dl.curveTo(-2, 30, 10, 30, 12, 16);
  dl.closePath();
  inked(dl, k.trim);
  // Body.
  dl.beginPath();
  dl.moveTo(-43, 0);
  dl.curveTo(-32, -28, 12, -30, 28, 0);
  dl.curveTo(12, 30, -32, 28, -43, 0);
  dl.closePath();
  inked(dl, orb(k.main, -10, -2, 32));
  // Scales, gill and eye.
  for (int r = -1; r <= 1; ++r)
    for (int c = 0; c < 3; ++c) {
      // The outer rows sit 4 to the left of the middle one: x = -10, -1, 8 against -6, 3, 12. The
      // arc from -90 to 90 degrees is the right half of a circle, so the scales bulge towards the
      // tail.
      double x = -6 + c * 9 - (r == 0 ? 0 : 4), y = r * 9;
      dl.beginPath();
      dl.arc(x, y, 4.5, -kPi / 2, kPi / 2);
      dl.stroke(dim(k.main, 0.3), 1.6);
    }
  dl.beginPath();
  dl.moveTo(-20, -15);
  dl.curveTo(-13, -6, -13, 6, -20, 15);
  dl.stroke(dim(k.main, 0.35), kFine);
  dl.beginPath();
  dl.circle(-29, -5, 6.5);
  inked(dl, kCream, kFine);
  // The pupil is centred 1 to the left of the eyeball, so the fish looks the way it faces.
  eyeDot(dl, -30, -5, 3.4);
  seg(dl, -43, 2, -37, 3, kInk, 1.8);
  dl.restore();
}

void paintGirl(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 42, 26, 4);
  dl.save();
  // The shift is applied outside the scale, so a height y in the code ends up at 1.1 y - 3: the
  // plinth's top at 31 lands at 31.1 and its lowest point, 41.75, at about 42.9. The shadow was
  // drawn before this and keeps its unscaled numbers.
  dl.translate(0, -3);
  dl.scale(1.1, 1.1);
  plinth(dl, 31, 21);
  // Legs and shoes.
  for (int s : {-1, 1}) {
    seg(dl, s * 5, 18, s * 5, 31, kInk, 5.5);
    seg(dl, s * 5, 18, s * 5, 29, kSkin, 2.6);
    dl.fillEllipse(s * 6, 32, 4.5, 2.8, kInk);
  }
  // Arms by the sides.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.moveTo(s * 8, -8);
    dl.lineTo(s * 16, 10);
    tube(dl, kSkin, 7);
  }
  // Dress.
  dl.beginPath();
  dl.moveTo(-7, -10);
  dl.lineTo(7, -10);
  dl.lineTo(19, 20);
  dl.curveTo(7, 25, -7, 25, -19, 20);
  dl.closePath();
  inked(dl, volume(k.main, -19, -10, 19, 24));
  dl.beginPath();
  dl.moveTo(-16, 14);
  dl.curveTo(-6, 18, 6, 18, 16, 14);
  dl.stroke(fade(kCream, 0.8), kFine);
  shape(dl, {{-7, -10}, {0, -3}, {7, -10}});
  inked(dl, kCream, kFine);
  // Head with pigtails.
  for (int s : {-1, 1}) {
    // The bunches go down before the head: their inner edge at x = 9 falls within the head's
    // radius of 12.5 and is covered by it.
    dl.beginPath();
    dl.circle(s * 15, -20, 6);
    inked(dl, k.trim, kFine + 0.6);
    dl.beginPath();
    dl.circle(s * 11.5, -25, 2.6);
    inked(dl, k.main, 1.6);
  }
  dl.beginPath();
  dl.circle(0, -22, 12.5);
  inked(dl, orb(kSkin, 0, -22, 12.5));
  dl.beginPath();
  // The cap starts and ends at the head's widest points, x = -12.5 and 12.5. The return curve has
  // uneven control points, which gives a lopsided fringe instead of a straight one.
  dl.moveTo(-12.5, -22);
  dl.curveTo(-13, -39, 13, -39, 12.5, -22);
  dl.curveTo(8, -29, -4, -31, -12.5, -22);
  dl.closePath();
  inked(dl, volume(k.trim, -12, -36, 12, -22), kFine + 0.6);
  eyeDot(dl, -4.5, -20, 1.8);
  eyeDot(dl, 4.5, -20, 1.8);
  dl.fillEllipse(-8, -15.5, 2.6, 1.6, kBlush);
  dl.fillEllipse(8, -15.5, 2.6, 1.6, kBlush);
  dl.beginPath();
  // With y downwards, angles between 0 and pi lie below the centre, so this arc is a smile;
  // trimming 0.3 radians from both ends shortens it.
  dl.arc(0, -16.5, 3.5, 0.3, kPi - 0.3);
  inkLine(dl, 1.5);
  dl.restore();
}

void paintTotem(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 42, 24, 4);
  // Spread wings at the top.
  for (int s : {-1, 1}) {
    // The wing roots at x = 10 lie behind the column, which is 14 wide to either side and is
    // painted afterwards.
    shape(dl, {{s * 10.0, -36}, {s * 38.0, -40}, {s * 33.0, -31}, {s * 38.0, -26}, {s * 30.0, -19}, {s * 10.0, -20}});
    inked(dl, volume(k.trim, -38, -40, 38, -19));
    seg(dl, s * 16, -30, s * 30, -31, dim(k.trim, 0.35), 1.6);
  }
  // The carved column and its foot.
  dl.beginPath();
  dl.roundRect(-19, 33, 38, 9, 3);
  inked(dl, volume(dim(k.main, 0.3), -19, 33, 19, 42));
  dl.beginPath();
  // The column ends at y = 35, overlapping the foot that starts at 33, so no gap shows between
  // them. The two grooves at -16 and 12 then divide it into three fields; the faces and the band
  // below are placed to fit them.
  dl.roundRect(-14, -44, 28, 79, 6);
  inked(dl, volume(k.main, -14, -44, 14, 35));
  for (double y : {-16.0, 12.0}) seg(dl, -13, y, 13, y, dim(k.main, 0.45), kFine);
  // Top face: a bird with a hooked beak.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.circle(s * 6, -34, 3.8);
    inked(dl, kCream, 1.6);
    dl.fillEllipse(s * 6, -34, 1.8, 1.8, kInk);
  }
  shape(dl, {{-4.5, -29}, {4.5, -29}, {0, -19}});
  inked(dl, kGold, 1.8);
  // Middle face: brows, eyes, nose, a mouth of teeth.
  for (int s : {-1, 1}) {
    seg(dl, s * 3, -11, s * 11, -9, kInk, 2.8);
    dl.beginPath();
    dl.ellipse(s * 6.5, -5, 4.2, 3);
    inked(dl, kCream, 1.6);
    dl.fillEllipse(s * 6.5, -5, 1.8, 1.8, kInk);
  }
  dl.beginPath();
  dl.rect(-2.5, -6, 5, 8);
  dl.fill(dim(k.main, 0.35));
  dl.beginPath();
  dl.roundRect(-9, 4, 18, 6, 2);
  inked(dl, k.trim, 1.6);
  // Three strokes across a mouth 18 wide leave four equal teeth of 4.5.
  for (double x : {-4.5, 0.0, 4.5}) seg(dl, x, 4.5, x, 9.5, kCream, 1.2);
  // Bottom band of chevrons.
  for (double y : {18.0, 26.0}) {
    dl.beginPath();
    dl.moveTo(-12, y);
    // Six steps of 4 run from x = -12 to 12. Odd points drop by 4 and even ones return to y,
    // giving three V shapes that end level and stay 2 inside the column's edges.
    for (int i = 1; i <= 6; ++i) dl.lineTo(-12 + i * 4, y + ((i % 2) ? 4 : 0));
    dl.stroke(dim(k.main, 0.45), 1.8);
  }
  gloss(dl, -7, -10, 4, 18, 0.35);
}

void paintDoll(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 40, 40, 5);
  // Sitting slumped: floppy legs in striped stockings splayed out in front, the shoes turned up.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.moveTo(s * 8, 24);
    dl.lineTo(s * 30, 34);
    tube(dl, kCream, 9);
    for (double t : {0.4, 0.7}) {
      // The stripe's centre is found along the leg, which runs from (8, 24) to (30, 34): t = 0.4
      // gives (16.8, 28) and t = 0.7 gives (23.4, 31), with x mirrored for the left leg.
      double x = s * (8 + 22 * t), y = 24 + 10 * t;
      seg(dl, x - 1.6, y - 3.6, x + 1.6, y + 3.6, k.main, 2);
    }
    dl.beginPath();
    dl.ellipse(s * 36, 33, 5, 6.5);
    inked(dl, pf::rgb(0x8a2f2a), kFine);
  }
  // Arms held out, with mitten hands.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.moveTo(s * 7, -6);
    dl.lineTo(s * 27, 4);
    tube(dl, kSkin, 8);
    dl.beginPath();
    dl.circle(s * 29, 5, 5);
    inked(dl, kSkin, kFine);
  }
  // Dress with polka dots and a patch.
  dl.beginPath();
  dl.moveTo(-9, -12);
  dl.lineTo(9, -12);
  dl.lineTo(22, 22);
  dl.curveTo(8, 27, -8, 27, -22, 22);
  dl.closePath();
  inked(dl, volume(k.main, -22, -12, 22, 26));
  for (Point p : {Point{-10, 6}, Point{4, 0}, Point{12, 14}, Point{-3, 16}, Point{-1, -6}})
    dl.fillEllipse(p.x, p.y, 2, 2, fade(kCream, 0.85));
  // The patch comes after the dots because it overlaps the one at (12, 14) and has to cover its
  // edge.
  dl.beginPath();
  dl.rect(5, 6, 8, 7);
  dl.fill(pf::rgb(0xe0a030));
  inkLine(dl, 1.2);
  // Big head under a mop of yarn hair, lolling to one side.
  dl.save();
  // Moving to (0, -12), rotating and moving back turns the head about the neck, where the dress
  // begins, instead of about the origin. Up to the restore, hair and face are therefore written in
  // upright coordinates and lean together by about 16 degrees.
  dl.translate(0, -12);
  dl.rotate(-0.28);
  dl.translate(0, 12);
  dl.beginPath();
  dl.circle(0, -27, 16);
  inked(dl, orb(kSkin, 0, -27, 16));
  for (int i = 0; i <= 6; ++i) {
    // The seven curls run over the top half of the head in steps of 30 degrees: i = 0 is at the
    // left (-14.5, -27), i = 3 at the top (0, -41.5) and i = 6 at the right. Neighbours are about
    // 7.5 apart with a radius of 5.2, so they overlap into one mop.
    double a = kPi + i * kPi / 6;
    dl.beginPath();
    dl.circle(std::cos(a) * 14.5, -27 + std::sin(a) * 14.5, 5.2);
    inked(dl, k.trim, 1.8);
  }
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.moveTo(s * 14, -24);
    dl.curveTo(s * 22, -16, s * 20, -6, s * 17, -2);
    tube(dl, k.trim, 7);
  }
  // Button eyes, cheeks and a stitched smile.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.circle(s * 6, -26, 3.2);
    dl.fill(kInk);
    seg(dl, s * 6 - 1.2, -27.2, s * 6 + 1.2, -24.8, lit(kInk, 0.5), 0.9);
    seg(dl, s * 6 - 1.2, -24.8, s * 6 + 1.2, -27.2, lit(kInk, 0.5), 0.9);
    dl.fillEllipse(s * 10, -20, 3, 2, kBlush);
  }
  dl.beginPath();
  dl.arc(0, -22, 6, 0.45, kPi - 0.45);
  dl.stroke(pf::rgb(0xa3343a), 1.6);
  for (int i = -2; i <= 2; ++i) {
    // The stitches use the centre and radius of the smile arc, so they sit on it; i = 0 is the
    // lowest point, (0, -16). If the arc is moved or resized, the 6 and -22 here must follow.
    double a = kPi / 2 - i * 0.3;
    double x = std::cos(a) * 6, y = -22 + std::sin(a) * 6;
    seg(dl, x, y - 1.4, x, y + 1.4, pf::rgb(0xa3343a), 1);
  }
  dl.restore();
}

void paintMummy(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 42, 22, 4);
  // A loose bandage end trailing from the side.
  dl.beginPath();
  dl.moveTo(16, 8);
  dl.curveTo(28, 14, 26, 28, 34, 34);
  tube(dl, dim(k.main, 0.1), 7);
  // The wrapped body, banded.
  dl.save();
  dl.beginPath();
  dl.roundRect(-21, -42, 42, 82, 19);
  dl.fill(volume(k.main, -18, -42, 18, 40));
  // The band lines run from x = -23 to 23, past the body's sides at 21, and rely on this clip to
  // end on the rounded outline.
  dl.clip();
  for (int i = 0; i < 11; ++i) {
    double y = -40 + i * 8;
    // Alternate lines tilt opposite ways, which makes the wrappings look crossed: i = 0 goes from
    // y = -42 to -36 and i = 1 from -28 to -34.
    seg(dl, -23, y + (i % 2 ? 4 : -2), 23, y + (i % 2 ? -2 : 4), dim(k.main, 0.3), 1.6);
  }
  dl.restore();
  dl.beginPath();
  // The outline waits until the clip has been restored, since the clip would cut away the outer
  // half of the stroke. It must repeat the body's rectangle exactly.
  dl.roundRect(-21, -42, 42, 82, 19);
  inkLine(dl, kOut);
  // The gap in the wrappings, with glowing eyes.
  dl.beginPath();
  dl.roundRect(-15, -30, 30, 10, 5);
  inked(dl, pf::rgb(0x2b1d14), kFine);
  for (int s : {-1, 1}) {
    dl.fillEllipse(s * 6.5, -25, 3.8, 3.3, k.trim);
    dl.fillEllipse(s * 6.5, -25, 1.5, 1.5, kInk);
  }
  // Arms folded across the chest.
  for (int s : {-1, 1}) {
    dl.beginPath();
    // The arms run past the middle to the other side and cross near (0, 1). The right one is drawn
    // second and so lies on top.
    dl.moveTo(s * 18, -6);
    dl.lineTo(-s * 10, 5);
    tube(dl, lit(k.main, 0.2), 9);
  }
  gloss(dl, -8, -28, 4, 8, 0.4);
}

void paintLord(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 43, 26, 4);
  Color body = k.main;
  // Stepped base.
  dl.beginPath();
  dl.roundRect(-23, 31, 46, 10, 4);
  inked(dl, volume(body, -23, 31, 23, 41));
  dl.beginPath();
  // This step reaches y = 32, 1 below the top of the lower step, and is painted over it to close
  // the seam. The body then ends at y = 24 with a half width of 15, inside the step's 17.
  dl.roundRect(-17, 24, 34, 8, 3);
  inked(dl, volume(body, -17, 24, 17, 32));
  // Flared body.
  dl.beginPath();
  dl.moveTo(-8, -10);
  dl.curveTo(-9, 6, -13, 18, -15, 24);
  dl.lineTo(15, 24);
  dl.curveTo(13, 18, 9, 6, 8, -10);
  dl.closePath();
  inked(dl, volume(body, -15, -10, 15, 24));
  gloss(dl, -5, 6, 2.5, 12, 0.6);
  // Collar, head and crown.
  dl.beginPath();
  dl.ellipse(0, -11, 14, 4.5);
  inked(dl, volume(body, -14, -15, 14, -6));
  dl.beginPath();
  dl.ellipse(0, -20, 10, 8);
  inked(dl, orb(body, 0, -20, 10));
  shape(dl, {{-11, -22}, {-13, -33}, {-6, -28}, {0, -35}, {6, -28}, {13, -33}, {11, -22}});
  inked(dl, volume(k.trim, -13, -35, 13, -22), kFine + 0.6);
  dl.fillEllipse(0, -26, 2, 2, pf::rgb(0xc0392b));
  // The cross on top.
  shape(dl, {{-2.5, -46},
             {2.5, -46},
             {2.5, -42.5},
             {6.5, -42.5},
             {6.5, -38},
             {2.5, -38},
             {2.5, -34},
             {-2.5, -34},
             {-2.5, -38},
             {-6.5, -38},
             {-6.5, -42.5},
             {-2.5, -42.5}});
  // The cross's foot reaches y = -34, just below the crown's middle point at -35, so the two join
  // without a gap.
  inked(dl, k.trim, kFine);
}

void paintLion(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 42, 28, 4);
  // Tail with its tuft.
  dl.beginPath();
  dl.moveTo(12, 34);
  dl.curveTo(30, 38, 36, 26, 34, 16);
  tube(dl, k.main, 6);
  dl.beginPath();
  dl.circle(34, 14, 5.5);
  inked(dl, k.trim, kFine);
  // Seated body and front paws.
  dl.beginPath();
  dl.moveTo(-16, 6);
  dl.curveTo(-24, 22, -23, 38, -14, 40);
  dl.lineTo(14, 40);
  dl.curveTo(23, 38, 24, 22, 16, 6);
  dl.closePath();
  inked(dl, volume(k.main, -24, 6, 24, 40));
  for (int s : {-1, 1}) {
    seg(dl, s * 6, 22, s * 7, 36, dim(k.main, 0.35), kFine);
    dl.beginPath();
    dl.ellipse(s * 8, 38.5, 7, 3.8);
    inked(dl, lit(k.main, 0.3), kFine);
  }
  // Mane: a shaggy ring of pointed tufts around the face, wider than the body, so that even its
  // outline alone (a socket's hollow) is a lion's and not a cat's.
  const int n = 14;
  // `cy` is the centre of the head: the mane, ears and face are all placed from it and move
  // together, but the body and paws have fixed numbers and do not follow. `rIn` is the radius of
  // the notches between tufts, and `rOut` is the radius the tips are pulled towards.
  const double cy = -14, rIn = 21, rOut = 33;
  // This only builds the path; the caller paints it afterwards. `grow` is added to all the radii,
  // so a negative value gives a smaller ring with the same tufts.
  auto mane = [&](double grow) {
    dl.beginPath();
    for (int i = 0; i <= n; ++i) {
      double a = -kPi / 2 + i * 2 * kPi / n;
      double x = std::cos(a) * (rIn + grow), y = cy + std::sin(a) * (rIn + grow);
      // The first point has no tuft leading to it, so it just opens the path. The loop runs to i =
      // n inclusive so that the fourteenth tuft comes back round to that point.
      if (i == 0) {
        dl.moveTo(x, y);
        continue;
      }
      // Half a step back from `a` is midway between the previous notch and this one. With 14 tufts
      // a step is about 25.7 degrees, and the added 0.08 radians is the lean.
      double tip = a - kPi / n + 0.08;  // tufts lean a little, as hair does
      // The tip is a control point and not a point on the curve, so the outline stays inside
      // `rOut`; raise `rOut` further than the wanted size when lengthening the tufts.
      dl.curveTo(std::cos(tip - 0.12) * (rOut - 6 + grow), cy + std::sin(tip - 0.12) * (rOut - 6 + grow),
                 std::cos(tip) * (rOut + grow), cy + std::sin(tip) * (rOut + grow), x, y);
    }
    dl.closePath();
  };
  mane(0);
  inked(dl, orb(k.trim, 0, cy, rOut));
  // The inner ring has notches at radius 14 and tips pulled towards 26. The face, about 16 in
  // radius, hides its notches, leaving the darker tufts as shading around the head.
  mane(-7);
  dl.fill(fade(dim(k.trim, 0.25), 0.6));
  // Ears and face.
  for (int s : {-1, 1}) {
    dl.beginPath();
    dl.circle(s * 12, cy - 13, 5);
    inked(dl, k.main, kFine);
  }
  dl.beginPath();
  dl.ellipse(0, cy + 1, 15.5, 16);
  inked(dl, orb(k.main, 0, cy, 16));
  for (int s : {-1, 1}) {
    seg(dl, s * 3, cy - 8, s * 10, cy - 7, dim(k.main, 0.5), 1.8);
    eyeDot(dl, s * 6.5, cy - 3, 2.2);
    dl.beginPath();
    // The muzzle's two pads overlap at the middle, being 4.2 off centre with a radius of 5.2. The
    // nose and mouth are drawn later, over that join.
    dl.circle(s * 4.2, cy + 7, 5.2);
    dl.fill(lit(k.main, 0.65));
  }
  shape(dl, {{-4.5, cy + 2}, {4.5, cy + 2}, {0, cy + 6.5}});
  inked(dl, pf::rgb(0x5a2e1a), 1.4);
  dl.beginPath();
  dl.moveTo(0, cy + 6.5);
  dl.lineTo(0, cy + 9);
  dl.moveTo(-4, cy + 11);
  dl.curveTo(-2, cy + 12, 0, cy + 11, 0, cy + 9);
  dl.curveTo(0, cy + 11, 2, cy + 12, 4, cy + 11);
  inkLine(dl, 1.4);
}

// `k.variant` selects the horns alone; ears, face and grin are common to the family. The horns and
// ears come first so that the face covers their roots.
void paintDevilMask(DrawList& dl, const Look& k) {
  groundShadow(dl, 2, 42, 24, 4);
  Color horn = k.trim;
  // Horns, each family member its own shape.
  for (int s : {-1, 1}) {
    dl.beginPath();
    // A case only lays out one closed path, which the shared `inked` call after the switch paints,
    // so a new shape needs its own moveTo, closePath and break. Values other than 0, 1 and 2 get
    // the antlers.
    switch (k.variant) {
      case 0:  // short hooked horns
        dl.moveTo(s * 22, -20);
        dl.curveTo(s * 32, -26, s * 36, -36, s * 31, -45);
        dl.curveTo(s * 26, -36, s * 18, -31, s * 10, -28);
        dl.closePath();
        break;
      case 1:  // long straight spikes
        dl.moveTo(s * 21, -21);
        dl.lineTo(s * 25, -47);
        dl.lineTo(s * 10, -27);
        dl.closePath();
        break;
      case 2:  // ram's horns curling down beside the face
        dl.moveTo(s * 12, -26);
        dl.curveTo(s * 22, -46, s * 44, -40, s * 43, -22);
        dl.curveTo(s * 42, -8, s * 28, -6, s * 27, -16);
        dl.curveTo(s * 27, -22, s * 33, -24, s * 34, -19);
        dl.curveTo(s * 32, -32, s * 24, -30, s * 20, -20);
        dl.closePath();
        break;
      default:  // jagged antlers
        dl.moveTo(s * 20, -22);
        dl.lineTo(s * 30, -31);
        dl.lineTo(s * 38, -29);
        dl.lineTo(s * 33, -35);
        dl.lineTo(s * 31, -47);
        dl.lineTo(s * 24, -37);
        dl.lineTo(s * 12, -27);
        dl.closePath();
        break;
    }
    inked(dl, volume(horn, -40, -47, 40, -18));
    if (k.variant == 2) {
      // Ridges across the curl.
      for (double t : {0.2, 0.4, 0.6}) {
        // The ridges are short spokes around (31, -26), from radius 6 to 13. The three values of t
        // give angles of about -122, -83 and -43 degrees, across the upper part of the curl; `s`
        // multiplies the whole x, centre included, to mirror them.
        double a = -kPi * 0.9 + t * kPi * 1.1;
        seg(dl, s * (31 + std::cos(a) * 6), -26 + std::sin(a) * 6, s * (31 + std::cos(a) * 13), -26 + std::sin(a) * 13,
            dim(horn, 0.4), 1.6);
      }
    }
  }
  // Pointed ears.
  for (int s : {-1, 1}) {
    shape(dl, {{s * 24.0, -10}, {s * 40.0, -16}, {s * 26.0, 4}});
    inked(dl, dim(k.main, 0.15));
  }
  // The face: broad brow, pointed chin.
  dl.beginPath();
  dl.moveTo(-27, -20);
  dl.curveTo(-29, 6, -16, 28, 0, 40);
  dl.curveTo(16, 28, 29, 6, 27, -20);
  dl.curveTo(15, -31, -15, -31, -27, -20);
  dl.closePath();
  inked(dl, orb(k.main, -2, -2, 34));
  // Eye holes under angry brows.
  for (int s : {-1, 1}) {
    shape(dl, {{s * 21.0, -10}, {s * 6.0, -5}, {s * 8.0, 1}, {s * 18.0, 0}});
    inked(dl, pf::rgb(0x1a0e07), 1.6);
    dl.beginPath();
    // The brows drop 7 towards the nose over a width of 18, and that slope makes the scowl; the
    // eye holes slant the same way.
    dl.moveTo(s * 23, -16);
    dl.lineTo(s * 5, -9);
    dl.stroke(dim(k.main, 0.6), 3.6);
  }
  // Nose and a toothy grin.
  dl.beginPath();
  dl.moveTo(-3, 4);
  dl.curveTo(-1, 10, 1, 10, 3, 4);
  dl.stroke(dim(k.main, 0.5), 2);
  dl.beginPath();
  // The mouth is a crescent between two curves that share their corners: at the middle the upper
  // lip is at y = 17 and the lower at 23. The fangs hang from the upper lip to 21.5.
  dl.moveTo(-15, 14);
  dl.curveTo(-8, 26, 8, 26, 15, 14);
  dl.curveTo(8, 18, -8, 18, -15, 14);
  dl.closePath();
  inked(dl, pf::rgb(0x1a0e07), 1.8);
  for (int s : {-1, 1}) {
    shape(dl, {{s * 9.0, 16.8}, {s * 5.0, 17.5}, {s * 7.0, 21.5}});
    dl.fill(kCream);
  }
  gloss(dl, -12, -17, 7, 4, 0.5);
}

}  // namespace art::itemart
