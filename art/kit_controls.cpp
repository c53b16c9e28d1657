// The kit's controls: the raised teal button (square and round), labels, and the white glyphs on them.
#include <cmath>

#include "art/kit.h"

namespace art {
namespace {

// Paints buttons and their glyphs back to front into the DrawList: shadow, lip, face, gloss, then
// icon and label. The two base painters return the geometry of the face, meaning the box without
// its lip, and labelButton and iconButton centre their content on that rather than on the full
// box. Icons go through drawIcon, which runs the same glyph code twice, once as a shadow and once
// in colour; arrows are handed on to chevron. Nothing is kept between calls, and chevron restores
// the transform it changes.
struct Tone {
  pf::Color hi, body, lo, lip;
};
Tone toneOf(ButtonTone t) {
  if (t == ButtonTone::Secondary) return {kMutedHi, kMuted, kMutedLo, mix(kMutedLo, kShadow, 0.5f)};
  return {kAccentHi, kAccent, kAccentLo, kAccentLip};
}

// Ten points, 36 degrees apart, alternate between the outer and inner radius. The walk starts at
// -90 degrees, which is straight up because y grows downward: i = 0 gives (cx, cy - ro) and i = 5
// the bottom notch at (cx, cy + ri). It adds only the outline, so the caller begins the path and
// fills it.
void star(DrawList& dl, double cx, double cy, double ro, double ri) {
  std::vector<pf::Point> pts;
  for (int i = 0; i < 10; ++i) {
    double a = -kPi / 2 + i * kPi / 5;
    double r = (i % 2 == 0) ? ro : ri;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  dl.polygon(pts);
}

void glyph(DrawList& dl, Icon icon, double cx, double cy, double s, pf::Color c) {
  // The floor of 3 holds for glyphs smaller than about 21: at s = 20 the product is 2.8 and 3 is
  // used, at s = 32 it is 4.48.
  double w = std::max(3.0, s * 0.14);  // glyph stroke weight
  switch (icon) {
    case Icon::None:
      break;
    case Icon::Play:
      dl.beginPath();
      dl.polygon({{cx - s * 0.3, cy - s * 0.4}, {cx + s * 0.42, cy}, {cx - s * 0.3, cy + s * 0.4}});
      dl.fill(c);
      // Stroking the filled shape in its own colour fattens it by half the stroke width on each
      // side.
      dl.stroke(c, w * 0.6);
      break;
    case Icon::Pause:
      dl.beginPath();
      dl.roundRect(cx - s * 0.32, cy - s * 0.38, s * 0.22, s * 0.76, s * 0.05);
      dl.roundRect(cx + s * 0.10, cy - s * 0.38, s * 0.22, s * 0.76, s * 0.05);
      dl.fill(c);
      break;
    case Icon::Star:
      dl.beginPath();
      star(dl, cx, cy + s * 0.03, s * 0.48, s * 0.2);
      dl.fill(c);
      dl.stroke(c, w * 0.4, pf::LineCap::Round, pf::LineJoin::Round);
      break;
    case Icon::Next:
    case Icon::ArrowRight:
      // Both icons share the right-pointing chevron. Next adds a shaft, so its chevron is smaller
      // and moved right, with its tip at 0.12 + 0.62 * 0.2 = 0.244 of s, near the shaft's end at
      // 0.3.
      if (icon == Icon::Next) {
        dl.beginPath();
        dl.moveTo(cx - s * 0.4, cy);
        dl.lineTo(cx + s * 0.3, cy);
        dl.stroke(c, w);
        chevron(dl, cx + s * 0.12, cy, s * 0.62, 0, c);
      } else {
        chevron(dl, cx, cy, s, 0, c);
      }
      break;
    case Icon::ArrowLeft:
      chevron(dl, cx, cy, s, kPi, c);
      break;
    case Icon::ArrowUp:
      chevron(dl, cx, cy, s, -kPi / 2, c);
      break;
    case Icon::ArrowDown:
      chevron(dl, cx, cy, s, kPi / 2, c);
      break;
    case Icon::Again: {
      double r = s * 0.34;
      dl.beginPath();
      // Runs from -63 to 243 degrees, a sweep of 306, leaving a 54 degree gap centred on the top.
      // The arrowhead below is placed at the arc's starting point, so the two angles must change
      // together.
      dl.arc(cx, cy, r, -kPi * 0.35, kPi * 1.35);
      dl.stroke(c, w, pf::LineCap::Round);
      double ax = cx + r * std::cos(-kPi * 0.35), ay = cy + r * std::sin(-kPi * 0.35);
      dl.beginPath();
      dl.polygon({{ax + s * 0.2, ay - s * 0.02}, {ax - s * 0.06, ay - s * 0.22}, {ax - s * 0.06, ay + s * 0.16}});
      dl.fill(c);
      break;
    }
    case Icon::Bulb: {
      double r = s * 0.3;
      double by = cy - s * 0.1;
      dl.beginPath();
      // Sweeps 252 degrees over the top and ends at the lower right, which is why the neck's right
      // corner comes next; taking the left one first would cross the outline.
      dl.arc(cx, by, r, kPi * 0.8, kPi * 2.2);
      dl.lineTo(cx + r * 0.45, by + r * 1.15);
      dl.lineTo(cx - r * 0.45, by + r * 1.15);
      dl.closePath();
      dl.fill(c);
      dl.beginPath();
      dl.moveTo(cx - r * 0.42, by + r * 1.45);
      dl.lineTo(cx + r * 0.42, by + r * 1.45);
      dl.moveTo(cx - r * 0.3, by + r * 1.75);
      dl.lineTo(cx + r * 0.3, by + r * 1.75);
      dl.stroke(c, w * 0.8);
      // A glint on the glass.
      dl.beginPath();
      dl.arc(cx, by, r * 0.6, kPi * 1.15, kPi * 1.45);
      dl.stroke(withAlpha(kAccentLo, 0.7), w * 0.5);
      break;
    }
    case Icon::Close:
    case Icon::Cross:
      dl.beginPath();
      dl.moveTo(cx - s * 0.3, cy - s * 0.3);
      dl.lineTo(cx + s * 0.3, cy + s * 0.3);
      dl.moveTo(cx + s * 0.3, cy - s * 0.3);
      dl.lineTo(cx - s * 0.3, cy + s * 0.3);
      dl.stroke(c, w * 1.2);
      break;
    case Icon::Check:
      dl.beginPath();
      dl.moveTo(cx - s * 0.36, cy + s * 0.02);
      dl.lineTo(cx - s * 0.1, cy + s * 0.28);
      dl.lineTo(cx + s * 0.38, cy - s * 0.3);
      dl.stroke(c, w * 1.2);
      break;
    case Icon::NoAds: {
      dl.beginPath();
      dl.roundRect(cx - s * 0.46, cy - s * 0.3, s * 0.92, s * 0.6, s * 0.1);
      dl.stroke(c, w * 0.6);
      dl.text("AD", cx, cy + s * 0.02,
              {std::max(kMinTextSize, s * 0.4), c, pf::Align::Center, pf::VAlign::Middle, true});
      dl.beginPath();
      dl.moveTo(cx - s * 0.42, cy + s * 0.42);
      dl.lineTo(cx + s * 0.42, cy - s * 0.42);
      dl.stroke(c, w * 0.8);
      break;
    }
    case Icon::Grid:
      dl.beginPath();
      for (int i = 0; i < 4; ++i) {
        // The column comes from i % 2 and the row from i < 2, so i = 1 is top right. Cells span
        // -0.36 to -0.04 and 0.04 to 0.36 of s, which keeps the grid centred with a gap of 0.08.
        double gx = cx + (i % 2 == 0 ? -s * 0.36 : s * 0.04), gy = cy + (i < 2 ? -s * 0.36 : s * 0.04);
        dl.roundRect(gx, gy, s * 0.32, s * 0.32, s * 0.07);
      }
      dl.fill(c);
      break;
    case Icon::Quit:
      dl.beginPath();
      // The ring is open for 72 degrees around the top, and the upright stroke drawn next passes
      // through that gap.
      dl.arc(cx, cy + s * 0.04, s * 0.34, -kPi * 0.3, kPi * 1.3);
      dl.stroke(c, w, pf::LineCap::Round);
      dl.beginPath();
      dl.moveTo(cx, cy - s * 0.42);
      dl.lineTo(cx, cy - s * 0.02);
      dl.stroke(c, w, pf::LineCap::Round);
      break;
  }
}

}  // namespace

// The shape is defined once, pointing right about the origin, and the rotation supplies the other
// directions. The stroke has a floor of 4, reached when s drops below about 23.5.
void chevron(DrawList& dl, double cx, double cy, double s, double angle, pf::Color c) {
  dl.save();
  dl.translate(cx, cy);
  dl.rotate(angle);
  dl.beginPath();
  dl.moveTo(-s * 0.22, -s * 0.4);
  dl.lineTo(s * 0.2, 0);
  dl.lineTo(-s * 0.22, s * 0.4);
  dl.stroke(c, std::max(4.0, s * 0.17), pf::LineCap::Round, pf::LineJoin::Round);
  dl.restore();
}

void drawIcon(DrawList& dl, Icon icon, double cx, double cy, double s, pf::Color c) {
  // A soft dark copy under the glyph lifts it off the teal.
  glyph(dl, icon, cx + 1, cy + 2, s, shadowTint(0.35 * c.a));
  glyph(dl, icon, cx, cy, s, c);
}

Rect buttonBase(DrawList& dl, Rect r, ButtonTone tone, double radius) {
  Tone t = toneOf(tone);
  // Capped at a tenth of the height so a low button keeps most of its box as face: at height 40
  // the lip is at most 4.
  double lip = std::min(kPressLip, r.h * 0.1);
  // A negative radius asks for one derived from the height: 60 gives 18, while 100 gives the cap
  // of 22.
  if (radius < 0) radius = std::min(r.h * 0.3, 22.0);
  Rect face{r.x, r.y, r.w, r.h - lip};
  // Shadow on the surface, then the lip, then the face.
  dl.beginPath();
  dl.roundRect(r.x + 2, r.y + lip + 3, r.w, r.h - lip, radius);
  dl.fill(shadowTint(0.35));
  dl.beginPath();
  // The lip has the size of the face but sits lower by its own depth, ending exactly at the bottom
  // of the box. The face painted over it leaves just the lower strip showing.
  dl.roundRect(r.x, r.y + lip, r.w, r.h - lip, radius);
  dl.fill(t.lip);
  inkLine(dl, kLine);
  dl.beginPath();
  dl.roundRect(face.x, face.y, face.w, face.h, radius);
  dl.fill(pf::Paint::linear(face.x, face.y, face.x, face.bottom(), {{0, t.hi}, {0.5, t.body}, {1, t.lo}}));
  inkLine(dl, kLine);
  // Gloss on the upper half, a rim of light along the top edge.
  dl.beginPath();
  dl.roundRect(face.x + 5, face.y + 4, face.w - 10, face.h * 0.42, std::max(2.0, radius - 4));
  dl.fill(pf::Paint::linear(0, face.y, 0, face.y + face.h * 0.46,
                            {{0, pf::rgb(0xffffff, 0.32f)}, {1, pf::rgb(0xffffff, 0.04f)}}));
  return face;
}

void roundButtonBase(DrawList& dl, Rect r, double& cx, double& cy, double& rad, ButtonTone tone) {
  Tone t = toneOf(tone);
  double d = std::min(r.w, r.h);
  double lip = std::min(kPressLip, d * 0.08);
  // The smaller side sets the diameter, so an oblong box still gets a circle. The extra 1 leaves
  // room for the outline.
  rad = (d - lip) / 2 - 1;
  cx = r.x + r.w / 2;
  // Centres face and lip together: the face moves up by half the lip, and its top and the lip's
  // bottom end up equally far from the box edges.
  cy = r.y + (r.h - lip) / 2;
  dl.beginPath();
  dl.circle(cx + 2, cy + lip + 3, rad);
  dl.fill(shadowTint(0.35));
  dl.beginPath();
  dl.circle(cx, cy + lip, rad);
  dl.fill(t.lip);
  inkLine(dl, kLine);
  dl.beginPath();
  dl.circle(cx, cy, rad);
  dl.fill(pf::Paint::linear(cx, cy - rad, cx, cy + rad, {{0, t.hi}, {0.5, t.body}, {1, t.lo}}));
  inkLine(dl, kLine);
  dl.beginPath();
  dl.ellipse(cx, cy - rad * 0.45, rad * 0.68, rad * 0.38);
  dl.fill(pf::Paint::linear(0, cy - rad * 0.85, 0, cy - rad * 0.05,
                            {{0, pf::rgb(0xffffff, 0.34f)}, {1, pf::rgb(0xffffff, 0.03f)}}));
}

void labelButton(DrawList& dl, Rect r, const std::string& label, Icon icon, ButtonTone tone, double size) {
  Rect face = buttonBase(dl, r, tone);
  double iconSize = icon == Icon::None ? 0 : std::min(face.h * 0.46, 32.0);
  double gap = icon == Icon::None ? 0 : iconSize * 0.3;
  // 22 is a margin of 11 at each end. A face 200 by 60 with an icon has 200 - 22 - 27.6 - 8.28 =
  // 142.12 left for text. Without an icon both icon terms are zero, so the label alone is centred.
  double room = face.w - 22 - iconSize - gap;
  double ts = fitTextSize(label, size, true, room);
  // Measured at the fitted size, not the requested one; otherwise a shrunken label would sit off
  // centre.
  double tw = textWidth(label, ts, true);
  double total = iconSize + gap + tw;
  double x0 = face.x + (face.w - total) / 2;
  double cy = face.y + face.h / 2;
  if (icon != Icon::None) drawIcon(dl, icon, x0 + iconSize / 2, cy, iconSize);
  pf::TextStyle st = labelStyle(ts);
  // x0 already includes the centring, so the text has to start at its given x.
  st.align = pf::Align::Left;
  shadowText(dl, label, x0 + iconSize + gap, cy, st, 1.5, 0.45);
}

void iconButton(DrawList& dl, Rect r, Icon icon, ButtonTone tone) {
  // Left unset here because roundButtonBase fills in all three; it must run before drawIcon reads
  // them.
  double cx, cy, rad;
  roundButtonBase(dl, r, cx, cy, rad, tone);
  drawIcon(dl, icon, cx, cy, rad * 1.05);
}

}  // namespace art
