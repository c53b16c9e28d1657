// The gem puzzle's frames: 1 cover, 2 gem sockets, 3 the rotation puzzle, 4..8 the opening, 9 "a3".
#include "puzzles/gem_puzzle.h"

#include <string>

#include "props/prop_layout.h"

namespace puzzles {

using S = game::MyVarStore;
namespace geo = props::geo;

props::PropRow gemPuzzleRow() {
  props::PropRow row{
      .kind = "GemPuzzleProp",
      .farKind = "GemPuzzleFarView",
      .frames = 9,
      .rests = {{.frame = 1,
                 .next = {&S::click21},
                 .tap = {.child = "click_21", .flag = &S::click21, .box = geo::kCover, .handler = "mcclick"}},
                // Item use places the gems; once all four are in, it plays the prop on into frame 3.
                {.frame = 2,
                 .next = {&S::diamond_hit},
                 .pictures = {{.child = "blue", .flag = &S::blue_hit, .item = 23, .box = geo::kGemBlue},
                              {.child = "pink", .flag = &S::pink_hit, .item = 24, .box = geo::kGemPink},
                              {.child = "green", .flag = &S::green_hit, .item = 25, .box = geo::kGemGreen},
                              {.child = "violet", .flag = &S::violet_hit, .item = 26, .box = geo::kGemViolet}}},
                {.frame = 3, .next = {&S::puzzle1}, .block = 4, .release = 8},
                {.frame = 9, .offers = {{.child = "doll", .box = geo::kContent}}}},
      .hit = geo::kHit,
      .make = [](const props::PropRow& r, bool far) { return std::make_shared<GemPuzzleProp>(r, far); },
  };
  for (int n = 1; n <= 7; ++n)
    row.parts.push_back({.name = "m" + std::to_string(n),
                         .kind = "GemPuzzleProp.piece",
                         .from = 3,
                         .to = 3,
                         .x = geo::kPieceHomes[n - 1].x,
                         .y = geo::kPieceHomes[n - 1].y});
  for (int k = 1; k <= 3; ++k)
    row.parts.push_back({.name = "r" + std::to_string(k),
                         .kind = "GemPuzzleProp.rotor",
                         .from = 3,
                         .to = 3,
                         .x = geo::kRotorHomes[k - 1].x,
                         .y = geo::kRotorHomes[k - 1].y});
  return row;
}

void GemPuzzleProp::arrangePieces() {
  for (int n = 1; n <= 7; ++n) {
    auto* m = childAs<pf::Clip>("m" + std::to_string(n));
    if (!m) continue;
    m->gotoAndStop(numArr[n]);
    m->x = geo::kPieceHomes[n - 1].x;
    m->y = geo::kPieceHomes[n - 1].y;
  }
}

void GemPuzzleProp::waitOn(const props::Rest& rest, bool /*armed*/) {
  // The arrangement is never stored: frame 3 starts from the same faces every time it is shown.
  if (rest.frame == 3) arrangePieces();
}

}  // namespace puzzles
