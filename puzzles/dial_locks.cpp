// The dial locks' data and their frame layouts: cover, dial face, opening, open lock. The dials are
// created on face 1 each time the face is shown.
#include "puzzles/dial_locks.h"

#include "props/prop_layout.h"
#include "props/root_ops.h"
#include "puzzles/dial_lock.h"

namespace puzzles {

using S = game::MyVarStore;
namespace geo = props::geo;

// Turns a table of four locks into prop rows that the shared prop code can run. lockRows holds the
// table, lockRow searches it by name, and lockPropRow joins one entry with the frame numbers from
// lockFrames to build rests, labels, sounds, dial parts and the function that makes the clip. The
// table is a local static, built on the first call and constant afterwards, so pointers into it
// stay valid.
const std::vector<LockRow>& lockRows() {
  // Faces are dial frame numbers counted from 1. A fresh dial stands on face 1 and taps only move
  // it forward, so face f takes f - 1 taps: the arrow lock's 6, 5, 7, 2 need 5, 4, 6 and 1, while
  // the symbol lock's d2 is right untouched.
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

const LockRow* lockRow(std::string_view name) {
  for (const auto& lock : lockRows())
    if (lock.name == name) return &lock;
  return nullptr;
}

props::PropRow lockPropRow(const LockRow& lock) {
  props::TapArea cover{
      .child = lock.tapChild, .flag = lock.tapFlag, .box = geo::kCover, .handler = "mcff", .sound = lock.coverSound};
  props::Offer offer{.child = lock.offer, .box = geo::kContent};
  props::PropRow row{.kind = "DialLockProp." + lock.name, .farKind = "DialLockFarView." + lock.name};
  const LockFrames& f = lockFrames(lock);
  row.frames = f.open;
  // This rest must stay second in row.rests, because DialLockProp::faceRest reads rests[1] and the
  // solving step plays from its block. A plain lock gets block 3 and release 9, the symbol lock 13
  // and 19.
  props::Rest dials{.frame = f.dials, .next = {lock.solved}, .block = f.dials + 1, .release = f.openEnd};
  if (lock.movingCover) {
    row.labels = {{"a4", f.cover + 1}, {"a5", f.dials}, {"a2", f.dials + 1}};
    row.rests = {{.frame = f.cover, .next = {lock.tapFlag}, .tap = cover, .block = f.cover + 1, .release = f.coverEnd},
                 dials,
                 {.frame = f.open, .offers = {offer}}};
  } else {
    // The far view shows the closed box until solved.
    row.rests = {{.frame = f.cover, .next = {lock.tapFlag}, .tap = cover}, dials, {.frame = f.open, .offers = {offer}}};
    // The far chain has no dial rest and waits on the solved flag, not the tap flag, so opening
    // the cover alone changes nothing in the wide view.
    row.farRests = {{.frame = f.cover, .next = {lock.solved}}, {.frame = f.open, .offers = {offer}}};
  }
  row.sounds[f.dials + 1] = lock.openSound;
  if (lock.movingCover) row.sounds[f.cover + 1] = lock.coverSound;
  // The lambda is stored in the row and runs later, whenever a clip is made, so it keeps the
  // entry's address; a temporary LockRow passed in here would leave it dangling.
  const LockRow* l = &lock;
  row.make = [l](const props::PropRow& r, bool far) { return std::make_shared<DialLockProp>(r, far, *l); };
  int n = static_cast<int>(lock.faces.size());
  // The names d1..dn are what DialLockProp::dial looks up, and d1 pairs with faces[0]. Each dial
  // exists on the dial frame alone.
  for (int i = 1; i <= n; ++i)
    row.parts.push_back({.name = "d" + std::to_string(i),
                         .kind = "DialLockProp.dial",
                         .from = f.dials,
                         .to = f.dials,
                         .x = geo::dialX(i, n),
                         .y = geo::kDialY});
  return row;
}

}  // namespace puzzles
