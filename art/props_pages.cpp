// The examine panel's pages: each examined item drawn large, and the props that lie on it (the
// mummy's bound chest, the mug's false bottom, the doll's pocket, the urn's lid, the paper's three
// stands, the magnet's keeper, the pot's lid), with the lock clues the mug and the urn hide.
#include <cmath>
#include <string>
#include <vector>

#include "art/items.h"
#include "art/panel_pages.h"
#include "art/props_paint.h"
#include "puzzles/dial_locks.h"

namespace art {

namespace {

// The frame of a page prop: a smaller casing hugging the hollow, so the item shows round it.
constexpr Rect kPageBody{kPropNiche.x - 26, kPropNiche.y - 26, kPropNiche.w + 52, kPropNiche.h + 52};

struct PageLook {
  const char* kind;
  BoxLook look;
  bool tap;
};

constexpr PageLook kLooks[] = {
    {"Animal2RevealProp",
     {.body = {Stuff::Plaster, pf::rgb(0xd8ccaa), 91},
      .lid = {Stuff::Wood, {}, 92},
      .how = Opening::Pry,
      .tool = 33,
      .body_box = kPageBody,
      .lining = pf::rgb(0x4a3a22)},
     false},
    {"Biscut3Box",
     {.body = {Stuff::Lacquer, pf::rgb(0x4a6ea8), 93},
      .lid = {Stuff::Lacquer, pf::rgb(0x6a8cc4), 94},
      .how = Opening::Flap,
      .body_box = kPageBody,
      .lining = pf::rgb(0xe2b84a)},
     true},
    {"Biscut3AutoBox",
     {.body = {Stuff::Lacquer, pf::rgb(0x4a6ea8), 93},
      .lid = {Stuff::Lacquer, pf::rgb(0x6a8cc4), 94},
      .how = Opening::Flap,
      .body_box = kPageBody,
      .lining = pf::rgb(0xe2b84a)},
     false},
    {"Biscut4Box",
     {.body = {Stuff::Lacquer, pf::rgb(0x2e5a9c), 95},
      .lid = {Stuff::Brass, {}, 96},
      .how = Opening::Shutter,
      .body_box = kPageBody,
      .lining = pf::rgb(0x1e2a44)},
     true},
    {"Coin3Box",
     {.body = {Stuff::Clay, {}, 97},
      .lid = {Stuff::Clay, pf::rgb(0xc8764a), 98},
      .how = Opening::Flap,
      .body_box = kPageBody,
      .lining = pf::rgb(0x3a2014)},
     true},
};

// The lock clue on a paper strip under an opened hollow: the dial faces that open that lock (its row).
void clueStrip(DrawList& dl, const std::string& lock) {
  const puzzles::LockRow* row = puzzles::lockRow(lock);
  if (!row) return;
  const std::vector<int>& faces = row->faces;
  double n = static_cast<double>(faces.size());
  Rect strip{210 - n * 27, kPageBody.bottom() + 8, n * 54, 56};
  dl.fillRect(strip.x + kShadowDx, strip.y + kShadowDy, strip.w, strip.h, shadowTint(0.35));
  dl.beginPath();
  dl.rect(strip.x, strip.y, strip.w, strip.h);
  dl.fill(kPaper);
  inkLine(dl, kLineThin);
  int i = 0;
  for (int face : faces) dialFace(dl, lock, face, strip.x + 27 + 54 * i++, strip.y + strip.h / 2, 44, kInk);
}

// The mug's false bottom: a round lid with a pull, tapped open at once (no movement).
void coin4Box(const pf::Node& n, DrawList& dl) {
  int f = propFrame(n);
  pf::Point c = props::geo::kContent.centre();
  double r = 72;
  dl.fillEllipse(c.x + 3, c.y + 5, r + 6, r + 6, shadowTint(0.35));
  dl.beginPath();
  dl.circle(c.x, c.y, r + 6);
  dl.fill(pf::rgb(0x3f6fb0));
  inkLine(dl, kLine);
  dl.beginPath();
  dl.circle(c.x, c.y, r);
  dl.fill(pf::Paint::radial(c.x, c.y + 20, r, {{0, pf::rgb(0x4a2a1a)}, {1, pf::rgb(0x1c100a)}}));
  inkLine(dl, kLine);
  if (f == 1) {
    dl.beginPath();
    dl.circle(c.x, c.y, r - 4);
    faceFill(dl, {c.x - r, c.y - r, 2 * r, 2 * r}, {Stuff::Plaster, pf::rgb(0xf0e8d8), 99});
    inkLine(dl, kLine);
    dl.beginPath();
    dl.circle(c.x, c.y, r - 16);
    dl.stroke(inkTint(0.35), kLineThin);
    pull(dl, c.x, c.y, 13, 1);
    return;
  }
  // Open: the lid stands against the rim, its inside bearing the arrow lock's clue.
  clueStrip(dl, "arrow");
}

// The paper's three stands for the lords, drawn on the sheet in ink, under a lion stamp.
void paperSockets(const pf::Node&, DrawList& dl) {
  engraved(dl, 37, {170, 60, 80, 80}, withAlpha(pf::rgb(0xa8322a), 1), withAlpha(pf::rgb(0xa8322a), 0.3));
  for (int i = 1; i <= 3; ++i) {
    Rect stand = props::geo::slot(i, 3);
    pf::Point c = stand.centre();
    dl.beginPath();
    dl.circle(c.x, c.y, stand.w / 2 + 10);
    dl.stroke(withAlpha(pf::rgb(0xa8322a), 0.8), kLine);
    dl.beginPath();
    dl.moveTo(c.x, stand.y - 12);
    dl.lineTo(c.x, 150);
    dl.stroke(withAlpha(pf::rgb(0xa8322a), 0.45), kLineThin);
  }
}

// The magnet's keeper: an iron plate over the small magnet's slot; once the thread is tied to it,
// its loop invites a pull; pulled off, the slot shows the small magnet.
void magnetKeeper(const pf::Node& n, DrawList& dl) {
  int f = propFrame(n);
  Rect body{kPropNiche.x - 20, kPropNiche.y - 20, kPropNiche.w + 40, kPropNiche.h + 40};
  casing(dl, body, {Stuff::Iron, pf::rgb(0xb03a30), 101}, 12);
  hollow(dl, kPropNiche, 10, pf::rgb(0x3a3c40));
  if (f >= 3) return;
  Rect plate{kPropNiche.x - 6, kPropNiche.y - 6, kPropNiche.w + 12, kPropNiche.h + 12};
  inkedFace(dl, plate, 8, {Stuff::Iron, pf::rgb(0x6c7076), 102});
  rivet(dl, plate.x + 14, plate.y + 14, 5);
  rivet(dl, plate.right() - 14, plate.y + 14, 5);
  rivet(dl, plate.x + 14, plate.bottom() - 14, 5);
  rivet(dl, plate.right() - 14, plate.bottom() - 14, 5);
  pf::Point ring{plate.x + plate.w / 2, plate.y + plate.h / 2};
  dl.beginPath();
  dl.circle(ring.x, ring.y, 14);
  inkLine(dl, 7);
  dl.beginPath();
  dl.circle(ring.x, ring.y, 14);
  dl.stroke(pf::rgb(0x9aa4b0), 4);
  if (f == 1) {
    // The thing it wants: a thread, cut faintly under the ring.
    engraved(dl, 42, {ring.x - 30, plate.bottom() - 62, 60, 52}, pf::rgb(0x3e4247), creamTint(0.25));
    return;
  }
  // The thread tied to the ring, its loop hanging down: pull here.
  lampGlow(dl, ring.x, plate.bottom() + 30, 60, 0.5, kGoldHi);
  dl.beginPath();
  dl.moveTo(ring.x, ring.y + 14);
  dl.curveTo(ring.x + 30, ring.y + 60, ring.x - 40, plate.bottom() + 10, ring.x + 6, plate.bottom() + 46);
  inkLine(dl, 6);
  dl.beginPath();
  dl.moveTo(ring.x, ring.y + 14);
  dl.curveTo(ring.x + 30, ring.y + 60, ring.x - 40, plate.bottom() + 10, ring.x + 6, plate.bottom() + 46);
  dl.stroke(pf::rgb(0xc9383a), 3.5);
  dl.beginPath();
  dl.ellipse(ring.x + 6, plate.bottom() + 56, 14, 11);
  inkLine(dl, 6);
  dl.beginPath();
  dl.ellipse(ring.x + 6, plate.bottom() + 56, 14, 11);
  dl.stroke(pf::rgb(0xc9383a), 3.5);
}

// Each page: the examined item large in the lamp light, lying on a cloth.
void pagePicture(int frame, DrawList& dl, Rect page) {
  static constexpr int kItems[] = {0, 0, 32, 34, 15, 27, 29, 21, 1};
  if (frame < 2 || frame > 8) return;
  int item = kItems[frame];
  pf::Point c = page.centre();
  dl.save();
  dl.beginPath();
  dl.rect(page.x, page.y, page.w, page.h);
  dl.clip();
  lampGlow(dl, c.x, c.y, std::max(page.w, page.h) * 0.6, 0.35, kLamp);
  if (item == 29) {
    // The paper unrolled flat, held by its two rolled ends: room for the three stands.
    Rect sheet{c.x - page.w * 0.4, c.y - page.h * 0.42, page.w * 0.8, page.h * 0.84};
    dl.save();
    dl.translate(c.x, c.y);
    dl.rotate(-0.025);
    dl.translate(-c.x, -c.y);
    dropShadow(dl, sheet, 4);
    dl.beginPath();
    dl.rect(sheet.x, sheet.y, sheet.w, sheet.h);
    dl.fill(pf::Paint::linear(sheet.x, sheet.y, sheet.right(), sheet.bottom(),
                              {{0, kCream}, {0.6, kPaper}, {1, kPaperShade}}));
    inkLine(dl, kLine);
    for (double y : {sheet.y, sheet.bottom()}) {
      dl.beginPath();
      dl.roundRect(sheet.x - 12, y - 12, sheet.w + 24, 24, 12);
      dl.fill(pf::Paint::linear(0, y - 12, 0, y + 12, {{0, kPaperShade}, {0.4, kCream}, {1, kPaperShade}}));
      inkLine(dl, kLine);
    }
    dl.restore();
  } else {
    double side = std::min(page.w, page.h) * 0.96;
    drawItem(item, dl, {c.x - side / 2, c.y - side / 2, side, side});
  }
  dl.restore();
}

}  // namespace

void registerPagePainters() {
  auto& p = pf::Painters::instance();
  for (const auto& row : kLooks) {
    const PageLook* r = &row;
    p.add(r->kind, [r](const pf::Node& n, DrawList& dl) {
      int f = propFrame(n), last = propFrames(n);
      double t = f >= last ? 1 : openPhase(f, 1, last - 1);
      paintBox(dl, r->look, t, r->tap && f == 1 ? 1 : 0);
      if (std::string(r->kind) == "Biscut4Box" && t >= 1) clueStrip(dl, "symbol");
    });
  }
  p.add("Coin4Box", coin4Box);
  p.add("PaperSocketsProp", paperSockets);
  p.add("Magnet1RevealProp", magnetKeeper);
  setPanelPagePicture(pagePicture);
}

}  // namespace art
