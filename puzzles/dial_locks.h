// The four dial locks: one row each (its cover, its dials, its solving faces and clue, what it
// reveals), turned into the prop rows of "DialLockProp.<lock>" and "DialLockFarView.<lock>".
#pragma once

#include <string>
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
};

const std::vector<LockRow>& lockRows();

// Faces of every dial (each dial needs at least its solving face).
constexpr int kDialFaces = 10;

// The prop row of a lock: the near twin's chain and the far view's. Its prop keeps a reference to
// `lock`, so the row must outlive it (the rows of lockRows() live for the process).
props::PropRow lockPropRow(const LockRow& lock);

}  // namespace puzzles
