// The outside services' screens as a player of the simulated services sees them (the banner strip,
// the full-screen interstitial, the video with its countdown, their close control), the more-games
// panel's controls, and the loose items' pictures ("item.<id>"), in the game's hand.
#include <string>

#include "art/items.h"
#include "art/kit.h"
#include "art/painter_groups.h"
#include "platform/clip.h"
#include "services/more_games.h"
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
      dl.fill(shadowTint(0.8));
      dl.beginPath();
      dl.circle(cx, cy, 26);
      dl.stroke(kGold, 4);
      dl.text(std::to_string(left), cx, cy + 1, {26, kCream, pf::Align::Center, pf::VAlign::Middle, true});
    }
  });
  p.add("svc.close", [](const pf::Node& n, pf::DrawList& dl) { iconButton(dl, n.extent, Icon::Close); });
}

// A more-games entry's title, from its store app name: "escapethecellar" is "Cellar".
std::string gameTitle(const std::string& app) {
  std::string t = app.rfind("escapethe", 0) == 0 ? app.substr(9) : app;
  if (!t.empty() && t[0] >= 'a' && t[0] <= 'z') t[0] = static_cast<char>(t[0] - 'a' + 'A');
  return t;
}

// A small white picture of the place a game is set in, centred on (cx, cy), `s` across.
void placePicture(DrawList& dl, const std::string& title, double cx, double cy, double s) {
  pf::Color c = kLabel;
  dl.save();
  dl.translate(cx, cy);
  dl.scale(s / 40, s / 40);
  if (title == "Cellar") {
    // Steps going down to a barrel.
    dl.beginPath();
    dl.moveTo(-20, -14);
    dl.lineTo(-12, -14);
    dl.lineTo(-12, -6);
    dl.lineTo(-4, -6);
    dl.lineTo(-4, 2);
    dl.lineTo(2, 2);
    dl.lineTo(2, 16);
    dl.stroke(c, 4);
    dl.beginPath();
    dl.ellipse(12, 6, 8, 10);
    dl.fill(c);
    dl.beginPath();
    dl.moveTo(4, 2);
    dl.lineTo(20, 2);
    dl.moveTo(4, 10);
    dl.lineTo(20, 10);
    dl.stroke(kAccentLo, 2);
  } else if (title == "Tower") {
    dl.beginPath();
    dl.polygon({{-10, 18},
                {-8, -8},
                {-12, -8},
                {-12, -16},
                {-7, -16},
                {-7, -12},
                {-2, -12},
                {-2, -16},
                {2, -16},
                {2, -12},
                {7, -12},
                {7, -16},
                {12, -16},
                {12, -8},
                {8, -8},
                {10, 18}});
    dl.fill(c);
    dl.beginPath();
    dl.roundRect(-3, -2, 6, 9, 3);
    dl.fill(kAccentLo);
  } else if (title == "Garden") {
    dl.beginPath();
    dl.rect(-2.5, 2, 5, 16);
    dl.fill(c);
    dl.beginPath();
    dl.circle(0, -6, 11);
    dl.circle(-9, 0, 7);
    dl.circle(9, 0, 7);
    dl.fill(c);
    dl.beginPath();
    dl.moveTo(-18, 18);
    dl.lineTo(18, 18);
    dl.stroke(c, 3);
  } else if (title == "Attic") {
    // A roof with a round window under its ridge.
    dl.beginPath();
    dl.polygon({{-20, 16}, {0, -16}, {20, 16}});
    dl.fill(c);
    dl.beginPath();
    dl.circle(0, 4, 6);
    dl.fill(kAccentLo);
    dl.beginPath();
    dl.moveTo(-6, 4);
    dl.lineTo(6, 4);
    dl.moveTo(0, -2);
    dl.lineTo(0, 10);
    dl.stroke(c, 1.8);
  } else {
    // Any other game: a door standing ajar.
    dl.beginPath();
    dl.rect(-12, -16, 24, 34);
    dl.stroke(c, 3);
    dl.beginPath();
    dl.polygon({{-12, -16}, {4, -12}, {4, 20}, {-12, 18}});
    dl.fill(c);
  }
  dl.restore();
}

}  // namespace

void registerServicePainters() {
  registerServiceLayerPainters();
  auto& painters = pf::Painters::instance();
  // An entry: a tile with the game's picture and its name; yes, rate and no are worded controls.
  painters.add("moreGames.entry", [](const pf::Node& n, pf::DrawList& dl) {
    pf::Rect face = buttonBase(dl, n.extent);
    std::string title;
    auto* panel = dynamic_cast<const services::MoreGamesPanel*>(n.parent());
    int index = n.name.size() == 2 ? n.name[1] - '0' : 0;
    if (panel && index >= 1 && index <= 4) title = gameTitle(panel->linkArr[index]);
    if (title.empty()) title = "Game " + n.name.substr(1);
    placePicture(dl, title, face.x + face.w / 2, face.y + 22, 30);
    double ts = fitTextSize(title, 18, true, face.w - 8);
    shadowText(dl, title, face.x + face.w / 2, face.y + face.h - 15, labelStyle(ts), 1.5, 0.45);
  });
  painters.add("moreGames.yes", [](const pf::Node& n, pf::DrawList& dl) {
    labelButton(dl, n.extent, "Yes", Icon::None, ButtonTone::Primary, 20);
  });
  painters.add("moreGames.rate", [](const pf::Node& n, pf::DrawList& dl) {
    labelButton(dl, n.extent, "Rate", Icon::None, ButtonTone::Primary, 20);
  });
  painters.add("moreGames.no", [](const pf::Node& n, pf::DrawList& dl) {
    labelButton(dl, n.extent, "No", Icon::None, ButtonTone::Secondary, 20);
  });
}

void registerLooseItemPainters() {
  auto& painters = pf::Painters::instance();
  for (int id = kFirstItem; id <= kLastItem; ++id)
    painters.add("item." + std::to_string(id),
                 [id](const pf::Node& n, pf::DrawList& dl) { drawItem(id, dl, n.extent); });
}

}  // namespace art
