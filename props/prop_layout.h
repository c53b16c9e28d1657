// Where things sit inside a prop: its own box, the drop target, the cover's tap area, the offered
// content, the sockets and pictures, the dials and the puzzle pieces. Local coordinates of the prop
// (origin at its top-left); the art draws inside these boxes.
#pragma once

#include "platform/geometry.h"
#include "shell/layout.h"

namespace props::geo {

using pf::Rect;

constexpr Rect kBox{0, 0, 420, 340};        // every prop's own box
constexpr Rect kHit{90, 60, 240, 220};      // `hit`: the middle of the prop, where items are dropped
constexpr Rect kCover{40, 30, 340, 280};    // `click_N`: the closed cover, most of the prop
constexpr Rect kContent{165, 120, 90, 90};  // the offered item or piece, in the open prop's middle
// MugLordProp holds two loose things side by side.
constexpr Rect kMug{80, 120, 120, 130};
constexpr Rect kLordPiece{240, 140, 90, 100};

// A row of n sockets or pictures (n = 2..4) along the prop's lower part: place i = 1..n.
constexpr double kSlotSize = 70, kSlotY = 235;
constexpr double slotX(int i, int n) {
  double gap = 20, width = n * kSlotSize + (n - 1) * gap;
  return (kBox.w - width) / 2 + (i - 1) * (kSlotSize + gap);
}
constexpr Rect slot(int i, int n) {
  return {slotX(i, n), kSlotY, kSlotSize, kSlotSize};
}
constexpr Rect kSocketBox{0, 0, kSlotSize, kSlotSize};  // a socket clip's own box

// The dials of a lock face: n dials (3 or 4) in a row across the middle; each dial's own box.
constexpr Rect kDialBox{0, 0, 70, 110};
constexpr double kDialY = 110;
constexpr double dialX(int i, int n) {
  double gap = 18, width = n * kDialBox.w + (n - 1) * gap;
  return (kBox.w - width) / 2 + (i - 1) * (kDialBox.w + gap);
}

// The gem puzzle: four gem sockets at the corners of the panel, seven pieces, three rotors.
constexpr Rect kGemBlue{60, 40, 80, 80}, kGemPink{280, 40, 80, 80}, kGemGreen{60, 220, 80, 80},
    kGemViolet{280, 220, 80, 80};
constexpr Rect kPieceBox{0, 0, 64, 64};  // a piece's own box; its origin is its home
// Piece homes m1..m7: three overlapping triangles around piece 4 in the middle.
struct Home {
  double x, y;
};
constexpr Home kPieceHomes[7] = {{118, 40}, {238, 40}, {88, 138}, {178, 138}, {268, 138}, {118, 236}, {238, 236}};
constexpr Rect kRotorBox{0, 0, 56, 40};  // a rotor button as drawn; its home is its top-left
// A rotor's tap area, in the rotor's coordinates: the button's width, and taller than the button
// (10 above it, 14 below), so that a fingertip on a phone finds it; the button stays where the rods
// and rings meet it. Rotor 3's area ends at the drop area's lower edge and between pieces 6 and 7.
constexpr Rect kRotorHit{0, -10, 56, 64};
static_assert(kRotorHit.w >= layout::kMinControlW && kRotorHit.h >= layout::kMinControlH);
static_assert(kRotorHit.x <= kRotorBox.x && kRotorHit.y <= kRotorBox.y &&
              kRotorHit.x + kRotorHit.w >= kRotorBox.x + kRotorBox.w &&
              kRotorHit.y + kRotorHit.h >= kRotorBox.y + kRotorBox.h);
constexpr Home kRotorHomes[3] = {{20, 150}, {344, 150}, {182, 290}};

}  // namespace props::geo
