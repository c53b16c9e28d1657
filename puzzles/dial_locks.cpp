// The dial locks' data and their frame layouts: cover, dial face, opening, open lock. The dials are
// created on face 1 each time the face is shown.
#include "puzzles/dial_locks.h"

#include "props/prop_layout.h"
#include "props/root_ops.h"
#include "puzzles/dial_lock.h"

namespace puzzles {

using S = game::MyVarStore;
namespace geo = props::geo;

const std::vector<LockRow>& lockRows() {
  static const std::vector<LockRow> rows = {
      {.name = "arrow",
       .scene = "f33",
       .faces = {6, 5, 7, 2},
       .clue = {&S::click16},
       .tapChild = "click_10",
       .tapFlag = &S::click10,
       .solved = &S::arrowdone,
       .onSolve = &props::RootOps::mugfun,
       .offer = "animal1"},
      {.name = "lion",
       .scene = "f27",
       .faces = {9, 10, 4},
       .clue = {&S::lord1_hit, &S::lord2_hit, &S::lord3_hit},
       .tapChild = "click_6",
       .tapFlag = &S::click60,
       .solved = &S::num8,
       .onSolve = &props::RootOps::paperfun,
       .offer = "lion_2"},
      {.name = "shape",
       .scene = "f38",
       .faces = {2, 3, 4, 1},
       .clue = {&S::symbolknow},
       .tapChild = "click_14",
       .tapFlag = &S::click14,
       .solved = &S::shapedone,
       .onSolve = nullptr,
       .offer = "crowbar"},
      {.name = "symbol",
       .scene = "f35",
       .faces = {3, 1, 4, 2},
       .clue = {&S::click18},
       .tapChild = "click_12",
       .tapFlag = &S::click12,
       .solved = &S::symboldone,
       .onSolve = &props::RootOps::ganfun,
       .offer = "shape4",
       .movingCover = true},
  };
  return rows;
}

props::PropRow lockPropRow(const LockRow& lock) {
  props::TapArea cover{.child = lock.tapChild, .flag = lock.tapFlag, .box = geo::kCover, .handler = "mcff"};
  props::Offer offer{.child = lock.offer, .box = geo::kContent};
  props::PropRow row{.kind = "DialLockProp." + lock.name, .farKind = "DialLockFarView." + lock.name};
  int face;
  if (lock.movingCover) {
    // 1 cover, 2..11 ("a4") the cover opening, 12 ("a5") the dials, 13..19 ("a2") the opening, 20 "a3".
    face = 12;
    row.frames = 20;
    row.labels = {{"a4", 2}, {"a5", 12}, {"a2", 13}};
    row.rests = {{.frame = 1, .next = {lock.tapFlag}, .tap = cover, .block = 2, .release = 11},
                 {.frame = 12, .next = {lock.solved}, .block = 13, .release = 19},
                 {.frame = 20, .offers = {offer}}};
  } else {
    // 1 cover, 2 the dials, 3..9 the opening, 10 "a3". The far view shows the closed box until solved.
    face = 2;
    row.frames = 10;
    row.rests = {{.frame = 1, .next = {lock.tapFlag}, .tap = cover},
                 {.frame = 2, .next = {lock.solved}, .block = 3, .release = 9},
                 {.frame = 10, .offers = {offer}}};
    row.farRests = {{.frame = 1, .next = {lock.solved}}, {.frame = 10, .offers = {offer}}};
  }
  const LockRow* l = &lock;
  row.make = [l](const props::PropRow& r, bool far) { return std::make_shared<DialLockProp>(r, far, *l); };
  int n = static_cast<int>(lock.faces.size());
  for (int i = 1; i <= n; ++i)
    row.parts.push_back({.name = "d" + std::to_string(i),
                         .kind = "DialLockProp.dial",
                         .from = face,
                         .to = face,
                         .x = geo::dialX(i, n),
                         .y = geo::kDialY});
  return row;
}

}  // namespace puzzles
