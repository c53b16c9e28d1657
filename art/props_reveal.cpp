// The pictures of the props opened by a tool, by one item or by a full row of sockets, of the simple
// tap-to-open containers and of MugLordProp: one look per kind, drawn by frame.
#include <cmath>
#include <vector>

#include "art/items.h"
#include "art/props_paint.h"

namespace art {

namespace {

// The place of socket or recess i of n under the hollow (the props' own row).
Rect rowSlot(int i, int n) {
  return props::geo::slot(i, n);
}

// Where the pull of a closed cover sits for each way of opening.
pf::Point pullAt(Opening how, Rect n) {
  switch (how) {
    case Opening::Door:
      return {n.right() - 20, n.y + n.h / 2};
    case Opening::DoubleDoor:
      return {n.x + n.w / 2, n.y + n.h / 2};
    case Opening::Flap:
      return {n.x + n.w / 2, n.bottom() - 18};
    case Opening::Slide:
      return {n.x + 20, n.y + n.h / 2};
    case Opening::Shutter:
      return {n.x + n.w / 2, n.bottom() - 14};
    default:
      return {n.x + n.w / 2, n.y + n.h / 2};
  }
}

struct RevealLook {
  const char* kind;
  BoxLook look;
  bool tap = false;  // a cover that a tap opens
};

constexpr Rect kGroupNiche{132, 92, 156, 132};  // a hollow above a row of sockets
constexpr Rect kTrayNiche{62, 52, 296, 266};    // the tray under the crate's planks

constexpr Finish wood(int seed) {
  return {Stuff::Wood, {}, seed};
}
constexpr Finish dark(int seed) {
  return {Stuff::DarkWood, {}, seed};
}
constexpr Finish of(Stuff s, int seed, pf::Color tint = {}) {
  return {s, tint, seed};
}

constexpr pf::Color kVelvet = pf::rgb(0x5a2230), kGreenLining = pf::rgb(0x2f4a34), kBlueLining = pf::rgb(0x27395a),
                    kStraw = pf::rgb(0x8a6a34), kEarth = pf::rgb(0x3a2414);
constexpr RevealLook kLooks[] = {
    // Prised open with the crowbar: nailed planks.
    {"BiscuitTrayProp",
     {.form = Form::Crate,
      .body = dark(3),
      .lid = wood(4),
      .how = Opening::Pry,
      .tool = 33,
      .recesses = 4,
      .recessItems = {39, 39, 39, 39},
      .body_box = {40, 30, 340, 300},
      .niche = kTrayNiche,
      .lining = kStraw}},
    {"Biscut2RevealProp",
     {.form = Form::NailedDrawer, .body = dark(5), .lid = wood(6), .how = Opening::Pry, .tool = 33, .lining = kStraw}},
    // Broken open with the hammer: sealed plaster, clay and stone.
    {"Coin1RevealProp",
     {.form = Form::Casket,
      .body = dark(7),
      .lid = of(Stuff::Plaster, 8),
      .how = Opening::Shatter,
      .tool = 20,
      .lining = kBlueLining}},
    {"BlueRevealProp",
     {.form = Form::Oven,
      .body = of(Stuff::Clay, 9, pf::rgb(0x7a4028)),
      .lid = of(Stuff::Plaster, 10, pf::rgb(0xcfb48e)),
      .how = Opening::Shatter,
      .tool = 20,
      .lining = kVelvet}},
    {"Kombu1RevealProp",
     {.form = Form::Jar,
      .body = of(Stuff::Stone, 11, pf::rgb(0x6f7a6a)),
      .lid = of(Stuff::Plaster, 12, pf::rgb(0xc9c6a8)),
      .how = Opening::Shatter,
      .tool = 20,
      .lining = kGreenLining}},
    // Opened by one item, shown cut into the cover.
    {"Kombu2RevealProp",
     {.form = Form::Planter,
      .body = of(Stuff::Clay, 13),
      .lid = of(Stuff::Clay, 14),
      .how = Opening::Dig,
      .tool = 28,
      .want = 28,
      .niche = {120, 110, 180, 120},
      .lining = kEarth}},
    {"KeyRevealProp",
     {.form = Form::ClockCase,
      .body = of(Stuff::Stone, 15),
      .lid = of(Stuff::Stone, 16, pf::rgb(0x9c9080)),
      .how = Opening::Sink,
      .want = 31,
      .lining = kGreenLining}},
    {"Lord2RevealProp",
     {.form = Form::Safe,
      .body = of(Stuff::Iron, 17),
      .lid = of(Stuff::Iron, 18, pf::rgb(0x6c7076)),
      .how = Opening::Shutter,
      .want = 22,
      .wantHangs = true,
      .lining = kVelvet}},
    // Opened when their row of sockets is full.
    {"GirlRevealProp",
     {.form = Form::Cabinet,
      .body = of(Stuff::Lacquer, 19),
      .lid = of(Stuff::Lacquer, 20, pf::rgb(0xa33a2c)),
      .how = Opening::DoubleDoor,
      .socketRow = 4,
      .niche = kGroupNiche,
      .lining = kVelvet}},
    {"GanRevealProp",
     {.form = Form::Overmantel,
      .body = dark(21),
      .lid = of(Stuff::Lacquer, 22, pf::rgb(0x6b2a4a)),
      .how = Opening::Flap,
      .socketRow = 4,
      .niche = kGroupNiche,
      .lining = kBlueLining}},
    {"Shape3RevealProp",
     {.form = Form::Vitrine,
      .body = of(Stuff::Stone, 23),
      .lid = of(Stuff::Stone, 24, pf::rgb(0xa39684)),
      .how = Opening::Slide,
      .socketRow = 3,
      .niche = kGroupNiche,
      .lining = kGreenLining}},
    {"KombuRevealProp",
     {.form = Form::Caddy,
      .body = wood(25),
      .lid = of(Stuff::Wood, 26, pf::rgb(0x8c5a30)),
      .how = Opening::Door,
      .socketRow = 2,
      .niche = kGroupNiche,
      .lining = kGreenLining}},
    {"PotRevealProp",
     {.form = Form::Chest,
      .body = of(Stuff::Wood, 27, pf::rgb(0x5f5a3e)),
      .lid = wood(28),
      .how = Opening::DoubleDoor,
      .socketRow = 3,
      .niche = kGroupNiche,
      .lining = kStraw}},
    {"HammerRevealProp",
     {.form = Form::ToolChest,
      .body = of(Stuff::Iron, 29),
      .lid = wood(30),
      .how = Opening::Drawer,
      .socketRow = 4,
      .niche = kGroupNiche,
      .lining = kStraw}},
    {"MualRevealProp",
     {.form = Form::Crate,
      .body = wood(31),
      .lid = of(Stuff::Wood, 32, pf::rgb(0x8c5a30)),
      .how = Opening::Door,
      .lining = kVelvet}},
    // Simple containers: a tap on the cover opens them.
    {"Devil2Box",
     {.form = Form::Lacquer,
      .body = of(Stuff::Lacquer, 33),
      .lid = of(Stuff::Lacquer, 34),
      .how = Opening::Flap,
      .lining = pf::rgb(0x2b2b2b)},
     true},
    {"Devil3Box",
     {.form = Form::Cupboard, .body = dark(35), .lid = wood(36), .how = Opening::DoubleDoor, .lining = kVelvet},
     true},
    {"PaperBox",
     {.form = Form::Slope, .body = wood(37), .lid = wood(38), .how = Opening::Drawer, .lining = kStraw},
     true},
    {"MagnetBox",
     {.form = Form::IronBox,
      .body = of(Stuff::Iron, 39),
      .lid = of(Stuff::Iron, 40, pf::rgb(0x6c7076)),
      .how = Opening::Door,
      .lining = kVelvet},
     true},
    {"ThreadBox",
     {.form = Form::SewingBox,
      .body = of(Stuff::Wood, 41, pf::rgb(0x9a6a44)),
      .lid = of(Stuff::Wood, 42, pf::rgb(0xb07a4a)),
      .how = Opening::Flap,
      .lining = pf::rgb(0x6a3050)},
     true},
    {"Lord3Box",
     {.form = Form::Reliquary,
      .body = dark(43),
      .lid = of(Stuff::Brass, 44),
      .how = Opening::Slide,
      .lining = kBlueLining},
     true},
    {"Shape2Box",
     {.form = Form::MusicBox,
      .body = of(Stuff::Lacquer, 45, pf::rgb(0x2d4f7a)),
      .lid = of(Stuff::Lacquer, 46, pf::rgb(0x3a6594)),
      .how = Opening::Door,
      .lining = kVelvet},
     true},
};

void mugShelf(DrawList& dl) {
  // A short wall shelf under the mug and the lord figure.
  Rect board{50, 248, 320, 22};
  dl.fillEllipse(210, 292, 150, 10, shadowTint(0.35));
  for (double x : {90.0, 330.0}) {
    dl.beginPath();
    dl.moveTo(x - 8, board.bottom());
    dl.lineTo(x + 8, board.bottom());
    dl.lineTo(x, board.bottom() + 28);
    dl.closePath();
    dl.fill(kWoodLo);
    inkLine(dl, kLineThin);
  }
  woodPlank(dl, board, kWood, 77);
  dl.beginPath();
  dl.rect(board.x, board.y, board.w, board.h);
  inkLine(dl, kLine);
}

}  // namespace

void paintBox(DrawList& dl, const BoxLook& look, double t, double invite) {
  formBody(dl, look.form, look.body_box, look.body);
  Rect n = look.niche;
  if (look.socketRow > 0) {
    // A brass strip holds the sockets, so the row reads as one set.
    Rect a = rowSlot(1, look.socketRow), b = rowSlot(look.socketRow, look.socketRow);
    Rect strip{a.x - 12, a.y - 8, b.right() - a.x + 24, a.h + 16};
    brassPlate(dl, strip, 10);
  }
  hollow(dl, n, 10, look.lining);
  for (int i = 1; i <= look.recesses; ++i) {
    Rect r = rowSlot(i, look.recesses);
    hollow(dl, {r.x + 4, r.y + 4, r.w - 8, r.h - 8}, r.w / 2 - 4, mix(look.lining, kWoodDeep, 0.2f));
    if (look.recessItems[i - 1])
      engraved(dl, look.recessItems[i - 1], {r.x + 10, r.y + 10, r.w - 20, r.h - 20}, mix(look.lining, kCream, 0.22f),
               mix(look.lining, kWoodDeep, 0.7f));
  }
  if (t <= 0) {
    // Closed: the whole cover, its pull, and what it wants cut into it.
    cover(dl, look.how, n, 0, look.lid, look.tool);
    if (look.want) {
      Rect w{n.x + n.w / 2 - 40, n.y + n.h / 2 - 40, 80, 80};
      if (look.how == Opening::Dig) w = {look.body_box.x + 26, look.body_box.bottom() - 84, 64, 64};
      if (look.wantHangs) {
        // The thread it hangs from, cut from the top of the cover down to the item's middle.
        for (auto [dx, c] :
             {std::pair{1.2, creamTint(0.35)}, std::pair{0.0, mix(stuffColor(look.lid), kWoodDeep, 0.6f)}}) {
          dl.beginPath();
          dl.moveTo(w.x + w.w / 2 + dx, n.y + 4 + dx);
          dl.curveTo(w.x + w.w / 2 + 6 + dx, w.y + 10, w.x + w.w / 2 - 4 + dx, w.y + 24, w.x + w.w / 2 + dx,
                     w.y + w.h / 2 + dx);
          dl.stroke(c, 3);
        }
      }
      engraved(dl, look.want, w, mix(stuffColor(look.lid), kWoodDeep, 0.6f), creamTint(0.35));
    }
    if (look.how != Opening::Shatter && look.how != Opening::Pry && look.how != Opening::Dig &&
        look.how != Opening::Drawer && look.how != Opening::Sink) {
      pf::Point p = pullAt(look.how, n);
      pull(dl, p.x, p.y, 11, invite);
    }
    if (invite > 0 && look.how == Opening::Drawer)
      lampGlow(dl, n.x + n.w / 2, n.y + n.h / 2, 40, 0.4 * invite, kGoldHi);
    formOver(dl, look.form, look.body_box, n, look.body, 0);
    return;
  }
  cover(dl, look.how, n, t, look.lid, look.tool);
  formOver(dl, look.form, look.body_box, n, look.body, t);
}

void registerRevealPainters() {
  auto& p = pf::Painters::instance();
  for (const auto& row : kLooks) {
    const RevealLook* r = &row;
    p.add(r->kind, [r](const pf::Node& n, DrawList& dl) {
      int f = propFrame(n), last = propFrames(n);
      // Frame 1 closed, 2..L-1 the movement, L open.
      double t = f >= last ? 1 : openPhase(f, 1, last - 1);
      // Only the near twin's closed cover answers a tap; the far twin is seen, not used.
      bool near = n.mouseEnabled;
      paintBox(dl, r->look, t, r->tap && near && f == 1 ? 1 : 0);
    });
  }
  p.add("MugLordProp", [](const pf::Node&, DrawList& dl) { mugShelf(dl); });
}

}  // namespace art
