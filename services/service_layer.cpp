// The service layer: the simulated banner, interstitial and video screens, drawn in the game's hand.
#include "services/service_layer.h"

#include <string>

#include "art/kit.h"
#include "platform/engine.h"
#include "platform/sim_services.h"
#include "shell/layout.h"

namespace services {

namespace {

using pf::Rect;

// The close control of a full-screen card, top-right, fingertip-sized.
constexpr Rect kCloseBox{884, 16, 60, 60};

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

// A card that stands for an advertiser's full-screen ad.
void adCard(pf::DrawList& dl, const std::string& tag, const std::string& title, const std::string& line) {
  dl.fillRect(0, 0, layout::W, layout::H, pf::rgb(0x140b06));
  art::lampGlow(dl, layout::W / 2, layout::H / 2 - 40, 420, 0.35);
  Rect in = art::panelCard(dl, {200, 100, 560, 340}, 14);
  double cx = in.x + in.w / 2;
  double tw = art::textWidth(tag, 22, true) + 36;
  Rect t{cx - tw / 2, 100 - 18, tw, 40};
  art::brassPlate(dl, t, 20);
  dl.text(tag, cx, t.y + t.h / 2 + 1, {22, art::kInk, pf::Align::Center, pf::VAlign::Middle, true});
  dl.text(title, cx, in.y + 90, {40, art::kInk, pf::Align::Center, pf::VAlign::Middle, true});
  art::paragraph(dl, line, cx, in.y + 170, in.w - 80, {24, art::kInk, pf::Align::Center, pf::VAlign::Middle, false},
                 32);
}

void registerPainters() {
  auto& p = pf::Painters::instance();
  // The banner strip: a brass-edged paper strip with the advertiser's line.
  p.add("svc.banner", [](const pf::Node& n, pf::DrawList& dl) {
    Rect b = n.extent;
    art::dropShadow(dl, b, 8, 0.3, 4);
    art::brassPlate(dl, b, 8);
    Rect in{b.x + 4, b.y + 4, b.w - 8, b.h - 8};
    art::paperCard(dl, in, 6);
    dl.text("Ad", in.x + 24, in.y + in.h / 2, {18, art::kAlert, pf::Align::Center, pf::VAlign::Middle, true});
    dl.text("Your banner here", in.x + in.w / 2 + 18, in.y + in.h / 2,
            {20, art::kInk, pf::Align::Center, pf::VAlign::Middle, true});
  });
  p.add("SvcInterstitial", [](const pf::Node&, pf::DrawList& dl) {
    adCard(dl, "Advertisement", "Your ad here", "A full-screen advertisement. Close it to go back to the game.");
  });
  p.add("SvcVideo", [](const pf::Node& n, pf::DrawList& dl) {
    auto* layer = dynamic_cast<const ServiceLayer*>(n.parent());
    int left = layer ? layer->videoSecondsLeft : 0;
    adCard(dl, "Video", "Your video here",
           left > 0 ? "The video can be closed in " + std::to_string(left) + " s." : "The video is over.");
    // The countdown in a ring at the top-right, where the close control appears when it ends.
    if (left > 0) {
      double cx = kCloseBox.x + kCloseBox.w / 2, cy = kCloseBox.y + kCloseBox.h / 2;
      dl.beginPath();
      dl.circle(cx, cy, 26);
      dl.fill(art::withAlpha(art::kShadow, 0.8));
      dl.beginPath();
      dl.circle(cx, cy, 26);
      dl.stroke(art::kGold, 4);
      dl.text(std::to_string(left), cx, cy + 1, {26, art::kCream, pf::Align::Center, pf::VAlign::Middle, true});
    }
  });
  p.add("svc.close", [](const pf::Node& n, pf::DrawList& dl) { art::iconButton(dl, n.extent, art::Icon::Close); });
}

}  // namespace

void ServiceLayer::onCreate() {
  outsideGate = true;  // the platform's ad screens take their close taps whatever the game's gate says
  changed_ = std::make_shared<std::function<void()>>([this] { sync(); });
  if (auto* b = simBanner()) b->observer().set(changed_);
  if (auto* v = simVideo()) v->observer().set(changed_);
  if (auto* c = find("interstitial.close")) c->on(pf::EventType::Tap, this, &ServiceLayer::closeInterstitial);
  if (auto* c = find("video.close")) c->on(pf::EventType::Tap, this, &ServiceLayer::closeVideo);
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
  registerPainters();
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
