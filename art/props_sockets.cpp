// The sockets (a hollow shaped like the piece it wants, the piece dropping in, the piece in place) and
// the socket boxes (a lid tapped open, a row of recesses for the set, an inner door the full set opens).
#include <cmath>
#include <map>

#include "art/items.h"
#include "art/props_paint.h"

namespace art {

namespace {

// The item each socket takes, by the socket kind's last part.
int socketItem(const std::string& piece) {
  static const std::map<std::string, int> items = {
      {"shape1", 11}, {"shape2", 12}, {"shape3", 13}, {"shape4", 14}, {"devil1", 7},  {"devil2", 8},
      {"devil3", 9},  {"devil4", 10}, {"mual", 6},    {"girl", 5},    {"animal1", 2}, {"animal2", 3},
      {"animal3", 4}, {"knife1", 38}, {"knife2", 38}, {"knife3", 38}, {"stick1", 41}, {"stick2", 41},
      {"stick3", 41}, {"stick4", 41}, {"lord1", 36},  {"lord2", 36},  {"lord3", 36}};
  auto it = items.find(piece);
  return it == items.end() ? 0 : it->second;
}

// The lion lock's numbers, shown under the lords once they stand on the paper.
int lordNumber(const std::string& piece) {
  if (piece == "lord1") return 9;
  if (piece == "lord2") return 10;
  if (piece == "lord3") return 4;
  return 0;
}

// The piece a hollow wants: its silhouette cut into the floor, and over it the piece itself, faint,
// so that its face, eyes and patterns read at phone size (a bare silhouette of a totem or an owl
// does not say what it is).
void wanted(DrawList& dl, int item, Rect pic) {
  engraved(dl, item, pic, pf::rgb(0x1c120c), creamTint(0.3));
  dl.save();
  dl.alpha(0.38);
  drawItem(item, dl, pic);
  dl.restore();
}

void socket(const pf::Node& n, DrawList& dl) {
  Rect b = n.extent.empty() ? props::geo::kSocketBox : n.extent;
  std::string piece = subKindOf(n);
  int item = socketItem(piece);
  int f = propFrame(n), last = propFrames(n);
  // The seat: a round brass-rimmed hollow.
  pf::Point c = b.centre();
  double r = std::min(b.w, b.h) / 2;
  dl.beginPath();
  dl.circle(c.x, c.y, r);
  dl.fill(pf::Paint::radial(c.x - r * 0.3, c.y - r * 0.3, r * 1.3, {{0, kGoldHi}, {0.55, kGold}, {1, kGoldLo}}));
  inkLine(dl, kLine);
  hollow(dl, {c.x - r + 6, c.y - r + 6, 2 * r - 12, 2 * r - 12}, r - 6, pf::rgb(0x3a2a22));
  Rect pic{b.x + 8, b.y + 8, b.w - 16, b.h - 16};
  if (f == 1 || item == 0) {
    // Empty: the piece it wants, cut into the floor of the hollow.
    wanted(dl, item, pic);
    return;
  }
  // Moving in: the piece comes down from above, a little large, and settles; placed on the last frame.
  double t = f >= last ? 1 : openPhase(f, 1, last - 1);
  double drop = (1 - easeBack(t)) * -b.h * 0.9, grow = 1 + 0.25 * (1 - t);
  engraved(dl, item, pic, pf::rgb(0x1c120c), creamTint(0.3));
  dl.save();
  dl.translate(c.x, c.y + drop);
  dl.scale(grow, grow);
  drawItem(item, dl, {-pic.w / 2, -pic.h / 2, pic.w, pic.h});
  dl.restore();
  if (int num = lordNumber(piece); num && f >= last) {
    Rect tag{c.x - 20, b.bottom() - 6, 40, 26};
    brassPlate(dl, tag, 6);
    dl.text(std::to_string(num), c.x, tag.y + tag.h / 2 + 1, {20, kInk, pf::Align::Center, pf::VAlign::Middle, true});
  }
}

struct SocketBoxLook {
  const char* kind;
  BoxLook look;
};

constexpr SocketBoxLook kBoxes[] = {
    {"GreenRevealBox",
     {.form = Form::Trunk,
      .body = {Stuff::Stone, pf::rgb(0x6f7f68), 51},
      .lid = {Stuff::Stone, pf::rgb(0x8a9a80), 52},
      .how = Opening::Shutter,
      .recesses = 2,
      .recessItems = {40, 40},
      .niche = {132, 92, 156, 132},
      .lining = pf::rgb(0x2f4a34)}},
    {"Shape1RevealBox",
     {.form = Form::Coffer,
      .body = {Stuff::DarkWood, {}, 53},
      .lid = {Stuff::Brass, {}, 54},
      .how = Opening::DoubleDoor,
      .recesses = 4,
      .recessItems = {16, 17, 18, 19},
      .niche = {132, 92, 156, 132},
      .lining = pf::rgb(0x27395a)}},
    {"PinkRevealBox",
     {.form = Form::JewelBox,
      .body = {Stuff::Lacquer, pf::rgb(0x8a3a5a), 55},
      .lid = {Stuff::Lacquer, pf::rgb(0xa8507a), 56},
      .how = Opening::Flap,
      .recesses = 3,
      .recessItems = {37, 37, 37},
      .niche = {132, 92, 156, 132},
      .lining = pf::rgb(0x5a2230)}},
};

// The outer lid over the whole face, shut on frame 1.
void outerLid(DrawList& dl, const BoxLook& look, double invite) {
  // Over the hollow and its row, inside the body's own fittings.
  Rect r{look.niche.x - 34, look.niche.y - 26, look.niche.w + 68, look.niche.h + 116};
  inkedFace(dl, r, 10, look.lid);
  // A raised panel and a hasp that asks to be lifted.
  dl.beginPath();
  dl.roundRect(r.x + 24, r.y + 22, r.w - 48, r.h - 44, 8);
  dl.stroke(inkTint(0.5), kLineThin);
  for (int i = 1; i <= look.recesses; ++i) {
    // A row of small marks on the lid: how many pieces the box will want.
    double x = r.x + r.w / 2 + (i - (look.recesses + 1) / 2.0) * 26;
    dl.fillEllipse(x, r.bottom() - 40, 7, 7, inkTint(0.45));
  }
  pull(dl, r.x + r.w / 2, r.y + r.h / 2, 14, invite);
}

}  // namespace

void registerSocketPainters() {
  auto& p = pf::Painters::instance();
  p.add("SocketProp", socket);
  for (const auto& row : kBoxes) {
    const SocketBoxLook* b = &row;
    p.add(b->kind, [b](const pf::Node& n, DrawList& dl) {
      int f = propFrame(n), last = propFrames(n);
      if (f == 1) {
        formBody(dl, b->look.form, b->look.body_box, b->look.body);
        outerLid(dl, b->look, n.mouseEnabled ? 1 : 0);
        return;
      }
      // 2 the opened box with its recesses, 3..L-1 the inner door opening, L open.
      double t = f >= last ? 1 : openPhase(f, 2, last - 1);
      paintBox(dl, b->look, t, 0);
      // Past frame 2 the set is complete: the pieces stay in their recesses (their pictures live on
      // frame 2 only).
      if (f >= 3) {
        int k = b->look.recesses;
        for (int i = 1; i <= k; ++i) drawItem(b->look.recessItems[i - 1], dl, props::geo::slot(i, k));
      }
    });
  }
}

}  // namespace art
