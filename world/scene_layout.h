// Where things stand in the 40 scenes: hotspot boxes and far twins in the wide views, loose pickups,
// and the props of the close-ups. The scene pictures are painted around these boxes.
//
// The room is one rectangular study at night, walked round clockwise as a strip of nine wide views
// (design canvas 960 x 540; the wall meets the floor at about y = 400). Each view is one wall panel:
//   "main"  the desk wall: a nailed crate on the floor at left, a small one beside it (mv1, "f9"), a writing desk in
//   the middle
//           with a small lacquered box on it (mv2, "f10"), a wall shelf at right with a casket (mv3,
//           "f11"); a devil figurine lies on the floor in front of the desk (devil4).
//   "f1"    the painting wall: a large framed painting at left, the gem puzzle behind its canvas (mv4, "f12");
//           a tall cabinet in the middle with four shape slots (mv5, "f13"); a low chest on the floor at
//           right with three knife slots (mv6, "f14").
//   "f2"    the bookcase wall: a bookcase at left with a box on its upper shelf (mv7, "f15") and one on
//           its lower shelf (mv8, "f16"); a side table in the middle with a mug (mv9, "f17"); a footstool
//           at right with a box on it (mv10, "f18").
//   "f3"    the fireplace wall: a ladder leans in the left corner (lader); the fireplace in the middle,
//           a panel with four devil sockets above the mantel (mv13, "f21") and a box in the hearth (mv11,
//           "f19"); a stool at right with a paper box (mv12, "f20").
//   "f4"    the exit wall: the exit door in the middle (mv18, "f26"); left of it a wall safe (mv14,
//           "f22") above a small table (mv15, "f23"); right of it a coat cabinet (mv16, "f24") above a
//           display case (mv17, "f25").
//   "f5"    the tall-cabinet wall: a lion-headed lock box on a stand at left (mv19, "f27"); a desk in the
//           middle with a magnet box (mv20, "f28"); at right a tall cabinet with a box on its top (mv21,
//           "f29"), out of reach until the ladder stands in front of it (`hit`, `lader`).
//   "f6"    the window wall: a sideboard at left with two drawers (mv22, "f30"; mv23, "f31"); a wall
//           shelf with a box (mv24, "f32"); the window seat at right with the arrow lock box (mv25, "f33").
//   "f7"    the display wall: a glass display cabinet at left with a box on it (mv26, "f34"); a pedestal
//           with the symbol lock chest (mv27, "f35"); an animal figurine on the floor (animal3) and a
//           mummy statuette on a small table at right (mummy).
//   "f8"    the corner: a big planter at left (mv28, "f36"); a bureau with a small box (mv29, "f37"); a
//           strongbox on the floor (mv30, "f38"); a grandfather clock at right (mv31, "f39").
//
// Every hotspot is at least 100 x 100 and keeps clear of the HUD: the bar (x < 100), the arrows
// (x 104..168 and 888..952, y 226..314), the top-right cluster (y < 64), the banner strip (y > 490)
// and, in "main", the Rate and No-ads buttons at the bottom corners.
// A close-up shows its prop big (420 x 340, origin at its top-left) in the middle of the canvas; its
// loose pickup, if any, lies at its right.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/geometry.h"
#include "props/prop_layout.h"

namespace world {

using pf::Rect;

// A prop's own size: its local box is the props' props::geo::kBox.
constexpr double kPropW = props::geo::kBox.w, kPropH = props::geo::kBox.h;

// The place of a prop: its origin in scene coordinates and its scale.
struct PropPlace {
  double x = 0, y = 0, scale = 1;
};

// The box a prop covers in the scene at that place.
constexpr Rect placedBox(PropPlace p) {
  return {p.x, p.y, kPropW * p.scale, kPropH * p.scale};
}

// The far twin drawn small inside a hotspot box: the largest scale that fits, centred in the box.
constexpr PropPlace farIn(Rect box) {
  double s = std::min(box.w / kPropW, box.h / kPropH);
  return {box.x + (box.w - kPropW * s) / 2, box.y + (box.h - kPropH * s) / 2, s};
}

// A close-up prop, standard place: centred across, a little above the middle (270..690, 90..430).
constexpr PropPlace kCloseProp{270, 90, 1};
// "f9" holds two props side by side on the crate's pallet, as "main" shows them: the small crate
// `ss` at left, the big one with the tray `door` at right.
constexpr PropPlace kTrayProp{420, 120, 0.85};
constexpr PropPlace kMualProp{110, 196, 0.65};
// A loose pickup in a close-up lies right of the prop.
constexpr Rect kCloseLoose{720, 330, 100, 100};

// ---- Wide views: hotspot boxes (scene coordinates) ------------------------------------------
struct HotspotPlace {
  int n;      // mv<n>
  Rect box;   // the hotspot's box; the far twin is drawn in it (farIn(box)) ...
  Rect twin;  // ... or in this part of it, when the box also covers something beside the twin
  constexpr Rect twinArea() const { return twin.w > 0 && twin.h > 0 ? twin : box; }
};

inline constexpr HotspotPlace kHotspotPlaces[] = {
    // "main"
    // nailed crate on the floor, the small crate of the mual beside it on the pallet
    {.n = 1, .box = {140, 325, 205, 115}, .twin = {195, 325, 150, 115}},
    {.n = 2, .box = {420, 195, 120, 105}},  // lacquered box on the desk
    {.n = 3, .box = {650, 125, 130, 105}},  // casket on the wall shelf
    // "f1"
    {.n = 4, .box = {200, 95, 160, 130}},   // the painting (the gem puzzle behind its canvas)
    {.n = 5, .box = {430, 150, 150, 125}},  // tall cabinet, shape slots
    {.n = 6, .box = {660, 330, 160, 120}},  // low chest, knife slots
    // "f2"
    {.n = 7, .box = {200, 105, 130, 105}},   // box on the upper shelf
    {.n = 8, .box = {200, 290, 130, 105}},   // box on the lower shelf
    {.n = 9, .box = {420, 250, 130, 105}},   // mug on the side table
    {.n = 10, .box = {650, 320, 140, 110}},  // box on the footstool
    // "f3"
    {.n = 11, .box = {400, 320, 160, 110}},  // box in the hearth
    {.n = 12, .box = {680, 300, 130, 105}},  // paper box on the stool
    {.n = 13, .box = {400, 105, 160, 120}},  // devil panel above the mantel
    // "f4"
    {.n = 14, .box = {200, 110, 130, 105}},  // wall safe
    {.n = 15, .box = {200, 310, 140, 110}},  // small table
    {.n = 16, .box = {640, 110, 140, 110}},  // coat cabinet
    {.n = 17, .box = {640, 310, 150, 110}},  // display case
    {.n = 18, .box = {420, 105, 150, 335}},  // the exit door (no far twin: the door is part of the picture)
    // "f5"
    {.n = 19, .box = {190, 290, 140, 110}},  // lion lock box on its stand
    {.n = 20, .box = {410, 250, 140, 105}},  // magnet box on the desk
    {.n = 21, .box = {680, 85, 130, 105}},   // box on top of the tall cabinet
    // "f6"
    {.n = 22, .box = {195, 300, 130, 105}},  // sideboard, left drawer
    {.n = 23, .box = {365, 300, 130, 105}},  // sideboard, right drawer
    {.n = 24, .box = {560, 115, 130, 105}},  // box on the wall shelf
    {.n = 25, .box = {700, 290, 140, 110}},  // arrow lock box on the window seat
    // "f7"
    {.n = 26, .box = {220, 150, 140, 110}},  // box on the display cabinet
    {.n = 27, .box = {560, 240, 150, 120}},  // symbol lock chest on the pedestal
    // "f8"
    {.n = 28, .box = {190, 300, 150, 130}},  // the planter
    {.n = 29, .box = {400, 230, 130, 105}},  // box on the bureau
    {.n = 30, .box = {560, 340, 150, 110}},  // strongbox on the floor
    {.n = 31, .box = {720, 105, 130, 160}},  // the grandfather clock
};

// ---- Loose pickups (scene coordinates; the item is drawn to fit its box) ----------------------
struct LoosePlace {
  std::string_view scene;
  std::string_view name;
  Rect box;
};

inline constexpr LoosePlace kLoosePlaces[] = {
    {.scene = "main", .name = "devil4", .box = {565, 385, 80, 80}},  // floor in front of the desk
    {.scene = "f3", .name = "lader", .box = {195, 250, 110, 190}},   // leaning in the corner
    {.scene = "f7", .name = "animal3", .box = {400, 385, 80, 80}},   // on the floor
    {.scene = "f7", .name = "mummy", .box = {760, 290, 90, 110}},    // on the small table
    {.scene = "f16", .name = "stick_1", .box = kCloseLoose},
    {.scene = "f18", .name = "devil1", .box = kCloseLoose},
    {.scene = "f19", .name = "biscut_1", .box = kCloseLoose},
    {.scene = "f22", .name = "knife_1", .box = kCloseLoose},
    {.scene = "f23", .name = "lion_1", .box = kCloseLoose},
    {.scene = "f25", .name = "violet", .box = kCloseLoose},
    {.scene = "f26", .name = "shavel", .box = {150, 360, 100, 100}},  // by the door's foot, left of it
    {.scene = "f28", .name = "stick_2", .box = kCloseLoose},
    {.scene = "f30", .name = "knife_2", .box = kCloseLoose},
    {.scene = "f31", .name = "coin2", .box = kCloseLoose},
    {.scene = "f32", .name = "stick_3", .box = kCloseLoose},
    {.scene = "f35", .name = "lion_3", .box = kCloseLoose},
    {.scene = "f38", .name = "knife_3", .box = kCloseLoose},
    {.scene = "f39", .name = "stick_4", .box = kCloseLoose},
};

// ---- Loose pickups of the close-ups, seen from their wide view --------------------------------
// A pickup lying in a close-up shows small in the wide view whose hotspot opens that close-up, where
// it lies beside its thing (display only, shown while it still lies there), its middle on that
// hotspot so a tap on it opens the close-up: the player can plan a route from the wide views.
struct FarLoosePlace {
  std::string_view wide;
  std::string_view closeUp;
  std::string_view name;  // the pickup's instance name in the close-up; the wide view's is "far_" + name
  Rect box;
};

inline constexpr FarLoosePlace kFarLoosePlaces[] = {
    {.wide = "f2", .closeUp = "f16", .name = "stick_1", .box = {292, 352, 36, 34}},   // by the lower shelf's box
    {.wide = "f2", .closeUp = "f18", .name = "devil1", .box = {762, 384, 38, 38}},    // on the footstool
    {.wide = "f3", .closeUp = "f19", .name = "biscut_1", .box = {538, 394, 34, 30}},  // on the hearth's floor
    {.wide = "f4", .closeUp = "f22", .name = "knife_1", .box = {286, 198, 42, 20}},   // on the safe's ledge
    {.wide = "f4", .closeUp = "f23", .name = "lion_1", .box = {318, 376, 34, 36}},    // on the small table
    {.wide = "f4", .closeUp = "f25", .name = "violet", .box = {764, 378, 32, 34}},    // on the display case
    {.wide = "f4", .closeUp = "f26", .name = "shavel", .box = {420, 338, 44, 62}},    // leaning at the door's foot
    {.wide = "f5", .closeUp = "f28", .name = "stick_2", .box = {518, 314, 34, 32}},   // on the desk
    {.wide = "f6", .closeUp = "f30", .name = "knife_2", .box = {290, 376, 42, 22}},   // in the left drawer
    {.wide = "f6", .closeUp = "f31", .name = "coin2", .box = {462, 372, 26, 26}},     // in the right drawer
    {.wide = "f6", .closeUp = "f32", .name = "stick_3", .box = {668, 178, 34, 34}},   // on the wall shelf
    {.wide = "f7", .closeUp = "f35", .name = "lion_3", .box = {690, 316, 32, 34}},    // on the pedestal
    {.wide = "f8", .closeUp = "f38", .name = "knife_3", .box = {664, 424, 44, 22}},   // by the strongbox
    {.wide = "f8", .closeUp = "f39", .name = "stick_4", .box = {826, 198, 30, 32}},   // in the clock's case
};

// ---- The ladder place in "f5" ------------------------------------------------------------------
// `hit`: where the ladder is dropped, the floor in front of the tall cabinet (drop area, paints
// nothing). `lader`: the standing ladder, drawn inside it, from the floor up to the cabinet's top
// edge under the box of mv21.
constexpr Rect kLadderHit{650, 195, 180, 275};
constexpr Rect kLadderStanding{696, 170, 100, 292};

// ---- Close-up props (which kind stands where is in scene_contents.h) -------------------------
// Every close-up prop stands at kCloseProp, except the two of "f9" (kTrayProp, kMualProp) and the
// exit door of "f26", which the shell places itself.

// Lookups (nullptr when absent).
constexpr const HotspotPlace* hotspotPlace(int n) {
  for (const auto& h : kHotspotPlaces)
    if (h.n == n) return &h;
  return nullptr;
}
constexpr const LoosePlace* loosePlace(std::string_view scene, std::string_view name) {
  for (const auto& l : kLoosePlaces)
    if (l.scene == scene && l.name == name) return &l;
  return nullptr;
}

}  // namespace world
