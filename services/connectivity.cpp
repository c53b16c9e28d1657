// The connectivity guard: while a game is in progress, being offline halts the clock and the ad
// countdown and brings up the offline pop-up 2000 ms later; its only button quits.
#include <string>

#include "platform/engine.h"
#include "shell/ads.h"
#include "shell/diag.h"
#include "shell/my_var.h"

namespace game {

namespace {
// The first active interface ("" when offline): online when the interfaces can be listed and one of
// them is active, fresh from the list each time.
std::string activeInterface() {
  auto& s = pf::eng().services();
  if (s.network && s.network->listingSupported())
    for (const auto& i : s.network->interfaces())
      if (i.active) return i.name;
  return {};
}
}  // namespace

void Ads::isConnectionOn() {
  const std::string active = activeInterface();
  diag("Came " + (active.empty() ? std::string("(no active interface)") : active));
  bool guarded = once || MyVar.monopen;
  hasWifi = !active.empty();
  if (hasWifi) {
    if (auto* p = child("popUp")) p->visible = false;
    roomTone();  // play goes on: the room tone comes back
    // The offline state ends whenever the network is back, with advertising on or off (an ad-free
    // game that kept it would keep its clock stopped for good); only the banner needs advertising.
    if (guarded && MyVar.monVal) {
      MyVar.monVal = false;
      if (!adFree && gametimeStart) banner_new();
    }
    return;
  }
  if (!guarded) return;
  MyVar.monVal = true;
  pf::eng().timers().setTimeout(2000, [this] {
    // The network itself is asked again, not the offline state: the end screen clears that state on
    // entry while the device may still be offline. Back within the delay: no pop-up.
    if (!activeInterface().empty()) return;
    stopAllSound();
    if (auto* p = child("popUp")) p->visible = true;
  });
}

void Ads::okBtnFun() {
  if (auto* sys = pf::eng().services().system) sys->quit();
}

}  // namespace game
