// The mute control on the menu and the pause overlay: a round control with a speaker, sounding
// (two waves) or muted (a cross), as the controller's mute stands.
#include "art/painter_groups.h"
#include "shell/ads.h"
#include "shell/layout.h"

namespace art {

namespace {

void speaker(DrawList& dl, double cx, double cy, double s, bool muted) {
  double x0 = cx - s * 0.42;
  dl.beginPath();
  dl.polygon({{x0, cy - s * 0.14},
              {x0 + s * 0.2, cy - s * 0.14},
              {x0 + s * 0.46, cy - s * 0.36},
              {x0 + s * 0.46, cy + s * 0.36},
              {x0 + s * 0.2, cy + s * 0.14},
              {x0, cy + s * 0.14}});
  dl.fill(kLabel);
  double wx = x0 + s * 0.5;
  if (muted) {
    double a = s * 0.14, mx = wx + s * 0.24;
    dl.beginPath();
    dl.moveTo(mx - a, cy - a);
    dl.lineTo(mx + a, cy + a);
    dl.moveTo(mx + a, cy - a);
    dl.lineTo(mx - a, cy + a);
    dl.stroke(kLabel, s * 0.09);
    return;
  }
  for (double r : {s * 0.2, s * 0.36}) {
    dl.beginPath();
    dl.arc(wx, cy, r, -0.85, 0.85);
    dl.stroke(kLabel, s * 0.08);
  }
}

}  // namespace

void registerSoundPainters() {
  pf::Painters::instance().add("btn.mute", [](const pf::Node& n, DrawList& dl) {
    double cx, cy, rad;
    roundButtonBase(dl, boxOf(n, {0, 0, layout::kMuteMenu.w, layout::kMuteMenu.h}), cx, cy, rad);
    speaker(dl, cx, cy, rad * 1.05, game::adsExists() && game::ads().soundMuted);
  });
}

}  // namespace art
