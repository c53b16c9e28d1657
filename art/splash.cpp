// The start-up splash, painted by frame: a dark study, the lamp coming on, the title plate dropping in,
// a key turning in a keyhole and light spilling out, then a cross-fade into the menu's own picture.
//
// Frame 1 is held while the game starts up; frames 2..274 play at the clip rate (about 9 s).
#include <cmath>

#include "art/painter_groups.h"
#include "shell/layout.h"

namespace art {
namespace {

constexpr int kLast = 274;
constexpr double kHoleX = 480, kHoleY = 382, kHoleH = 190;

// The title plate, as on the menu (same place, same look), dropping in from above.
void plate(DrawList& dl, double drop, bool rest) {
  if (rest) {  // the menu's own plate, command for command
    titlePlate(dl, 480, 120, 560, 116, "Escape the Study");
    return;
  }
  dl.save();
  dl.translate(0, -260 * (1 - drop));
  titlePlate(dl, 480, 120, 560, 116, "Escape the Study");
  dl.restore();
}

// The key coming into the lock from in front (large and faint, settling to its size), then turning.
void turningKey(DrawList& dl, double slide, double turn) {
  if (slide <= 0) return;
  dl.save();
  dl.alpha(clamp01(slide * 1.5));
  double s = 1 + 0.9 * (1 - slide);
  dl.translate(kHoleX + 140 * (1 - slide), kHoleY - 70 * (1 - slide));
  dl.scale(s, s);
  keyInLock(dl, 0, 0, kHoleH, turn);
  dl.restore();
}

void sparkle(DrawList& dl, double cx, double cy, double r, double a) {
  if (a <= 0) return;
  for (int i = 0; i < 8; ++i) {
    double ang = i * kPi / 4 + 0.2;
    double r0 = r * 0.45, r1 = r * (i % 2 ? 0.8 : 1.1);
    dl.beginPath();
    dl.moveTo(cx + r0 * std::cos(ang), cy + r0 * std::sin(ang));
    dl.lineTo(cx + r1 * std::cos(ang), cy + r1 * std::sin(ang));
    dl.stroke(withAlpha(kGoldHi, a), 4);
  }
}

void splash(const pf::Node& n, DrawList& dl) {
  Rect r = boxOf(n, layout::kFull);
  int f = std::max(1, std::min(kLast, frameOf(n)));
  // The dark of the unlit room lifts as the lamp comes on, to the menu's full light.
  double dark = 0.78 * 0.88 * (1 - easeInOut(phase(f, 2, 50)));
  double drop = easeBack(phase(f, 36, 76));
  double sub = phase(f, 70, 96);
  double slide = easeOut(phase(f, 100, 140));
  double turn = easeInOut(phase(f, 148, 182));
  double click = phase(f, 182, 190) * (1 - phase(f, 190, 214));
  double glow = easeInOut(phase(f, 186, 236));
  double toMenu = easeInOut(phase(f, 238, kLast));

  // What changes comes after what stays. The wall is the menu's own, lit, from the first frame to
  // the last; the dark over it lifts, and the lock, the key and their light lie over that. Each
  // phase thus repaints only what follows its first changed command: the painters keep a picture
  // of the list's unchanged start, the wall with its glow and vignette, the costly part.
  // Over the whole stage (as placed) the picture needs no clip and no scale, and its commands
  // start as the menu's do: the menu's first frame too goes on from the kept wall.
  bool whole = r.x == 0 && r.y == 0 && r.w == layout::W && r.h == layout::H;
  if (!whole) {
    dl.save();
    dl.beginPath();
    dl.rect(r.x, r.y, r.w, r.h);
    dl.clip();
    dl.translate(r.x, r.y);
    dl.scale(r.w / layout::W, r.h / layout::H);
  }
  studyWall(dl, layout::kFull, 1);
  if (dark > 0) dimmer(dl, layout::kFull, dark);
  // Into the menu: the lock and its light fade out under the menu's furniture fading in (the
  // lock as fast as it went under the layers of the menu's wall when the whole menu was laid over
  // the splash); the wall and the title are the menu's, so the last frame is the menu's picture.
  if (toMenu < 1) {
    dl.save();
    if (toMenu > 0) dl.alpha((1 - toMenu) * (1 - toMenu));
    lampGlow(dl, kHoleX, kHoleY, 240 + 120 * glow, 0.15 + 0.5 * glow, glow > 0 ? kDaylight : kLamp);
    keyhole(dl, kHoleX, kHoleY, kHoleH, glow);
    if (f >= 100) turningKey(dl, slide, turn);
    sparkle(dl, kHoleX, kHoleY - kHoleH * 0.06, 150, click);
    dl.restore();
  }
  if (toMenu >= 1) {
    drawMenuFurniture(dl, layout::kFull);
  } else if (toMenu > 0) {
    dl.save();
    dl.alpha(toMenu);
    drawMenuFurniture(dl, layout::kFull);
    dl.restore();
  }
  if (f >= 36) plate(dl, drop, f >= 76);
  if (sub > 0) {
    pf::TextStyle st = titleStyle(24);
    st.color = withAlpha(kCream, sub);
    shadowText(dl, "A room-escape puzzle", 480, 222, st, 2, 0.55 * sub);
  }
  // While the first frame is held, a quiet line says the game is on its way.
  double loading = 1 - phase(f, 1, 16);
  if (loading > 0) {
    pf::TextStyle st = titleStyle(22);
    st.color = withAlpha(kCream, 0.75 * loading);
    dl.text("Loading...", 480, 508, st);
  }
  if (!whole) dl.restore();
}

}  // namespace

void registerSplashPainter() {
  pf::Painters::instance().add("SplashClip", splash);
}

}  // namespace art
