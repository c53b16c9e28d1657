// The one navigation routine over the scene and hotspot tables.
#include "world/navigation.h"

#include <string>

#include "platform/engine.h"
#include "shell/ads.h"
#include "world/hotspots.h"
#include "world/scenes.h"

namespace world {

// One move at a time. The scene first settles what it still owes (drop delays, prop movements, a
// fly-back), so nothing is cut off half-done; then the gate stays closed until the move.
void changeScene(game::Ads& a, std::string_view label) {
  if (a.movePending) return;
  a.settleScene();
  a.DisabledFunc();
  a.movePending = true;
  if (auto* fade = a.child("BlackTween")) fade->visible = true;  // on the frame where it rests
  game::Ads* ads = &a;
  pf::eng().timers().setTimeout(kSceneChangeMs, [ads, target = std::string(label)] {
    if (!ads->movePending) return;  // the game ended or restarted meanwhile
    ads->movePending = false;
    ads->EnabledFunc();
    if (auto* fade = ads->childAs<pf::Clip>("BlackTween")) fade->gotoAndPlay(2);
    ads->gotoAndStop(target);
  });
}

namespace {
void follow(game::Ads& a, std::string_view SceneRow::*exit) {
  const SceneRow* s = sceneRow(a.currentLabel());
  if (!s || (s->*exit).empty()) return;  // a stale press where the arrow has no exit
  changeScene(a, s->*exit);
}
}  // namespace

void Right_btnFun(game::Ads& a, pf::Event&) {
  follow(a, &SceneRow::right);
}
void Left_btnFun(game::Ads& a, pf::Event&) {
  follow(a, &SceneRow::left);
}
void Down_btnFun(game::Ads& a, pf::Event&) {
  follow(a, &SceneRow::down);
}

void armHotspot(game::Ads& a, pf::Node& hotspot, int n) {
  hotspot.buttonMode = true;
  game::Ads* ads = &a;
  hotspot.onTagged(pf::EventType::Tap, hotspotHandlerName(n),
                   [ads, n](pf::Event& e) { hotspotFun(*ads, *e.currentTarget, n); });
}

void disarmHotspot(pf::Node& hotspot, int n) {
  hotspot.buttonMode = false;
  hotspot.offTagged(pf::EventType::Tap, hotspotHandlerName(n));
}

void hotspotFun(game::Ads& a, pf::Node& hotspot, int n) {
  hotspot.offTagged(pf::EventType::Tap, hotspotHandlerName(n));  // a second tap does nothing
  if (const HotspotRow* h = hotspotRow(n)) changeScene(a, h->opens);
}

}  // namespace world
