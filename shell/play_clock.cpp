// The play clock (a tick per second of real play, 7 points each) and the pause toggle.
#include "platform/text.h"
#include "shell/ads.h"
#include "shell/my_var.h"

namespace game {

namespace {
std::string twoDigits(int v) {
  std::string s = std::to_string(v);
  return s.size() < 2 ? "0" + s : s;
}
}  // namespace

// A tick counts only while the player can play: play started, not in the background, not paused,
// online, no hint offer open, no ad break running, no full-screen ad covering the game. A tick that
// does not count changes nothing.
void Ads::gametimer() {
  if (!gametimeStart || timedeactive || gametimePause || MyVar.monVal || MyVar.Hint_clicked || adBreakRunning() ||
      fullScreenAd())
    return;
  ++timerunss;
  showClock();
  score += 7;
}

void Ads::showClock() {
  min = twoDigits(timerunss / 60);  // minutes are not capped: 100:00 after 100 minutes
  sec = twoDigits(timerunss % 60);
  if (auto* t = childAs<pf::TextField>("timer_txt")) t->text = min + ":" + sec;
}

// Pausing halts the clock and the ad countdown and nothing else: the gate stays open, so the HUD
// pause_btn (above the overlay) and the overlay's own control can resume.
void Ads::pauseGame() {
  auto* overlay = child("pauseBg");
  auto* btn = clipChild("pause_btn");
  if (!gametimePause) {
    if (overlay) overlay->visible = true;
    gametimePause = true;
    if (btn) btn->gotoAndStop(2);
  } else {
    gametimePause = false;
    if (btn) btn->gotoAndStop(1);
    if (overlay) overlay->visible = false;
  }
}

}  // namespace game
