// The study's shared pieces for the scene pictures: the room shell that runs unbroken round the
// strip of wide views, its light, and the furniture and close-up surfaces the scenes are built from.
#pragma once

#include <string>

#include "art/kit.h"

namespace art::room {

// Heights of the room in a wide view (the wall meets the floor at kFloorY).
constexpr double kCeiling = 30, kCornice = 46, kRail = 250, kSkirt = 386, kFloorY = 400;

// ---- Wide views -------------------------------------------------------------------------------
// Ceiling, cornice, wallpaper, dado rail, panelling, skirting and floor boards. Every part of it
// repeats with a period that divides the canvas width, so one view's right edge continues into the
// next view's left edge.
void roomShell(DrawList& dl);
// The light over a whole view: a warm pool in the middle, the same fall-off at both side edges,
// the dark of the ceiling and of the near floor.
void roomLight(DrawList& dl);

// Where a prop's body stands: its foot, this far below the top of the prop's box (the body ends a
// little above the bottom of the box; its own floor shadow lies below it).
constexpr double kPropFoot = 312;

// Where the far twin of hotspot mv<n> is drawn, down to the foot it stands on (the prop's body
// ends above the bottom of its box), and the height of that foot.
Rect twinBox(int n);
double footOf(int n);

// A straight line across the whole canvas at height `y` (edges, joints, the floor line).
void lineAcross(DrawList& dl, double y, const pf::Paint& p, double w);
// A soft oval shadow on the floor or on a table top.
void contactShadow(DrawList& dl, double cx, double y, double rx, double ry, double alpha = 0.45);
// A wooden top seen slightly from above: a lit upper face `depth` tall standing on `front`.
void slab(DrawList& dl, Rect front, double depth, pf::Color base, int seed);
// Two pairs of turned legs under a top from x0 to x1, from `top` down to `bottom`.
void legs(DrawList& dl, double x0, double x1, double top, double bottom, double w, pf::Color base);
// A closed wooden body (carcass) with an outline.
void body(DrawList& dl, Rect r, pf::Color base, int seed, bool vertical = true);
// A fixed front panel of a piece of furniture (no pull: only what opens is drawn to open).
void frontPanel(DrawList& dl, Rect r, int seed);
// A wall shelf board from x0 to x1 at height y with two brackets under it.
void wallShelf(DrawList& dl, double x0, double x1, double y);
// A gilt picture frame round `inner`, `w` wide.
void giltFrame(DrawList& dl, Rect inner, double w);
// A dark recess in the wall or in a piece of furniture (its inner shadow falls from the top-left).
void recess(DrawList& dl, Rect r, pf::Color rim);
// A small framed painting or a sconce to give a wall its own face.
void sconce(DrawList& dl, double x, double y);

// The two hung paintings besides the landscape (kit.h's painting), each painted into its canvas `c`:
// the portrait over the side table, the ship over the lion box's stand.
void portrait(DrawList& dl, Rect c);
void seascape(DrawList& dl, Rect c);

// The two cords a picture in `r` hangs by, from the hook at height `top` (the picture rail).
void cords(DrawList& dl, Rect r, double top);
// The frame of the gem painting round the gem puzzle placed at `prop` (its box in the scene, or
// its twinBox: the top-left corner and the width say where and how big), in
// the framed-canvas painter's manner: the puzzle's cover is the canvas (kGemCanvas); behind it,
// once it is opened, the frame's dark hollow. Hung from two cords rising to `cordTop`.
void gemPaintingFrame(DrawList& dl, Rect prop, double cordTop);

// ---- Close-ups --------------------------------------------------------------------------------
// The wall seen near: wallpaper above `rail`, big panelling from there down to `bottom`.
void nearWall(DrawList& dl, double rail, double bottom);
// A table top seen near, from `y` to the bottom of the canvas (its edge band at `y`).
void nearTop(DrawList& dl, double y, pf::Color base, int seed);
// The floor seen near from `y` down, with the skirting just above it.
void nearFloor(DrawList& dl, double y);
// A face of wood filling `r`: the front of a cabinet or a chest seen near.
void nearWood(DrawList& dl, Rect r, pf::Color base, int seed);
// The light of a close-up: the lamp's pool over the middle, the corners falling into shadow.
void nearLight(DrawList& dl, double cx = 480, double cy = 230);

// ---- Small helpers -----------------------------------------------------------------------------
void outlineRect(DrawList& dl, Rect r, double w = kLine);
pf::Paint litTopDown(Rect r, pf::Color c, float hi = 0.3f, float lo = 0.35f);

}  // namespace art::room
