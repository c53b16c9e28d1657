// The service layer: the simulated banner, interstitial and video screens (art/services_paint.cpp
// draws them in the game's hand).
#include "services/service_layer.h"

#include <string>

#include "platform/engine.h"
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

pf::Placement card(const std::string& name, const std::string& kind) {
  pf::Placement p;
  p.name = name;
  p.kind = kind;
  p.box = layout::kFull;
  p.visible = false;
  return p;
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

void registerServiceLayer() {
  auto& reg = pf::KindRegistry::instance();
  for (const char* kind : {"SvcInterstitial", "SvcVideo"}) {
    pf::ClipKind k;
    k.name = kind;
    k.extent = layout::kFull;
    k.children.push_back(pf::shapeAt("close", kCloseBox, "svc.close"));
    reg.add(std::move(k));
  }
  pf::ClipKind layer;
  layer.name = "ServiceLayer";
  layer.extent = layout::kFull;
  layer.mouseEnabled = false;  // only what a service shows takes presses
  layer.make = [] { return std::make_shared<ServiceLayer>(); };
  pf::Placement banner = pf::shapeAt("banner", layout::kBanner, "svc.banner");
  banner.visible = false;
  // The strip lies over the bottom of the scene; presses go on to the game beneath it.
  banner.mouseEnabled = false;
  layer.children.push_back(banner);
  layer.children.push_back(card("interstitial", "SvcInterstitial"));
  layer.children.push_back(card("video", "SvcVideo"));
  reg.add(std::move(layer));
}

}  // namespace services
