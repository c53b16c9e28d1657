// The shared hand of the item pictures: the picture square, line weights, shading and the painters.
#pragma once

#include <vector>

#include "art/kit.h"
#include "platform/draw.h"
#include "style/style.h"

namespace art::itemart {

using pf::Color;
using pf::DrawList;
using pf::Paint;
using pf::Point;

// Every picture is drawn in a square of 100 units centred on (0, 0), y down, and keeps its ink
// (outlines included) within +-47 so that it never leaves the caller's box. A bar slot shows the
// square 64 px high, so one unit is about 0.64 px there and 1.9 px on the enlarged drag proxy.
constexpr double kHalf = 47;
constexpr double kOut = 4.2;   // outline of a part (about 2.7 px in a slot)
constexpr double kFine = 2.4;  // inner lines and small details

// What a catalogue row tells its painter: a main colour, a trim colour and, for the families that
// share a painter, which member it is.
struct Look {
  Color main;
  Color trim;
  int variant = 0;
};
using Painter = void (*)(DrawList&, const Look&);

// Colour steps: towards the lamp-lit cream, towards the warm ink.
Color lit(Color c, double t = 0.45);
Color dim(Color c, double t = 0.4);
Color fade(Color c, double alpha);

// Paints with volume, lit from the upper left.
// A linear sweep across the piece's box (x0, y0)-(x1, y1): lit at the top-left corner, shaded at the
// bottom-right.
Paint volume(Color c, double x0, double y0, double x1, double y1);
// A round body with its highlight up and left of (cx, cy).
Paint orb(Color c, double cx, double cy, double r);
// A cylinder lying along the line (x0, y0)-(x1, y1)'s normal: lit stripe near its upper edge.
Paint rod(Color c, double x0, double y0, double x1, double y1);

// Fills the current path and outlines it in ink.
void inked(DrawList& dl, const Paint& p, double w = kOut);
// Strokes the current path as an outlined tube `w` wide (ink edges included).
void tube(DrawList& dl, const Paint& p, double w);
// A stroked straight line with round caps.
void seg(DrawList& dl, double x0, double y0, double x1, double y1, Color c, double w = kFine);
// A closed polygon as a fresh path.
void shape(DrawList& dl, const std::vector<Point>& pts);
// The soft shadow an item casts on the surface under it.
void groundShadow(DrawList& dl, double cx, double cy, double rx, double ry);
// A soft cream highlight where the lamp catches a glossy part.
void gloss(DrawList& dl, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A four-pointed glint on polished stone and metal.
void glint(DrawList& dl, double cx, double cy, double r);

// The painters, one per kind of picture (the catalogue in items.cpp says which item uses which).
// Figures and figurines.
void paintOwl(DrawList& dl, const Look& k);
void paintCat(DrawList& dl, const Look& k);
void paintFish(DrawList& dl, const Look& k);
void paintGirl(DrawList& dl, const Look& k);
void paintTotem(DrawList& dl, const Look& k);
void paintDoll(DrawList& dl, const Look& k);
void paintMummy(DrawList& dl, const Look& k);
void paintLord(DrawList& dl, const Look& k);
void paintLion(DrawList& dl, const Look& k);
void paintDevilMask(DrawList& dl, const Look& k);  // variant: horn shape 0..3
// Tokens, coins and gems.
void paintShapeToken(DrawList& dl, const Look& k);  // variant: 0 circle, 1 triangle, 2 square, 3 star
void paintCoin(DrawList& dl, const Look& k);        // variant: 0 sun, 1 moon, 2 crown, 3 square hole
void paintGem(DrawList& dl, const Look& k);         // variant: 0 brilliant, 1 heart, 2 pear, 3 crystal
// Tools.
void paintHammer(DrawList& dl, const Look& k);
void paintHorseshoeMagnet(DrawList& dl, const Look& k);
void paintBarMagnet(DrawList& dl, const Look& k);
void paintShovel(DrawList& dl, const Look& k);
void paintLadder(DrawList& dl, const Look& k);
void paintCrowbar(DrawList& dl, const Look& k);
void paintKey(DrawList& dl, const Look& k);
void paintKnife(DrawList& dl, const Look& k);
void paintStick(DrawList& dl, const Look& k);
// Vessels, stone and the rest.
void paintPot(DrawList& dl, const Look& k);
void paintUrn(DrawList& dl, const Look& k);
void paintScroll(DrawList& dl, const Look& k);
void paintJadeCarving(DrawList& dl, const Look& k);
void paintJadeShard(DrawList& dl, const Look& k);
void paintMug(DrawList& dl, const Look& k);
void paintBiscuit(DrawList& dl, const Look& k);
void paintSpool(DrawList& dl, const Look& k);

}  // namespace art::itemart
