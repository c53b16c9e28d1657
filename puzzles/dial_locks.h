// The four dial locks: one row each (its cover, its dials, its solving faces and clue, what it
// reveals), turned into the prop rows of "DialLockProp.<lock>" and "DialLockFarView.<lock>".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "props/prop_row.h"

namespace puzzles {

struct LockRow {
  std::string name;          // arrow, lion, shape, symbol
  std::string scene;         // where it stands
  std::vector<int> faces;    // solving face of d1, d2, ...
  props::Test clue;          // the clue condition
  std::string tapChild;      // the cover's tap area
  props::Flag tapFlag;       // its flag (the lion lock's click_6 sets click60)
  props::Flag solved;        // arrowdone, num8, shapedone, symboldone
  props::RootCall onSolve;   // mugfun, paperfun, ganfun, or none
  std::string offer;         // the revealed item or piece
  bool movingCover = false;  // the symbol lock's cover opens with a movement ("a4" to "a5")
  // What the lock sounds like (art/sounds.h): a dial's step, the cover opening, the lock giving way.
  std::string dialSound = "dial";
  std::string coverSound = "lid";
  std::string openSound = "lock";
};

const std::vector<LockRow>& lockRows();
// The lock of that name, nullptr when there is none (what the clues and the art read).
const LockRow* lockRow(std::string_view name);

// The frames of a lock prop, in order: the closed cover; with a moving cover, its opening run; the
// dials, where the combination is set; the lock's opening run; the open lock ("a3", the last frame).
// A run starts on the frame after its rest and lets input through again on its `...End` frame.
struct LockFrames {
  int cover;     // the closed cover
  int coverEnd;  // the last frame of the cover's opening run; 0 = the cover opens at once
  int dials;     // the dials
  int openEnd;   // the last frame of the lock's opening run
  int open;      // the open lock
};
// 1 cover, 2 the dials, 3..9 the opening, 10 "a3".
inline constexpr LockFrames kLockFrames{.cover = 1, .coverEnd = 0, .dials = 2, .openEnd = 9, .open = 10};
// The symbol lock: 1 cover, 2..11 ("a4") the cover opening, 12 ("a5") the dials, 13..19 ("a2") the
// opening, 20 "a3".
inline constexpr LockFrames kMovingCoverFrames{.cover = 1, .coverEnd = 11, .dials = 12, .openEnd = 19, .open = 20};
inline const LockFrames& lockFrames(const LockRow& lock) {
  return lock.movingCover ? kMovingCoverFrames : kLockFrames;
}

// Faces of every dial (each dial needs at least its solving face).
constexpr int kDialFaces = 10;

// The prop row of a lock: the near twin's chain and the far view's. Its prop keeps a reference to
// `lock`, so the row must outlive it (the rows of lockRows() live for the process).
props::PropRow lockPropRow(const LockRow& lock);

}  // namespace puzzles
