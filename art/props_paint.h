// Shared pieces of the prop pictures: how far an opening has gone by frame, casings, hollows, covers
// and the ways they open, engraved silhouettes of the pieces a place wants, and the painter groups.
#pragma once

#include <string>

#include "art/kit.h"
#include "platform/clip.h"
#include "props/prop_layout.h"

namespace art {

// A colour darkened towards deep wood, or lightened towards cream, by `by` (0..1).
inline pf::Color shade(pf::Color c, double by) {
  return mix(c, kWoodDeep, static_cast<float>(by));
}
inline pf::Color light(pf::Color c, double by) {
  return mix(c, kCream, static_cast<float>(by));
}

// The places inside a prop are the props' own layout (props::geo, props/prop_layout.h); the art adds
// the hollow behind a cover, around the content.
inline constexpr Rect kPropNiche{128, 86, 164, 146};
// The gem puzzle hangs on the wall as a painting: its cover is the canvas, this piece of the prop's
// box, and the wall's picture frame (the framed-canvas painter, room::gemPaintingFrame) holds it.
inline constexpr Rect kGemCanvas{10, 10, 400, 324};

// The frame a prop shows (1 for anything that is not a clip) and its frame count.
int propFrame(const pf::Node& n);
int propFrames(const pf::Node& n);
// 0 before `first`, 1 from `last` on, eased in between: how far a movement on those frames has gone.
double openPhase(int frame, int first, int last);

// What a casing is made of.
enum class Stuff { Wood, DarkWood, Stone, Iron, Plaster, Lacquer, Brass, Clay };
struct Finish {
  Stuff stuff = Stuff::Wood;
  pf::Color tint{0, 0, 0, 0};  // none (or black) = the stuff's own colour
  int seed = 1;
};
pf::Color stuffColor(const Finish& f);

// A solid casing (front face, a lit top edge, a shadow on the floor under it).
void casing(DrawList& dl, Rect r, const Finish& f, double radius = 14);
// A flat face of the stuff filling a path the caller has just made (covers, panels, shards).
void faceFill(DrawList& dl, Rect bounds, const Finish& f);
// A rounded face of the stuff as a fresh path, filled and outlined in ink (lids, fronts, plates).
void inkedFace(DrawList& dl, Rect r, double radius, const Finish& f);
// A dark hollow with a soft inner shadow and a lined floor, where content rests.
void hollow(DrawList& dl, Rect r, double radius = 10, pf::Color lining = pf::rgb(0x5a2230));
// A brass pull or latch at (cx, cy), with a soft glint when `invite` (a cover that opens on a tap).
void pull(DrawList& dl, double cx, double cy, double size, double invite);
// Item `item` engraved into a surface: a flat dark cut with a light lower edge, no shading.
void engraved(DrawList& dl, int item, Rect box, pf::Color cut, pf::Color edge);
// Replays `src` into `dl` with every fill and stroke in one colour (soft radial shadows left out).
void replayFlat(DrawList& dl, const DrawList& src, pf::Color c);

// Symbols shared by the lock dials and the gem tiles, `r` their size about (cx, cy).
// A sun: a round disc and eight rays `w` wide.
void sunSymbol(DrawList& dl, double cx, double cy, double r, pf::Color c, double w);
// A leaf and a flame as fresh closed paths, for the caller to fill.
void leafPath(DrawList& dl, double cx, double cy, double r);
void flamePath(DrawList& dl, double cx, double cy, double r);

// The ways a cover leaves the hollow `n` as `t` goes 0..1.
enum class Opening { Door, DoubleDoor, Flap, Shutter, Slide, Sink, Shatter, Pry, Dig, Drawer };
// Draws what is left of the cover at `t` (at 0 the closed cover, at 1 nothing or the open leaf).
// The hollow itself is the caller's; `tool` (0 = none) is the item seen working the opening.
void cover(DrawList& dl, Opening how, Rect n, double t, const Finish& f, int tool = 0);

// What a prop's body is, so each reads as its own thing at a glance, near and far (its silhouette
// and fittings; the cover and the hollow stay the caller's). Box is the plain rounded casing.
enum class Form {
  Box,
  Crate,         // planks between corner battens, nailed
  Casket,        // domed lid, brass bands, ball feet
  Lacquer,       // overhanging lid, gilt corner guards, flared feet
  Cabinet,       // cornice and plinth, panelled sides
  Cupboard,      // a small cupboard on tall turned legs
  Chest,         // wide lid, iron straps, ring handles at the ends, bun feet
  JewelBox,      // a curved lid, little feet, a gilt band
  Coffer,        // brass corners and a carrying handle on top
  Oven,          // a clay oven with an arched top, sealed
  Slope,         // a writing slope: the top falls towards the front
  Overmantel,    // a carved panel under a pediment, two columns
  Safe,          // a steel door on two hinges, a dial and a handle
  Caddy,         // a tea caddy: a hipped lid with a finial
  ToolChest,     // iron, riveted, a bar handle on top and two latches
  Vitrine,       // glass on a wooden base, the top framed
  IronBox,       // riveted iron bands, rings at the sides
  Trunk,         // a travel trunk: straps, a leather handle, studs
  NailedDrawer,  // a drawer in its frame, planks nailed over it
  SewingBox,     // a sewing basket: woven sides, a pin cushion, a spool
  Jar,           // a stoneware jar, its mouth sealed with plaster
  Reliquary,     // a little house: a gabled roof, a finial
  Planter,       // a tapering pot with a rim
  MusicBox,      // a rounded lid and a winding crank at the side
  ClockCase,     // the trunk of the tall clock, its pendulum behind glass
  // The lock chests (their face, dials and cover are the lock's own, over the middle of the body).
  SeaChest,     // a domed lid, rope handles at the ends
  LionBox,      // lion masks holding rings at the top corners, claw feet
  Sarcophagus,  // a stepped stone lid and a plinth, carved bands
  Strongbox,    // heavy iron corner plates, a riveted frame, handles at the ends
};
// The body of form `form` round the box `r` (under the hollow and the cover), and what lies over
// the cover (bands, glass, a seal's cracks) drawn after it; `t` is how far the cover has opened.
void formBody(DrawList& dl, Form form, Rect r, const Finish& f);
void formOver(DrawList& dl, Form form, Rect r, Rect niche, const Finish& f, double t);

// A box prop as most props are drawn: a casing, a hollow behind a cover that opens one way, a row of
// sockets or recesses under the hollow, and what it wants engraved on its cover.
struct BoxLook {
  Form form = Form::Box;
  Finish body;
  Finish lid;
  Opening how = Opening::Door;
  int tool = 0;                       // the item seen working the opening (hammer, crowbar, shovel)
  int want = 0;                       // the item engraved on the cover: what opens it ...
  bool wantHangs = false;             // ... hanging on a thread from the cover's top (lowered into it)
  int socketRow = 0;                  // sockets of the prop's own (children) under the hollow: a plate behind them
  int recesses = 0;                   // recesses drawn in the hollow's floor row (tray, socket boxes) ...
  int recessItems[4] = {0, 0, 0, 0};  // ... each shaped like its piece
  Rect body_box = props::geo::kCover;
  Rect niche = kPropNiche;
  pf::Color lining = pf::rgb(0x5a2230);
};
// Paints the box at opening `t` (0 closed, 1 open); `invite` lights the pull of a cover that a tap opens.
void paintBox(DrawList& dl, const BoxLook& look, double t, double invite);

// One face (1..4) of the gem puzzle's tiles, `size` across, centred at (cx, cy): the board and its clue.
void gemTileFace(DrawList& dl, int face, double cx, double cy, double size);

// Painter groups (art/props_*.cpp), all called from registerPropPainters().
void registerPropPainters();
void registerRevealPainters();  // tool, item and group props, simple containers, MugLordProp
void registerSocketPainters();  // SocketProp and the socket boxes
void registerLockPainters();    // the dial locks and their dials
void registerGemPainters();     // the gem puzzle, its pieces and rotors
void registerPagePainters();    // the examine panel's page props and page pictures

// What follows the dot in a clip's kind name: a lock's name ("DialLockProp.arrow" gives "arrow"), a
// socket's piece; "" for a node that is not a clip or a kind without a dot.
std::string subKindOf(const pf::Node& n);
// Draws face `face` of a dial of lock `lock` centred on (cx, cy), `s` tall.
void dialFace(DrawList& dl, const std::string& lock, int face, double cx, double cy, double s, pf::Color ink);
// The shape lock's figure for face `face` (1 circle, 2 triangle, 3 square, 4 star, 5 diamond,
// 6 hexagon, 7 cross, 8 heart, 9 pentagon, 10 oval) as a fresh path about `r` round (cx, cy), for
// the caller to fill: one table for the dials and for every clue that shows their faces. A printed
// figure (the clue card) is cut a little differently from the cast dial: a broader triangle, a
// slimmer star.
enum class ShapeCut { Dial, Print };
void shapePath(DrawList& dl, int face, double cx, double cy, double r, ShapeCut cut = ShapeCut::Dial);

}  // namespace art
