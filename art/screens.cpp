// The screens outside play: the menu, the instructions and the end screen, with their buttons.
#include <cmath>

#include "art/painter_groups.h"
#include "shell/layout.h"

namespace art {
namespace {

constexpr const char* kTitle = "Escape the Study";

// The exit door as seen across the room: a tall dark door in a moulded frame, a brass keyhole.
void farDoor(DrawList& dl, Rect r, double open) {
  dropShadow(dl, r, 4, 0.45, 10);
  woodPlank(dl, r, kWoodLo, 71, true);
  dl.beginPath();
  dl.rect(r.x, r.y, r.w, r.h);
  inkLine(dl, kLine);
  Rect leaf{r.x + 14, r.y + 14, r.w - 28, r.h - 14};
  if (open > 0) {
    dl.fillRect(leaf.x, leaf.y, leaf.w, leaf.h,
                pf::Paint::linear(0, leaf.y, 0, leaf.bottom(), {{0, kDaylight}, {1, mix(kDaylight, kLamp, 0.6f)}}));
    lampGlow(dl, leaf.x + leaf.w / 2, leaf.y + leaf.h * 0.6, leaf.h * 0.9, 0.55 * open, kDaylight);
    // The open leaf, seen edge-on against the frame.
    double lw = leaf.w * 0.22;
    dl.beginPath();
    dl.polygon(
        {{leaf.x, leaf.y}, {leaf.x + lw, leaf.y + 18}, {leaf.x + lw, leaf.bottom() + 6}, {leaf.x, leaf.bottom()}});
    dl.fill(pf::Paint::linear(leaf.x, 0, leaf.x + lw, 0, {{0, kWoodLo}, {1, kWood}}));
    inkLine(dl, kLineThin);
    return;
  }
  woodPlank(dl, leaf, kWood, 72, true);
  dl.beginPath();
  dl.rect(leaf.x, leaf.y, leaf.w, leaf.h);
  inkLine(dl, kLineThin);
  double pw = leaf.w - 28;
  woodPanel(dl, {leaf.x + 14, leaf.y + 16, pw, leaf.h * 0.38}, 73);
  woodPanel(dl, {leaf.x + 14, leaf.y + leaf.h * 0.5, pw, leaf.h * 0.44}, 74);
  keyhole(dl, leaf.right() - 22, leaf.y + leaf.h * 0.47, 38);
}

// The two chains the menu's title plate hangs from, from the picture rail.
void plaqueChains(DrawList& dl, double cx, double cy, double w, double h) {
  for (double side : {-1.0, 1.0}) {
    dl.beginPath();
    dl.moveTo(cx + side * w * 0.3, cy - h / 2 - 60);
    dl.lineTo(cx + side * w * 0.36, cy - h / 2 + 6);
    dl.stroke(withAlpha(kGoldLo, 0.9), kLineThin);
  }
}

void badgeTag(DrawList& dl, Rect r, const std::string& text) {
  double size = 18;
  double w = std::max(r.w, textWidth(text, size, true) + 26);
  Rect t{r.x, r.y, w, std::max(r.h, 30.0)};
  dropShadow(dl, t, t.h / 2, 0.35, 4);
  dl.beginPath();
  dl.roundRect(t.x, t.y, t.w, t.h, t.h / 2);
  dl.fill(pf::Paint::linear(0, t.y, 0, t.bottom(), {{0, kGoldHi}, {1, kGold}}));
  inkLine(dl, kLineThin);
  dl.text(text, t.x + t.w / 2, t.y + t.h / 2 + 1, {size, kInk, pf::Align::Center, pf::VAlign::Middle, true});
}

void menuScreen(DrawList& dl, Rect r) {
  drawMenuBackdrop(dl, r);
}

// One line of the instructions: an icon tile and a sentence.
struct HowTo {
  Icon icon;
  const char* text;
};

void howToIcon(DrawList& dl, int which, double cx, double cy) {
  // Small pictures on dark tiles: arrows, a magnifier, a hand, an item onto a box, an eye.
  Rect tile{cx - 28, cy - 28, 56, 56};
  dl.beginPath();
  dl.roundRect(tile.x, tile.y, tile.w, tile.h, 12);
  dl.fill(pf::Paint::linear(0, tile.y, 0, tile.bottom(), {{0, kWood}, {1, kWoodDeep}}));
  inkLine(dl, kLineThin);
  pf::Color c = kCream;
  switch (which) {
    case 0:
      chevron(dl, cx - 10, cy, 26, kPi, c);
      chevron(dl, cx + 10, cy, 26, 0, c);
      break;
    case 1:
      dl.beginPath();
      dl.circle(cx - 4, cy - 4, 12);
      dl.stroke(c, 4);
      dl.beginPath();
      dl.moveTo(cx + 5, cy + 5);
      dl.lineTo(cx + 15, cy + 15);
      dl.stroke(c, 6);
      break;
    case 2: {
      // A tap: ripples round a point, and the fingertip coming down on it from below.
      dl.beginPath();
      dl.arc(cx - 5, cy - 10, 9, 0, 6.2832);
      dl.stroke(goldTint(0.9), 2.5);
      dl.beginPath();
      dl.arc(cx - 5, cy - 10, 16, 3.5, 5.9);
      dl.stroke(goldTint(0.6), 2.5);
      dl.beginPath();
      dl.moveTo(cx - 11, cy + 24);
      dl.lineTo(cx - 11, cy - 8);
      dl.arc(cx - 5, cy - 8, 6, 3.1416, 6.2832);
      dl.lineTo(cx + 1, cy + 2);
      dl.lineTo(cx + 12, cy + 4);
      dl.lineTo(cx + 12, cy + 24);
      dl.closePath();
      dl.fill(c);
      inkLine(dl, 1.5);
      break;
    }
    case 3:
      // An item carried along a curved path onto its target.
      key(dl, cx - 20, cy - 12, 24, 0.2);
      dl.beginPath();
      dl.moveTo(cx - 10, cy + 2);
      dl.curveTo(cx - 8, cy + 18, cx + 4, cy + 18, cx + 10, cy + 10);
      dl.stroke(c, 2.5);
      dl.beginPath();
      dl.polygon({{cx + 15, cy + 4}, {cx + 13, cy + 15}, {cx + 4, cy + 9}});
      dl.fill(c);
      dl.beginPath();
      dl.circle(cx + 14, cy - 8, 8);
      dl.stroke(goldTint(0.9), 2.5);
      break;
    case 4:
      dl.beginPath();
      dl.moveTo(cx - 18, cy);
      dl.curveTo(cx - 8, cy - 14, cx + 8, cy - 14, cx + 18, cy);
      dl.curveTo(cx + 8, cy + 14, cx - 8, cy + 14, cx - 18, cy);
      dl.fill(c);
      dl.beginPath();
      dl.circle(cx, cy, 7);
      dl.fill(kWoodDeep);
      dl.beginPath();
      dl.circle(cx - 2, cy - 2, 2.5);
      dl.fill(c);
      break;
  }
}

void instructionScreen(DrawList& dl, Rect r) {
  studyWall(dl, r, 0.75);
  // The key hangs on a brass hook on the wall: the goal of the game.
  lampGlow(dl, 805, 170, 150, 0.45);
  rivet(dl, 805, 66, 6);
  dl.beginPath();
  dl.moveTo(805, 70);
  dl.lineTo(790, 118);
  dl.moveTo(805, 70);
  dl.lineTo(820, 118);
  dl.stroke(pf::rgb(0x8a2a22), 4);
  key(dl, 805, 140, 130, 1.5708);
  Rect card{36, 24, 632, 412};
  Rect in = panelCard(dl, card, 16);
  pf::TextStyle head = titleStyle(38);
  head.color = kInk;
  dl.text("How to play", in.x + in.w / 2, in.y + 40, head);
  dl.beginPath();
  dl.moveTo(in.x + 150, in.y + 66);
  dl.lineTo(in.right() - 150, in.y + 66);
  dl.stroke(withAlpha(kGoldLo, 0.8), kLineThin);
  const char* lines[] = {
      "Walk around the room with the arrows",
      "Tap a spot in the room to look closer",
      "Tap a thing to pick it up",
      "Drag an item from the bar onto its place",
      "Tap some items in the bar to examine them",
  };
  double y = in.y + 104;
  for (int i = 0; i < 5; ++i) {
    howToIcon(dl, i, in.x + 48, y);
    double size = fitTextSize(lines[i], 23, false, in.w - 110);
    dl.text(lines[i], in.x + 92, y, bodyStyle(size));
    y += 60;
  }
  // To the right: the goal, over the Next button.
  Rect note{700, 286, 210, 48};
  pf::TextStyle goal = titleStyle(22);
  shadowText(dl, "Find the key.", note.x + note.w / 2, note.y + 4, goal);
  shadowText(dl, "Open the door!", note.x + note.w / 2, note.y + 32, goal);
}

void endScreen(DrawList& dl, Rect r) {
  studyWall(dl, r, 1);
  farDoor(dl, {740, 96, 170, 388}, 1);
  bookshelf(dl, {40, 96, 190, 300}, 5);
  // Light from the open door falls across the floor and warms the room.
  dl.beginPath();
  dl.polygon({{752, 484}, {896, 484}, {700, 540}, {420, 540}});
  dl.fill(pf::Paint::linear(896, 484, 520, 540, {{0, withAlpha(kDaylight, 0.55)}, {1, withAlpha(kDaylight, 0.05)}}));
  lampGlow(dl, 825, 300, 420, 0.22, kDaylight);
  pf::TextStyle big = titleStyle(58);
  big.color = kGoldHi;
  shadowText(dl, "You escaped!", r.x + r.w / 2, 110, big, 3, 0.7);
  shadowText(dl, "Your score", r.x + r.w / 2, 186, titleStyle(26));
  // The score sits on a dark wooden plate with a brass rim; the text field draws the number.
  Rect s = layout::kTotalTxt;
  Rect plate{s.x - 10, s.y - 4, s.w + 20, s.h + 8};
  dropShadow(dl, plate, 16, 0.5, 10);
  dl.beginPath();
  dl.roundRect(plate.x, plate.y, plate.w, plate.h, 16);
  dl.fill(pf::Paint::linear(0, plate.y, 0, plate.bottom(), {{0, kWoodLo}, {1, kWoodDeep}}));
  inkLine(dl, kLine);
  dl.beginPath();
  dl.roundRect(plate.x + 6, plate.y + 6, plate.w - 12, plate.h - 12, 11);
  dl.stroke(kGold, kLineThin);
}

}  // namespace

void drawMenuFurniture(DrawList& dl, Rect r) {
  bookshelf(dl, {40, 150, 200, 300}, 2);
  farDoor(dl, {736, 110, 180, 374}, 0);
  painting(dl, {270, 230, 80, 62}, 4);
  tableLamp(dl, 640, 430, 0.9, 1);
  // A small side table under the lamp.
  woodPlank(dl, {585, 430, 110, 14}, kWoodHi, 9);
  dl.beginPath();
  dl.rect(585, 430, 110, 14);
  inkLine(dl, kLineThin);
  dl.fillRect(596, 444, 10, 40, kWoodLo);
  dl.fillRect(674, 444, 10, 40, kWoodLo);
  plaqueChains(dl, r.x + r.w / 2, 120, 560, 116);
}

void drawMenuBackdrop(DrawList& dl, Rect r) {
  studyWall(dl, r, 1);
  drawMenuFurniture(dl, r);
  titlePlate(dl, r.x + r.w / 2, 120, 560, 116, kTitle);
  shadowText(dl, "A room-escape puzzle", r.x + r.w / 2, 222, titleStyle(24));
}

void registerScreenPainters() {
  using namespace layout;
  auto& p = pf::Painters::instance();
  addBoxPainter("screen.playpage", kFull, menuScreen);
  addBoxPainter("screen.instrcutionpage", kFull, instructionScreen);
  addBoxPainter("screen.finalpages", kFull, endScreen);
  addBoxPainter("btn.play", kPlayBtn,
                [](DrawList& dl, Rect b) { labelButton(dl, b, "Play", Icon::Play, ButtonTone::Primary, 36); });
  addBoxPainter("btn.continue", kContinueBtn,
                [](DrawList& dl, Rect b) { labelButton(dl, b, "Continue", Icon::Next, ButtonTone::Primary, 28); });
  addBoxPainter("btn.rate", kRateBtn, [](DrawList& dl, Rect b) { labelButton(dl, b, "Rate", Icon::Star); });
  addBoxPainter("btn.blockAds", kBlockAds, [](DrawList& dl, Rect b) { labelButton(dl, b, "No ads", Icon::NoAds); });
  addBoxPainter("btn.moreGames", kMoreGames, [](DrawList& dl, Rect b) { labelButton(dl, b, "Games", Icon::Grid); });
  addBoxPainter("btn.next", kNextBtn,
                [](DrawList& dl, Rect b) { labelButton(dl, b, "Start", Icon::Next, ButtonTone::Primary, 30); });
  addBoxPainter("btn.again", kAgainBtn,
                [](DrawList& dl, Rect b) { labelButton(dl, b, "Again", Icon::Again, ButtonTone::Primary, 30); });
  addBoxPainter("link.privacy", kPrivacy, [](DrawList& dl, Rect b) {
    // A link, not a big control: cream underlined text on a dark teal-rimmed pill.
    dl.beginPath();
    dl.roundRect(b.x, b.y, b.w, b.h, b.h / 2);
    dl.fill(shadowTint(0.55));
    dl.stroke(kAccentHi, kLineThin);
    const std::string t = "Privacy policy";
    double size = fitTextSize(t, 19, false, b.w - 20);
    double w = textWidth(t, size, false);
    double cy = b.y + b.h / 2;
    dl.text(t, b.x + b.w / 2, cy, {size, kCream, pf::Align::Center, pf::VAlign::Middle, false});
    dl.fillRect(b.x + (b.w - w) / 2, cy + size * 0.55, w, 1.5, creamTint(0.8));
  });
  p.add("AdOnlyBadge", [](const pf::Node& n, DrawList& dl) { badgeTag(dl, boxOf(n, kAdOnlyBadge), "Ad-supported"); });
}

}  // namespace art
