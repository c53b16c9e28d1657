// Registers the dial locks, the gem puzzle and their parts (dials, pieces, rotors) as prop kinds.
#include "puzzles/install.h"

#include "platform/clip.h"
#include "props/prop_layout.h"
#include "props/prop_table.h"
#include "puzzles/dial_locks.h"
#include "puzzles/gem_puzzle.h"

namespace puzzles {

namespace {

void addPart(const char* name, int frames, pf::Rect box) {
  pf::ClipKind k;
  k.name = name;
  k.frames = frames;
  k.extent = box;
  pf::KindRegistry::instance().add(std::move(k));
}

}  // namespace

void install() {
  // A dial shows face N on frame N; a piece face N (1..4); a rotor is up (1) or pressed (2).
  addPart("DialLockProp.dial", kDialFaces, props::geo::kDialBox);
  addPart("GemPuzzleProp.piece", 4, props::geo::kPieceBox);
  addPart("GemPuzzleProp.rotor", 2, props::geo::kRotorBox);
  for (auto& lock : lockRows()) props::addRow(lockPropRow(lock));
  props::addRow(gemPuzzleRow());
}

}  // namespace puzzles
