// The exit door of the study, painted by frame: closed and locked on frame 1; then the key turns,
// the latch clicks, the handle drops, the door swings away and daylight floods the room; the last
// frames rest on the bright open doorway.
#include <cmath>

#include "art/painter_groups.h"
#include "shell/layout.h"

namespace art {
namespace {

// The keyhole's centre and height: centred on the key's drop area `hit` where there is one.
void keyholeSpot(const pf::Node& n, Rect leaf, double& kx, double& ky, double& kh) {
  Rect hit = layout::kDoorHit;
  if (const pf::Node* h = n.child("hit")) {
    Rect b = h->localMatrix().apply(h->localBounds());
    if (!b.empty()) hit = b;
  }
  kx = hit.x + hit.w / 2;
  ky = hit.y + hit.h / 2;
  kh = std::min(hit.h * 0.8, leaf.h * 0.2);
}

// The door leaf drawn flat in `leaf`; the caller squeezes it as it swings.
void leafFace(DrawList& dl, Rect leaf, double kx, double ky, double kh, double lever) {
  woodPlank(dl, leaf, kWood, 81, true);
  dl.beginPath();
  dl.rect(leaf.x, leaf.y, leaf.w, leaf.h);
  inkLine(dl, kLine);
  double m = leaf.w * 0.1;
  double pw = leaf.w - 2 * m;
  woodPanel(dl, {leaf.x + m, leaf.y + m, pw, leaf.h * 0.34}, 82);
  woodPanel(dl, {leaf.x + m, leaf.y + leaf.h * 0.56, pw, leaf.h * 0.44 - m}, 83);
  // A plain rail across the middle carries the lock.
  keyhole(dl, kx, ky, kh);
  // Lever handle above the keyhole, turning down by `lever` (0..1).
  double hx = kx, hy = ky - kh * 0.85;
  rivet(dl, hx, hy, kh * 0.14);
  dl.save();
  dl.translate(hx, hy);
  dl.rotate(kPi + lever * 0.6);  // the lever points towards the hinge
  dl.beginPath();
  dl.roundRect(0, -kh * 0.07, kh * 0.9, kh * 0.14, kh * 0.07);
  dl.fill(goldLinear(0, -kh * 0.07, 0, kh * 0.07));
  inkLine(dl, kLineThin);
  dl.restore();
}

void daylightOpening(DrawList& dl, Rect o, double light) {
  dl.fillRect(
      o.x, o.y, o.w, o.h,
      pf::Paint::linear(0, o.y, 0, o.bottom(),
                        {{0, mix(kLamp, kDaylight, 0.8f)}, {0.7, kDaylight}, {1, mix(kDaylight, kGold, 0.3f)}}));
  // A glimpse of outside: a pale sky and a green hill line, washed by the light.
  dl.save();
  dl.beginPath();
  dl.rect(o.x, o.y, o.w, o.h);
  dl.clip();
  dl.beginPath();
  dl.moveTo(o.x, o.y + o.h * 0.7);
  dl.curveTo(o.x + o.w * 0.3, o.y + o.h * 0.62, o.x + o.w * 0.6, o.y + o.h * 0.74, o.right(), o.y + o.h * 0.66);
  dl.lineTo(o.right(), o.bottom());
  dl.lineTo(o.x, o.bottom());
  dl.closePath();
  dl.fill(withAlpha(pf::rgb(0x9cc27a), 0.55 * (1 - 0.6 * light)));
  lampGlow(dl, o.x + o.w * 0.5, o.y + o.h * 0.45, o.h * 0.8, 0.9, kDaylight);
  dl.restore();
}

void exitDoor(const pf::Node& n, DrawList& dl) {
  int f = std::max(1, std::min(75, frameOf(n)));
  Rect d = boxOf(n, {0, 0, layout::kExitDoor.w, layout::kExitDoor.h});
  double side = d.w * 0.09;
  Rect o{d.x + side, d.y + side, d.w - 2 * side, d.h - side};  // the doorway inside the frame
  double kx, ky, kh;
  keyholeSpot(n, o, kx, ky, kh);

  double insert = phase(f, 3, 8);  // the key appears in the lock
  double turn = easeInOut(phase(f, 8, 22));
  double click = phase(f, 22, 25) * (1 - phase(f, 25, 34));
  double lever = easeInOut(phase(f, 26, 33)) * (1 - easeInOut(phase(f, 60, 66)));
  double swing = easeInOut(phase(f, 32, 62));  // 0 closed .. 1 open (about 80 degrees)
  double flood = easeInOut(phase(f, 28, 70));
  double bloom = easeInOut(phase(f, 50, 73));

  // The frame (architrave) around the doorway.
  dropShadow(dl, d, 4, 0.5, 12);
  woodPlank(dl, {d.x, d.y, side, d.h}, kWoodLo, 84, true);
  woodPlank(dl, {d.right() - side, d.y, side, d.h}, kWoodLo, 85, true);
  woodPlank(dl, {d.x, d.y, d.w, side}, kWoodLo, 86);
  dl.beginPath();
  dl.rect(d.x, d.y, d.w, d.h);
  dl.rect(o.x, o.y, o.w, o.h);
  inkLine(dl, kLine);

  // Behind the leaf: dark while shut, daylight once it moves.
  if (swing > 0 || f >= 74)
    daylightOpening(dl, o, flood);
  else
    dl.fillRect(o.x, o.y, o.w, o.h, kWoodDeep);

  double angle = swing * 80 * kPi / 180;
  double squeeze = std::cos(angle);
  if (squeeze > 0.02) {
    dl.save();
    dl.translate(o.x, 0);
    dl.scale(squeeze, 1);
    dl.translate(-o.x, 0);
    leafFace(dl, o, kx, ky, kh, lever);
    if (insert > 0 && swing < 0.5) keyInLock(dl, kx, ky, kh, turn);
    // The leaf darkens as it turns away from the room's light.
    if (swing > 0) dl.fillRect(o.x, o.y, o.w, o.h, shadowTint(0.5 * swing));
    dl.restore();
  }
  // A hair of light around the leaf once the latch is free.
  if (f >= 22 && swing < 0.2) {
    dl.beginPath();
    dl.rect(o.x + 1, o.y + 1, o.w - 2, o.h - 2);
    dl.stroke(withAlpha(kDaylight, 0.8 * phase(f, 22, 30)), 2.5);
  }
  if (click > 0) {
    for (int i = 0; i < 8; ++i) {
      double a = i * kPi / 4;
      dl.beginPath();
      dl.moveTo(kx + kh * 0.5 * std::cos(a), ky + kh * 0.5 * std::sin(a));
      dl.lineTo(kx + kh * 0.85 * std::cos(a), ky + kh * 0.85 * std::sin(a));
      dl.stroke(withAlpha(kGoldHi, click), 3);
    }
  }
  // Light spills out of the doorway onto the floor and, at the end, over everything.
  if (flood > 0) {
    dl.beginPath();
    dl.polygon({{o.x, o.bottom()},
                {o.right(), o.bottom()},
                {o.right() + d.w * 0.5 * flood, d.bottom() + 80},
                {o.x - d.w * 0.5 * flood, d.bottom() + 80}});
    dl.fill(pf::Paint::linear(0, o.bottom(), 0, d.bottom() + 80,
                              {{0, withAlpha(kDaylight, 0.55 * flood)}, {1, withAlpha(kDaylight, 0)}}));
    lampGlow(dl, o.x + o.w / 2, o.y + o.h * 0.55, d.h * (0.8 + 0.6 * flood), 0.45 * flood, kDaylight);
  }
  if (bloom > 0) {
    Rect all = canvasIn(n);
    dl.fillRect(all.x, all.y, all.w, all.h, withAlpha(kDaylight, 0.38 * bloom));
    // Rays fanning out of the doorway.
    double ox = o.x + o.w / 2, oy = o.y + o.h * 0.4;
    for (int i = 0; i < 9; ++i) {
      double a = -kPi * 0.95 + i * kPi * 0.95 / 8 + 0.04 * kPi;
      double a0 = a - 0.05, a1 = a + 0.05, len = 900;
      dl.beginPath();
      dl.polygon({{ox, oy},
                  {ox + len * std::cos(a0), oy + len * std::sin(a0) * 0.7},
                  {ox + len * std::cos(a1), oy + len * std::sin(a1) * 0.7}});
      dl.fill(pf::Paint::radial(ox, oy, len * 0.8,
                                {{0, withAlpha(kDaylight, 0.35 * bloom)}, {1, withAlpha(kDaylight, 0)}}));
    }
    daylightOpening(dl, o, 1);
  }
}

}  // namespace

void registerDoorPainter() {
  pf::Painters::instance().add("ExitDoorClip", exitDoor);
}

}  // namespace art
