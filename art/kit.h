// The painter's kit: the shared pieces every picture is built from (controls, cards, wood, lamp light,
// shadows, text), so screens, HUD, scenes and items are drawn in one hand (see art/style.h).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/geometry.h"
#include "style/style.h"

namespace art {

using pf::DrawList;
using pf::Rect;

// ---- Text -------------------------------------------------------------------------------------
// Width of a line of text in the embedded font (its real advance widths, ASCII; others as "n").
double textWidth(const std::string& utf8, double size, bool bold);
// The largest size <= `size` (and >= kMinTextSize) at which the text fits in `maxWidth`.
double fitTextSize(const std::string& utf8, double size, bool bold, double maxWidth);
// Breaks text into lines no wider than `maxWidth` at spaces.
std::vector<std::string> wrapText(const std::string& utf8, double size, bool bold, double maxWidth);
// Text with a soft shadow under it (cream text on dark ground).
void shadowText(DrawList& dl, const std::string& s, double x, double y, const pf::TextStyle& st, double offset = 2,
                double alpha = 0.55);
// Wrapped lines centred on (cx, cy); returns the number of lines.
int paragraph(DrawList& dl, const std::string& s, double cx, double cy, double maxWidth, const pf::TextStyle& st,
              double lineHeight);

// ---- Light and shadow -------------------------------------------------------------------------
// A soft drop shadow of a rounded rectangle, offset down-right.
void dropShadow(DrawList& dl, Rect r, double radius, double alpha = kShadowAlpha, double spread = 6);
// A pool of warm lamp light centred on (cx, cy).
void lampGlow(DrawList& dl, double cx, double cy, double radius, double strength = 0.5, pf::Color c = kLamp);
// Darkens the corners of a box (the room falls off into shadow away from the lamp).
void vignette(DrawList& dl, Rect r, double strength = 0.6);
// A translucent warm-dark cover over a box (behind dialogs).
void dimmer(DrawList& dl, Rect r, double alpha);

// ---- Surfaces ---------------------------------------------------------------------------------
// Wood with grain, lit from the top: a filled rectangle with streaks. `seed` varies the grain.
void woodPlank(DrawList& dl, Rect r, pf::Color base, int seed, bool vertical = false);
// A raised wooden panel with a bevelled frame and an inset field (panelling, cabinet doors).
void woodPanel(DrawList& dl, Rect r, int seed);
// Wallpaper with a faint damask stripe.
void wallpaper(DrawList& dl, Rect r);
// A brass plate (plaques, keyholes): a gold gradient with a bright rim.
void brassPlate(DrawList& dl, Rect r, double radius);
// A screw or rivet head.
void rivet(DrawList& dl, double cx, double cy, double r);

// ---- Cards ------------------------------------------------------------------------------------
// A framed card: dark wood frame around a paper field, with a drop shadow (dialogs, panels, notes).
// Returns the paper field inside the frame.
Rect panelCard(DrawList& dl, Rect r, double frame = 14);
// A plain paper card (no wooden frame).
void paperCard(DrawList& dl, Rect r, double radius = 12);
// The game's title on a dark wooden plate with a gold rim and brass studs, centred on (cx, cy)
// (the menu's, and the splash's that drops in to the same place).
void titlePlate(DrawList& dl, double cx, double cy, double w, double h, const std::string& title);

// ---- Controls ---------------------------------------------------------------------------------
enum class ButtonTone { Primary, Secondary };
// A raised, rounded control filling `r` (the lip sits inside the box, at its bottom). Returns the
// face (the box minus the lip), where a label or icon goes.
Rect buttonBase(DrawList& dl, Rect r, ButtonTone tone = ButtonTone::Primary, double radius = -1);
// A round control inside `r`; returns the face's centre and radius through cx, cy, rad.
void roundButtonBase(DrawList& dl, Rect r, double& cx, double& cy, double& rad, ButtonTone tone = ButtonTone::Primary);
// A control with a label (and optionally an icon to its left).
enum class Icon {
  None,
  Play,
  Pause,
  Star,
  Next,
  Again,
  Bulb,
  Close,
  Check,
  Cross,
  NoAds,
  Grid,
  Quit,
  ArrowUp,
  ArrowDown,
  ArrowLeft,
  ArrowRight
};
void labelButton(DrawList& dl, Rect r, const std::string& label, Icon icon = Icon::None,
                 ButtonTone tone = ButtonTone::Primary, double size = 26);
// A round control with an icon.
void iconButton(DrawList& dl, Rect r, Icon icon, ButtonTone tone = ButtonTone::Primary);

// ---- Glyphs (white, on controls; `s` is the glyph's size, centred on cx, cy) -------------------
void drawIcon(DrawList& dl, Icon icon, double cx, double cy, double s, pf::Color c = kLabel);
// A chevron pointing by angle (0 = right, pi/2 = down), stroke width proportional to its size.
void chevron(DrawList& dl, double cx, double cy, double s, double angle, pf::Color c = kLabel);

// ---- Things the room is full of (reused by the screens and the world art) ---------------------
// A key lying with its bow at (x, y), pointing right, `len` long, turned by `angle`.
void key(DrawList& dl, double x, double y, double len, double angle);
// A keyhole escutcheon centred on (cx, cy), `h` tall.
void keyhole(DrawList& dl, double cx, double cy, double h, double glow = 0);
// A key standing in that keyhole, seen from the front, turned by `turn` (0..1 = a quarter turn).
void keyInLock(DrawList& dl, double cx, double cy, double h, double turn);
// The study's back wall for a box: wallpaper above, panelling below, a skirting, a floor strip,
// a lamp glow up-left, vignette. `lamp` scales the light (0 = dark room, 1 = lamp on).
void studyWall(DrawList& dl, Rect r, double lamp = 1);
// A table lamp standing with its base centred at (x, y).
void tableLamp(DrawList& dl, double x, double y, double scale, double light = 1);
// A bookshelf filling `r`.
void bookshelf(DrawList& dl, Rect r, int seed);
// A framed painting in `r` (a small landscape); the landscape alone, painted into its canvas `c`.
void painting(DrawList& dl, Rect r, int seed);
void landscape(DrawList& dl, Rect c, int seed);
// A brass picture frame in `r` with its shadow; `subject(canvas)` paints the picture, clipped to it.
template <class F>
void framedCanvas(DrawList& dl, Rect r, F subject) {
  dropShadow(dl, r, 2, 0.45, 8);
  brassPlate(dl, r, 3);
  double b = std::min(r.w, r.h) * 0.1;
  Rect c{r.x + b, r.y + b, r.w - 2 * b, r.h - 2 * b};
  dl.save();
  dl.beginPath();
  dl.rect(c.x, c.y, c.w, c.h);
  dl.clip();
  subject(c);
  dl.restore();
  dl.beginPath();
  dl.rect(c.x, c.y, c.w, c.h);
  dl.stroke(kInk, kLineThin);
}

// ---- Ink -------------------------------------------------------------------------------------
// The path just made, outlined in ink `width` wide (round caps and joins): the same as
// dl.stroke(kInk, width), kept out of line so a call site copies no colour of its own.
void inkLine(DrawList& dl, double width);

// The gold gradients the brass fittings are lit with, made out of line: gold from kGoldHi to
// kGoldLo, brass from kGoldHi through kGold at the middle to kGoldLo (the same paints as the braced
// stops, so the same pictures).
pf::Paint goldLinear(double x0, double y0, double x1, double y1);
pf::Paint goldRadial(double cx, double cy, double r);
pf::Paint brassLinear(double x0, double y0, double x1, double y1);
pf::Paint brassRadial(double cx, double cy, double r);

// ---- Small numeric helpers ---------------------------------------------------------------------
double clamp01(double t);
// A small deterministic hash of (seed, i) in 0..1: grain and scatter look random but never change
// between frames.
double hash01(int seed, int i);
// 0..1 over frames [a, b] of `f` (0 before, 1 after).
double phase(int f, int a, int b);
double easeOut(double t);    // cubic
double easeInOut(double t);  // smoothstep
double easeBack(double t);   // overshoots a little, settles at 1
pf::Color withAlpha(pf::Color c, double a);
// withAlpha of the four colours the art fades most, one out-of-line call each (a call site copies no
// colour of its own).
pf::Color shadowTint(double a);
pf::Color inkTint(double a);
pf::Color goldTint(double a);
pf::Color creamTint(double a);

}  // namespace art
