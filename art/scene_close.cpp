// The 31 close-up backdrops: each spot of a wide view seen near, in the same materials, with the
// middle (270..690 x 90..430) left for the prop and the right (720..820) for a loose pickup.
#include <cmath>

#include "art/scene_clue.h"
#include "art/scene_room.h"
#include "art/scene_wide.h"
#include "world/scene_layout.h"

namespace art::room {
namespace {

constexpr double kW = 960, kH = 540;
// Where a close-up prop stands (its box) and the back edge of the surface it stands on.
constexpr Rect kProp = world::placedBox(world::kCloseProp);
constexpr double kTopY = 392;
// A close-up prop's body stands on this line (it ends above the bottom of its box).
constexpr double kFoot = kProp.y + kPropFoot * world::kCloseProp.scale;

const pf::Color kStone = pf::rgb(0x8a7a66);
const pf::Color kBrick = pf::rgb(0x6e3426);
const pf::Color kCloth = pf::rgb(0x7a2a26);
const pf::Color kLeaf = pf::rgb(0x4f6b34);

// The prop's soft shadow on the surface it stands on.
void propShadow(DrawList& dl, double y = kFoot) {
  contactShadow(dl, kProp.x + kProp.w / 2, y + 4, kProp.w * 0.5, 18, 0.35);
}

// The whole canvas papered, its pattern twice as big as in a wide view.
void nearWallpaper(DrawList& dl) {
  dl.save();
  dl.scale(2, 2);
  wallpaper(dl, {0, 0, kW / 2, kH / 2});
  dl.restore();
}

// A wall shelf's curved wooden bracket under the board, 36 wide from `bx`.
void shelfBracket(DrawList& dl, double bx) {
  dl.beginPath();
  dl.moveTo(bx, 460);
  dl.lineTo(bx + 36, 460);
  dl.lineTo(bx + 36, 540);
  dl.curveTo(bx + 20, 510, bx + 8, 480, bx, 460);
  dl.fill(pf::Paint::linear(bx, 0, bx + 36, 0, {{0, kWood}, {1, kWoodLo}}));
  inkLine(dl, kLine);
}

// The shadows on a top: the prop's, and the loose piece's at the right.
void shadowsOnTop(DrawList& dl) {
  propShadow(dl);
  contactShadow(dl, 770, 428, 56, 10, 0.4);
}

// The inked back edge of a top, where it meets the wall.
void backEdge(DrawList& dl) {
  lineAcross(dl, kTopY, kInk, kLine);
}

// The common close-up of something standing on a wooden top against the wall.
void onTop(DrawList& dl, pf::Color wood, int seed) {
  nearWall(dl, 200, kTopY);
  nearTop(dl, kTopY, wood, seed);
  shadowsOnTop(dl);
}

// The bottom of a hung painting, cut by the canvas top (the wall over a table): that wall's painting
// seen near, drawn by `subject` into its canvas.
void hungFrameEdge(DrawList& dl, void (*subject)(DrawList&, Rect)) {
  Rect in{130, -60, 190, 150};
  dl.save();
  dl.beginPath();
  dl.rect(in.x, in.y, in.w, in.h);
  dl.clip();
  subject(dl, {in.x, in.y - 60, in.w, in.h + 60});
  dl.restore();
  giltFrame(dl, in, 22);
}

// The front edge of a top seen near, at the canvas bottom; the edge of a fixed top drawer when it has
// drawers (no pull: they do not open).
void frontEdge(DrawList& dl, double y, pf::Color base, bool drawers) {
  dl.fillRect(0, y, kW, kH - y,
              pf::Paint::linear(0, y, 0, kH, {{0, mix(base, kWoodDeep, 0.2f)}, {1, mix(base, kWoodDeep, 0.6f)}}));
  lineAcross(dl, y, kInk, kLine);
  dl.fillRect(0, y + 1.5, kW, 3, withAlpha(kWoodHi, 0.6));
  if (drawers)
    for (double x : {200.0, 760.0}) outlineRect(dl, {x - 120, y + 12, 240, 60}, kLineThin);
}

// The sill under an opening: the prop stands at its back, and it runs out to the right, where a
// loose piece can lie.
void sill(DrawList& dl, pf::Color wood) {
  slab(dl, {kProp.x - 40, 428, 620, 18}, 30, wood, 7);
  propShadow(dl);
  contactShadow(dl, 770, 430, 56, 8, 0.4);
}

// A big opening in a face of wood or stone, the prop inside it.
void opening(DrawList& dl, pf::Color rim) {
  recess(dl, {kProp.x - 24, kProp.y - 24, kProp.w + 48, kProp.h + 40}, rim);
  sill(dl, mix(rim, kWoodHi, 0.3f));
}

// A panelled wooden face round an opening (cabinet fronts seen near).
void woodFace(DrawList& dl, pf::Color wood, int seed) {
  nearWood(dl, {-4, -4, kW + 8, kH + 8}, wood, seed);
  for (double x : {40.0, kW - 200})
    for (double y : {40.0, 300.0}) woodPanel(dl, {x, y, 160, 200}, seed + int(x + y));
  opening(dl, wood);
}

// ---- Floor-standing things -----------------------------------------------------------------------
void floorSpot(DrawList& dl) {
  nearWall(dl, 150, 300);
  nearFloor(dl, 340);
}

void f9(DrawList& dl) {  // the pallet: the small crate (the mual's) and the big one (the tray) side by side
  floorSpot(dl);
  for (double x : {110.0, 460.0, 810.0}) dl.fillRect(x, 428, 40, 18, kWoodDeep);
  slab(dl, {90, 400, 780, 28}, 22, kWood, 9);
  contactShadow(dl, 199, 398, 120, 12, 0.4);
  contactShadow(dl, 598, 388, 170, 14, 0.4);
  nearLight(dl);
}
void f14(DrawList& dl) {  // the low chest on its plinth
  floorSpot(dl);
  slab(dl, {220, 412, 520, 30}, 18, kWood, 14);
  propShadow(dl);
  nearLight(dl);
}
void f36(DrawList& dl) {  // the planter on its stone plinth, the big plant's leaves hanging over it
  floorSpot(dl);
  slab(dl, {200, 412, 560, 34}, 20, kStone, 36);
  propShadow(dl);
  for (int i = 0; i < 5; ++i) {
    double x = 150 + i * 170, y = 40 + 30 * (i % 2);
    dl.save();
    dl.translate(x, y);
    dl.rotate(0.5 - 0.25 * i);
    dl.beginPath();
    dl.ellipse(0, 0, 90, 22);
    dl.fill(pf::Paint::linear(0, -22, 0, 22, {{0, mix(kLeaf, kLamp, 0.2f)}, {1, mix(kLeaf, kShadow, 0.5f)}}));
    inkLine(dl, kLineThin);
    dl.beginPath();
    dl.moveTo(-86, 0);
    dl.lineTo(86, 0);
    dl.stroke(shadowTint(0.4), 1.5);
    dl.restore();
  }
  nearLight(dl);
}
void f38(DrawList& dl) {  // the strongbox on its rug
  floorSpot(dl);
  dl.beginPath();
  dl.ellipse(480, 440, 470, 80);
  dl.fill(pf::Paint::linear(0, 360, 0, 520, {{0, mix(kCloth, kCream, 0.15f)}, {1, kCloth}}));
  dl.stroke(goldTint(0.7), kLineBold);
  dl.beginPath();
  dl.ellipse(480, 440, 420, 62);
  dl.stroke(goldTint(0.45), kLine);
  propShadow(dl);
  contactShadow(dl, 770, 432, 56, 10, 0.4);
  nearLight(dl);
}

// ---- On a top ------------------------------------------------------------------------------------
void f10(DrawList& dl) {  // the writing desk, the lamp standing at its back right
  onTop(dl, kWood, 10);
  frontEdge(dl, 500, kWood, true);
  double x = 830;
  lampGlow(dl, x, 150, 320, 0.55);
  dl.beginPath();
  dl.ellipse(x, 386, 70, 16);
  dl.fill(brassLinear(x - 70, 0, x + 70, 0));
  inkLine(dl, kLine);
  dl.fillRect(x - 9, 150, 18, 234, goldLinear(x - 9, 0, x + 9, 0));
  outlineRect(dl, {x - 9, 150, 18, 234}, kLineThin);
  dl.beginPath();
  dl.polygon({{x - 70, 0}, {x + 70, 0}, {x + 120, 160}, {x - 120, 160}});
  dl.fill(pf::Paint::linear(0, 0, 0, 160,
                            {{0, mix(pf::rgb(0x8a4a22), kLamp, 0.4f)}, {1, mix(pf::rgb(0x8a4a22), kLamp, 0.75f)}}));
  inkLine(dl, kLine);
  dl.fillEllipse(x, 160, 120, 14, withAlpha(kDaylight, 0.8));
  nearLight(dl, 600, 220);
}
void f11(DrawList& dl) {  // the wall shelf: the board and its brackets below
  nearWallpaper(dl);
  for (double bx : {200.0, 720.0}) shelfBracket(dl, bx);
  dropShadow(dl, {60, 420, 840, 40}, 2, 0.45, 14);
  slab(dl, {60, 424, 840, 36}, 34, kWood, 11);
  propShadow(dl);
  nearLight(dl);
}
void f17(DrawList& dl) {  // the side table, a lace doily under the mug
  onTop(dl, kWood, 17);
  hungFrameEdge(dl, portrait);
  dl.beginPath();
  for (int i = 0; i < 24; ++i) {
    double a = i * kPi / 12;
    double r = (i % 2) ? 200 : 212;
    if (i == 0)
      dl.moveTo(480 + std::cos(a) * r, 412 + std::sin(a) * r * 0.14);
    else
      dl.lineTo(480 + std::cos(a) * r, 412 + std::sin(a) * r * 0.14);
  }
  dl.closePath();
  dl.fill(withAlpha(kPaper, 0.55));
  dl.stroke(withAlpha(kPaperShade, 0.9), kLineThin);
  propShadow(dl);
  frontEdge(dl, 505, kWood, false);
  nearLight(dl);
}
void f18(DrawList& dl) {  // the footstool's buttoned cloth
  nearWall(dl, 170, kTopY);
  dl.fillRect(0, kTopY, kW, kH - kTopY,
              pf::Paint::linear(0, kTopY, 0, kH, {{0, mix(kCloth, kCream, 0.18f)}, {1, mix(kCloth, kShadow, 0.3f)}}));
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 2; ++j) {
      double x = 60 + i * 120 + j * 60, y = kTopY + 40 + j * 70;
      rivet(dl, x, y, 6);
      dl.beginPath();
      dl.moveTo(x - 30, y - 20);
      dl.lineTo(x, y);
      dl.lineTo(x + 30, y - 20);
      dl.stroke(shadowTint(0.35), 2);
    }
  backEdge(dl);
  shadowsOnTop(dl);
  nearLight(dl);
}
void f20(DrawList& dl) {  // the stool by the fireplace: the chimney's stone at the left
  onTop(dl, kWood, 20);
  Rect stone{-10, -10, 190, kTopY + 10};
  dl.fillRect(stone.x, stone.y, stone.w, stone.h,
              pf::Paint::linear(0, 0, stone.right(), 0, {{0, mix(kStone, kShadow, 0.4f)}, {1, kStone}}));
  for (double y = 50; y < kTopY; y += 60) {
    dl.beginPath();
    dl.moveTo(0, y);
    dl.lineTo(stone.right(), y);
    dl.moveTo(std::fmod(y, 120) + 30, y);
    dl.lineTo(std::fmod(y, 120) + 30, y - 60);
    dl.stroke(shadowTint(0.4), 2.5);
  }
  outlineRect(dl, stone, kLine);
  // The stool's seat is round: its front curves away at both sides.
  dl.beginPath();
  dl.moveTo(0, 470);
  dl.curveTo(300, 540, 660, 540, kW, 470);
  dl.lineTo(kW, kH);
  dl.lineTo(0, kH);
  dl.closePath();
  dl.fill(pf::Paint::linear(0, 470, 0, kH, {{0, mix(kWood, kWoodDeep, 0.3f)}, {1, kWoodDeep}}));
  inkLine(dl, kLine);
  nearLight(dl);
}
void f23(DrawList& dl) {  // the small table by the exit door: the door's casing at the right
  onTop(dl, kWood, 23);
  nearWood(dl, {870, -10, 100, kTopY + 10}, kWoodLo, 230);
  frontEdge(dl, 505, kWood, false);
  nearLight(dl);
}
void f25(DrawList& dl) {  // the display case's glass-edged top
  onTop(dl, kWoodHi, 25);
  dl.fillRect(0, 488, kW, 52, withAlpha(pf::rgb(0x24160c), 0.85));
  dl.fillRect(0, 482, kW, 8, kWoodHi);
  for (double x : {160.0, 600.0}) {
    dl.beginPath();
    dl.moveTo(x, kH);
    dl.lineTo(x + 40, 492);
    dl.stroke(creamTint(0.22), 10);
  }
  nearLight(dl);
}
void f27(DrawList& dl) {  // the lock box's dark stand, the hung painting's frame above
  onTop(dl, kWoodLo, 27);
  hungFrameEdge(dl, seascape);
  frontEdge(dl, 505, kWoodLo, false);
  nearLight(dl);
}
void f28(DrawList& dl) {  // the desk, the shape card pinned on the wall above
  onTop(dl, kWood, 28);
  frontEdge(dl, 500, kWood, true);
  shapeClueCard(dl, {300, 12, 330, 70});
  nearLight(dl);
}
void f32(DrawList& dl) {  // the wall shelf by the window
  nearWallpaper(dl);
  dropShadow(dl, {40, 420, 880, 40}, 2, 0.45, 14);
  slab(dl, {40, 424, 880, 36}, 34, kWood, 32);
  for (double bx : {180.0, 740.0}) shelfBracket(dl, bx);
  propShadow(dl);
  contactShadow(dl, 770, 426, 56, 10, 0.4);
  nearLight(dl);
}
void f33(DrawList& dl) {  // the window seat's cushion, the night window behind
  nearWall(dl, 260, kTopY);
  Rect win{200, -20, 560, 250};
  dl.fillRect(win.x, win.y, win.w, win.h,
              pf::Paint::linear(0, 0, 0, win.bottom(), {{0, pf::rgb(0x1c1a2a)}, {1, pf::rgb(0x3a2a30)}}));
  dl.beginPath();
  dl.circle(640, 60, 30);
  dl.fill(withAlpha(kPaper, 0.9));
  dl.beginPath();
  dl.moveTo(win.x + win.w / 2, win.y);
  dl.lineTo(win.x + win.w / 2, win.bottom());
  dl.moveTo(win.x, 110);
  dl.lineTo(win.right(), 110);
  dl.stroke(kWoodLo, 14);
  dl.beginPath();
  dl.rect(win.x, win.y, win.w, win.h);
  dl.stroke(kWood, 22);
  for (double cx : {100.0, 760.0}) {
    dl.beginPath();
    dl.moveTo(cx, 0);
    dl.lineTo(cx + 100, 0);
    dl.curveTo(cx + 120, 120, cx + 70, 240, cx + 90, kTopY);
    dl.lineTo(cx, kTopY);
    dl.closePath();
    dl.fill(pf::Paint::linear(cx, 0, cx + 100, 0,
                              {{0, mix(kCloth, kShadow, 0.3f)}, {0.5, kCloth}, {1, mix(kCloth, kShadow, 0.4f)}}));
    inkLine(dl, kLineThin);
  }
  dl.fillRect(0, kTopY, kW, kH - kTopY,
              pf::Paint::linear(0, kTopY, 0, kH, {{0, mix(kCloth, kCream, 0.2f)}, {1, mix(kCloth, kShadow, 0.35f)}}));
  backEdge(dl);
  propShadow(dl);
  nearLight(dl);
}
void f34(DrawList& dl) {  // the glass display cabinet's top, its lit glass below the rim
  onTop(dl, kWoodHi, 34);
  dl.fillRect(0, 470, kW, 70, withAlpha(pf::rgb(0x24160c), 0.85));
  dl.fillRect(0, 462, kW, 10, kWoodHi);
  for (double x : {120.0, 520.0}) {
    dl.beginPath();
    dl.moveTo(x, 540);
    dl.lineTo(x + 60, 472);
    dl.stroke(creamTint(0.2), 10);
  }
  nearLight(dl);
}
void f35(DrawList& dl) {  // the pedestal's stone top
  nearWall(dl, 200, kTopY);
  dl.fillRect(0, kTopY, kW, kH - kTopY,
              pf::Paint::linear(0, kTopY, 0, kH, {{0, mix(kStone, kCream, 0.35f)}, {1, mix(kStone, kShadow, 0.3f)}}));
  for (int i = 0; i < 4; ++i) {
    dl.beginPath();
    dl.moveTo(80 + i * 230, kTopY + 10);
    dl.curveTo(140 + i * 230, kTopY + 60, 60 + i * 230, kTopY + 100, 160 + i * 230, kH);
    dl.stroke(withAlpha(kWoodLo, 0.25), 2);
  }
  backEdge(dl);
  shadowsOnTop(dl);
  nearLight(dl);
}
void f37(DrawList& dl) {  // the bureau's top, its top drawer's edge below it
  onTop(dl, kWoodHi, 37);
  frontEdge(dl, 495, kWood, true);
  nearLight(dl);
}

// ---- In a face ---------------------------------------------------------------------------------
void f12(DrawList& dl) {  // the gem painting, seen near on its wall: its canvas is the puzzle's cover
  nearWallpaper(dl);
  gemPaintingFrame(dl, kProp, 0);
  nearLight(dl);
}
void f13(DrawList& dl) {
  woodFace(dl, kWood, 13);
  nearLight(dl);
}  // inside the tall cabinet
void f21(DrawList& dl) {  // the devil panel set into the chimney's stone
  dl.fillRect(0, 0, kW, kH,
              pf::Paint::linear(0, 0, kW, 0,
                                {{0, mix(kStone, kShadow, 0.3f)}, {0.4, kStone}, {1, mix(kStone, kShadow, 0.45f)}}));
  for (double y = 0; y < kH; y += 60) {
    dl.beginPath();
    dl.moveTo(0, y);
    dl.lineTo(kW, y);
    for (double x = std::fmod(y * 1.3, 140); x < kW; x += 140) {
      dl.moveTo(x, y);
      dl.lineTo(x, y + 60);
    }
    dl.stroke(shadowTint(0.35), 2.5);
  }
  opening(dl, kStone);
  slab(dl, {0, 480, kW, 60}, 24, kWoodHi, 21);  // the mantel's edge below
  nearLight(dl);
}
void f22(DrawList& dl) {  // the wall safe set into the wall, a ledge under it
  nearWallpaper(dl);
  Rect hole{kProp.x - 24, kProp.y - 24, kProp.w + 48, kProp.h + 40};
  recess(dl, hole, kWallLo);
  sill(dl, kWood);
  nearLight(dl);
}
void f24(DrawList& dl) {
  woodFace(dl, kWood, 24);
  nearLight(dl);
}  // inside the coat cabinet
void f29(DrawList& dl) {  // the top of the tall cabinet, up under the ceiling
  dl.fillRect(0, 0, kW, 60, pf::Paint::linear(0, 0, 0, 60, {{0, kWoodDeep}, {1, kWoodLo}}));
  dl.fillRect(0, 60, kW, 34, pf::Paint::linear(0, 60, 0, 94, {{0, kWoodHi}, {1, kWood}}));
  dl.fillRect(0, 88, kW, 5, goldTint(0.55));
  dl.save();
  dl.translate(0, 94);
  dl.scale(2, 2);
  wallpaper(dl, {0, 0, kW / 2, (kTopY - 94) / 2});
  dl.restore();
  nearTop(dl, kTopY, kWood, 29);
  dl.fillRect(0, 490, kW, 50, pf::Paint::linear(0, 490, 0, kH, {{0, kWoodHi}, {1, kWoodLo}}));
  outlineRect(dl, {-4, 490, kW + 8, 60}, kLine);
  propShadow(dl);
  nearLight(dl, 480, 300);
}
void sideboardDrawer(DrawList& dl, int seed) {
  nearWood(dl, {-4, -4, kW + 8, kH + 8}, kWood, seed);
  slab(dl, {-4, 30, kW + 8, 30}, 28, kWoodHi, seed + 1);
  opening(dl, kWood);
}
void f30(DrawList& dl) {
  sideboardDrawer(dl, 30);
  nearLight(dl);
}  // the sideboard's left drawer
void f31(DrawList& dl) {
  sideboardDrawer(dl, 31);
  nearLight(dl);
}  // the sideboard's right drawer
void f39(DrawList& dl) {  // the clock's open case, the pendulum's brass bob at the bottom
  nearWood(dl, {-4, -4, kW + 8, kH + 8}, kWoodLo, 39);
  for (double x : {60.0, kW - 160})
    for (double y : {40.0, 300.0}) woodPanel(dl, {x, y, 100, 200}, 39 + int(x + y));
  // The case's door stands open: its frame round the opening.
  dl.beginPath();
  dl.rect(kProp.x - 40, kProp.y - 40, kProp.w + 80, kProp.h + 60);
  dl.stroke(mix(kWoodLo, kWoodHi, 0.4f), 14);
  opening(dl, kWoodLo);
  nearLight(dl);
}

// ---- Shelves and the hearth -----------------------------------------------------------------------
void bookcaseShelf(DrawList& dl, int seed) {
  nearWood(dl, {-4, -4, kW + 8, kH + 8}, kWood, seed);
  Rect in{50, 40, kW - 100, 375};
  dl.fillRect(in.x, in.y, in.w, in.h, pf::rgb(0x1e1209));
  // Books at both ends of the shelf, leaning on the sides; the middle is free.
  const pf::Color spines[] = {pf::rgb(0x7a2e26), pf::rgb(0x2f4a32), pf::rgb(0x2c3550),
                              pf::rgb(0x9a6b2a), pf::rgb(0x5a3a5a), pf::rgb(0x8a7a5a)};
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 5; ++i) {
      double bw = 34 + 6 * ((i * 7 + seed) % 3);
      double x = side == 0 ? in.x + 4 + i * 44 : in.right() - 4 - (i + 1) * 44;
      if (side == 1 && x < 700) break;
      if (side == 0 && x + bw > 250) break;
      double bh = 250 + 30 * ((i + seed) % 4);
      pf::Color c = spines[(i + side * 3 + seed) % 6];
      dl.beginPath();
      dl.rect(x, in.bottom() - bh, bw, bh);
      dl.fill(pf::Paint::linear(x, 0, x + bw, 0, {{0, mix(c, kCream, 0.15f)}, {0.5, c}, {1, mix(c, kShadow, 0.45f)}}));
      inkLine(dl, kLineThin);
      dl.fillRect(x + 3, in.bottom() - bh * 0.82, bw - 6, 4, goldTint(0.6));
      dl.fillRect(x + 3, in.bottom() - bh * 0.22, bw - 6, 4, goldTint(0.6));
    }
  slab(dl, {0, in.bottom(), kW, 40}, 30, kWoodHi, seed + 2);
  outlineRect(dl, in, kLine);
  propShadow(dl);
}
void f15(DrawList& dl) {
  bookcaseShelf(dl, 15);
  nearLight(dl);
}  // the bookcase's upper shelf
void f16(DrawList& dl) {
  bookcaseShelf(dl, 16);
  nearLight(dl);
}  // the bookcase's lower shelf

void f19(DrawList& dl) {  // inside the hearth: brick, soot, embers
  dl.fillRect(0, 0, kW, kH, kBrick);
  for (double y = 0; y < kH; y += 30) {
    double off = (int(y / 30) % 2) * 40;
    dl.beginPath();
    dl.moveTo(0, y);
    dl.lineTo(kW, y);
    for (double x = off; x < kW; x += 80) {
      dl.moveTo(x, y);
      dl.lineTo(x, y + 30);
    }
    dl.stroke(shadowTint(0.55), 2.5);
  }
  dl.fillRect(0, 0, kW, kH, pf::Paint::radial(480, 0, 600, {{0, shadowTint(0.85)}, {1, shadowTint(0.3)}}));
  dl.fillRect(0, kTopY, kW, kH - kTopY,
              pf::Paint::linear(0, kTopY, 0, kH, {{0, mix(kStone, kShadow, 0.5f)}, {1, kStone}}));
  backEdge(dl);
  lampGlow(dl, 480, 440, 300, 0.35, pf::rgb(0xff9a4a));
  propShadow(dl);
  // The surround's dark wood at both sides.
  nearWood(dl, {-10, -10, 70, kH + 20}, kWood, 190);
  nearWood(dl, {kW - 60, -10, 70, kH + 20}, kWood, 191);
  nearLight(dl);
}

// ---- The exit door ------------------------------------------------------------------------------
void f26(DrawList& dl) {  // the wall round the exit door, the floor at its foot
  nearWall(dl, 230, 420);
  nearFloor(dl, 460);
  // The door's casing: the door itself is drawn over its middle.
  Rect casing{300, 14, 360, 452};
  woodPlank(dl, casing, kWoodLo, 260, true);
  outlineRect(dl, casing, kLine);
  dl.beginPath();
  dl.polygon(
      {{casing.x - 20, casing.y + 4}, {casing.x + casing.w / 2, casing.y - 30}, {casing.right() + 20, casing.y + 4}});
  dl.fill(litTopDown({casing.x, casing.y - 30, casing.w, 34}, kWood));
  inkLine(dl, kLineThin);
  slab(dl, {280, 460, 400, 16}, 8, kStone, 261);
  contactShadow(dl, 200, 458, 60, 10, 0.4);
  nearLight(dl, 480, 260);
}

}  // namespace

const CloseUp kCloseUps[31] = {
    {"f9", f9},   {"f10", f10}, {"f11", f11}, {"f12", f12}, {"f13", f13}, {"f14", f14}, {"f15", f15}, {"f16", f16},
    {"f17", f17}, {"f18", f18}, {"f19", f19}, {"f20", f20}, {"f21", f21}, {"f22", f22}, {"f23", f23}, {"f24", f24},
    {"f25", f25}, {"f26", f26}, {"f27", f27}, {"f28", f28}, {"f29", f29}, {"f30", f30}, {"f31", f31}, {"f32", f32},
    {"f33", f33}, {"f34", f34}, {"f35", f35}, {"f36", f36}, {"f37", f37}, {"f38", f38}, {"f39", f39},
};

}  // namespace art::room
