// The service layer: the simulated banner, interstitial and video screens (art/services_paint.cpp
// draws them in the game's hand).
#include "services/service_layer.h"

#include <string>

#include "platform/engine.h"
#include "platform/place_rows.h"
#include "platform/sim_services.h"
#include "shell/layout.h"

namespace services {

namespace {

using pf::Rect;

pf::SimBannerAds* simBanner() {
  return dynamic_cast<pf::SimBannerAds*>(pf::eng().services().banner);
}
pf::SimVideoAds* simVideo() {
  return dynamic_cast<pf::SimVideoAds*>(pf::eng().services().video);
}

}  // namespace

void ServiceLayer::onCreate() {
  outsideGate = true;  // the platform's ad screens take their close taps whatever the game's gate says
  changed_ = std::make_shared<std::function<void()>>([this] { sync(); });
  if (auto* b = simBanner()) b->observer().set(changed_);
  if (auto* v = simVideo()) v->observer().set(changed_);
  if (auto* c = find("interstitial.close")) {
    c->buttonMode = true;
    c->on(pf::EventType::Tap, this, &ServiceLayer::closeInterstitial);
  }
  if (auto* c = find("video.close")) {
    c->buttonMode = true;
    c->on(pf::EventType::Tap, this, &ServiceLayer::closeVideo);
  }
  sync();
}

void ServiceLayer::sync() {
  auto* b = simBanner();
  auto* v = simVideo();
  auto show = [this](const char* path, bool on) {
    if (auto* n = find(path)) n->visible = on;
  };
  show("banner", b && b->bannerShown());
  show("interstitial", b && b->interstitial() == pf::SimBannerAds::Interstitial::Showing);
  show("video", v && v->playing());
  show("video.close", v && v->closable());
  videoSecondsLeft = v ? v->secondsLeft() : 0;
}

void ServiceLayer::closeInterstitial() {
  if (auto* b = simBanner()) b->closeInterstitial();
}

void ServiceLayer::closeVideo() {
  if (auto* v = simVideo()) v->closeVideo();
}

namespace {
// An ad screen's card, hidden until its service shows it.
constexpr pf::PlaceRow card(const char* name, const char* kind) {
  return {.name = name, .kind = kind, .box = layout::kFull, .visible = false};
}
constexpr pf::KindRow kKinds[] = {
    {.name = "SvcInterstitial", .children = {pf::placeAt("close", kCloseBox, "svc.close")}, .extent = layout::kFull},
    {.name = "SvcVideo", .children = {pf::placeAt("close", kCloseBox, "svc.close")}, .extent = layout::kFull},
    // Only what a service shows takes presses. The banner's strip lies over the bottom of the
    // scene; presses go on to the game beneath it.
    {.name = "ServiceLayer",
     .children = {{.name = "banner",
                   .x = layout::kBanner.x,
                   .y = layout::kBanner.y,
                   .box = {0, 0, layout::kBanner.w, layout::kBanner.h},
                   .visible = false,
                   .mouseEnabled = false,
                   .painter = "svc.banner"},
                  card("interstitial", "SvcInterstitial"),
                  card("video", "SvcVideo")},
     .extent = layout::kFull,
     .make = &pf::makeClipOf<ServiceLayer>,
     .mouseEnabled = false},
};
}  // namespace

void registerServiceLayer() {
  for (const auto& k : kKinds) pf::KindRegistry::instance().add(pf::kindOf(k));
}

}  // namespace services
