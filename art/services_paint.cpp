// The outside services' screens as a player of the simulated services sees them (the banner strip,
// the full-screen interstitial, the video with its countdown, their close control), the more-games
// panel's controls, and the loose items' pictures ("item.<id>"), in the game's hand.
#include <string>

#include "art/items.h"
#include "art/kit.h"
#include "art/painter_groups.h"
#include "platform/clip.h"
#include "services/service_layer.h"
#include "shell/layout.h"

namespace art {

namespace {

using pf::Rect;
using services::kCloseBox;
using services::ServiceLayer;

// A card that stands for an advertiser's full-screen ad.
void adCard(pf::DrawList& dl, const std::string& tag, const std::string& title, const std::string& line) {
  dl.fillRect(0, 0, layout::W, layout::H, pf::rgb(0x140b06));
  lampGlow(dl, layout::W / 2, layout::H / 2 - 40, 420, 0.35);
  Rect in = panelCard(dl, {200, 100, 560, 340}, 14);
  double cx = in.x + in.w / 2;
  double tw = textWidth(tag, 22, true) + 36;
  Rect t{cx - tw / 2, 100 - 18, tw, 40};
  brassPlate(dl, t, 20);
  dl.text(tag, cx, t.y + t.h / 2 + 1, {22, kInk, pf::Align::Center, pf::VAlign::Middle, true});
  dl.text(title, cx, in.y + 90, {40, kInk, pf::Align::Center, pf::VAlign::Middle, true});
  paragraph(dl, line, cx, in.y + 170, in.w - 80, {24, kInk, pf::Align::Center, pf::VAlign::Middle, false}, 32);
}

void registerServiceLayerPainters() {
  auto& p = pf::Painters::instance();
  // The banner strip: a brass-edged paper strip with the advertiser's line.
  p.add("svc.banner", [](const pf::Node& n, pf::DrawList& dl) {
    Rect b = n.extent;
    dropShadow(dl, b, 8, 0.3, 4);
    brassPlate(dl, b, 8);
    Rect in{b.x + 4, b.y + 4, b.w - 8, b.h - 8};
    paperCard(dl, in, 6);
    dl.text("Ad", in.x + 24, in.y + in.h / 2, {18, kAlert, pf::Align::Center, pf::VAlign::Middle, true});
    dl.text("Your banner here", in.x + in.w / 2 + 18, in.y + in.h / 2,
            {20, kInk, pf::Align::Center, pf::VAlign::Middle, true});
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
      dl.fill(withAlpha(kShadow, 0.8));
      dl.beginPath();
      dl.circle(cx, cy, 26);
      dl.stroke(kGold, 4);
      dl.text(std::to_string(left), cx, cy + 1, {26, kCream, pf::Align::Center, pf::VAlign::Middle, true});
    }
  });
  p.add("svc.close", [](const pf::Node& n, pf::DrawList& dl) { iconButton(dl, n.extent, Icon::Close); });
}

}  // namespace

void registerServicePainters() {
  registerServiceLayerPainters();
  auto& painters = pf::Painters::instance();
  // An entry: a game's tile with its number; yes, rate and no as round icon controls.
  painters.add("moreGames.entry", [](const pf::Node& n, pf::DrawList& dl) {
    pf::Rect face = buttonBase(dl, n.extent);
    drawIcon(dl, Icon::Grid, face.x + face.w / 2, face.y + 22, 24);
    dl.text(n.name.substr(1), face.x + face.w / 2, face.y + face.h - 16,
            {20, kLabel, pf::Align::Center, pf::VAlign::Middle, true});
  });
  painters.add("moreGames.yes", [](const pf::Node& n, pf::DrawList& dl) { iconButton(dl, n.extent, Icon::Check); });
  painters.add("moreGames.rate", [](const pf::Node& n, pf::DrawList& dl) { iconButton(dl, n.extent, Icon::Star); });
  painters.add("moreGames.no", [](const pf::Node& n, pf::DrawList& dl) {
    iconButton(dl, n.extent, Icon::Cross, ButtonTone::Secondary);
  });
}

void registerLooseItemPainters() {
  auto& painters = pf::Painters::instance();
  for (int id = kFirstItem; id <= kLastItem; ++id)
    painters.add("item." + std::to_string(id),
                 [id](const pf::Node& n, pf::DrawList& dl) { drawItem(id, dl, n.extent); });
}

}  // namespace art
