// The gem puzzle of "f12": cover, four gem sockets, the rotation puzzle, the open prop with the doll.
// Its prop row, and the prop that lays out the pieces in their starting arrangement on frame 3.
#pragma once

#include <array>

#include "props/prop.h"

namespace puzzles {

// Start face and solving face of pieces 1..7 (entry 0 is a placeholder, so index n is piece n).
inline constexpr std::array<int, 8> numArr{0, 1, 2, 3, 1, 3, 2, 4};
inline constexpr std::array<int, 8> crctArr{0, 1, 1, 2, 4, 3, 2, 3};

props::PropRow gemPuzzleRow();

class GemPuzzleProp : public props::Prop {
 public:
  using Prop::Prop;

  // fun1's first half: every piece on its start face at its home. Both twins show it.
  void arrangePieces();

 protected:
  void waitOn(const props::Rest& rest, bool armed) override;
};

}  // namespace puzzles
