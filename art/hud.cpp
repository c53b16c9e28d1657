// The play HUD: walking arrows, the pause control (two looks), the hint button and the clock's plate.
#include "art/painter_groups.h"
#include "platform/text.h"
#include "shell/layout.h"

namespace art {
namespace {

void arrowButton(DrawList& dl, Rect b, double angle) {
  Rect face = buttonBase(dl, b, ButtonTone::Primary, std::min(b.w, b.h) * 0.32);
  double s = std::min(face.w, face.h) * 0.62;
  double cx = face.x + face.w / 2, cy = face.y + face.h / 2;
  chevron(dl, cx + 1, cy + 2, s, angle, shadowTint(0.35));
  chevron(dl, cx, cy, s, angle);
}

}  // namespace

// A dark warm plate behind HUD text over the scene (the clock, the ad countdown).
void hudPlate(DrawList& dl, Rect b) {
  dl.beginPath();
  dl.roundRect(b.x, b.y, b.w, b.h, b.h / 2);
  dl.fill(pf::Paint::linear(0, b.y, 0, b.bottom(), {{0, pf::rgb(0x3a2418, 0.88f)}, {1, pf::rgb(0x1a0e07, 0.88f)}}));
  inkLine(dl, kLineThin);
  dl.beginPath();
  dl.roundRect(b.x + 3, b.y + 3, b.w - 6, b.h - 6, b.h / 2 - 3);
  dl.stroke(goldTint(0.55), 1.5);
}

void registerHudPainters() {
  using namespace layout;
  addBoxPainter("arrow.right", kRightBtn, [](DrawList& dl, Rect b) { arrowButton(dl, b, 0); });
  addBoxPainter("arrow.left", kLeftBtn, [](DrawList& dl, Rect b) { arrowButton(dl, b, kPi); });
  addBoxPainter("arrow.down", kDownBtn, [](DrawList& dl, Rect b) { arrowButton(dl, b, kPi / 2); });
  addBoxPainter("btn.hint", kWalkBtn, [](DrawList& dl, Rect b) { iconButton(dl, b, Icon::Bulb); });
  addBoxPainter("hud.clock", kTimerTxt, hudPlate);
  // The ad countdown's plate says what its number is: the seconds until the next ad break. It shows
  // only while the countdown shows a number.
  pf::Painters::instance().add("hud.adCountdown", [](const pf::Node& n, DrawList& dl) {
    auto* txt = n.parent() ? dynamic_cast<const pf::TextField*>(n.parent()->child("txt1")) : nullptr;
    if (!txt || txt->text.empty() || !txt->visible) return;
    Rect b = boxOf(n, kAdPlate);
    hudPlate(dl, b);
    double labelRight = b.x + (kAdTxt.x - kAdPlate.x);
    dl.text("Ad in", (b.x + 6 + labelRight) / 2, b.y + b.h / 2 + 1,
            {18, kGoldHi, pf::Align::Center, pf::VAlign::Middle, false});
  });
  // Frame 1 while playing shows "pause"; frame 2 while paused shows "play" (press to go on).
  pf::Painters::instance().add("PauseButton", [](const pf::Node& n, DrawList& dl) {
    iconButton(dl, boxOf(n, {0, 0, kPauseBtn.w, kPauseBtn.h}), frameOf(n) == 2 ? Icon::Play : Icon::Pause);
  });
}

}  // namespace art
