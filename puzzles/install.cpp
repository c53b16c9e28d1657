// Registers the dial locks, the gem puzzle and their parts (dials, pieces, rotors) as prop kinds,
// puts the examine panel's page props on its pages and hangs the gem puzzle's clue.
#include "puzzles/install.h"

#include <functional>
#include <memory>

#include "platform/clip.h"
#include "props/prop_layout.h"
#include "props/prop_table.h"
#include "puzzles/dial_locks.h"
#include "puzzles/gem_clue.h"
#include "puzzles/gem_puzzle.h"
#include "puzzles/panel_pages.h"

namespace puzzles {

namespace {

void addPart(const char* name, int frames, pf::Rect box, pf::PlainFn<std::shared_ptr<pf::Clip>()> make = nullptr) {
  pf::ClipKind k;
  k.name = name;
  k.frames = frames;
  k.extent = box;
  k.make = make;
  pf::KindRegistry::instance().add(std::move(k));
}

}  // namespace

void install() {
  // A dial shows face N on frame N; a piece face N (1..4); a rotor is up (1) or pressed (2).
  addPart("DialLockProp.dial", kDialFaces, props::geo::kDialBox);
  addPart("GemPuzzleProp.piece", gem::kFaces, props::geo::kPieceBox, [] { return std::make_shared<GemPiece>(); });
  // A rotor's own box is its tap area, larger than the button it draws.
  addPart("GemPuzzleProp.rotor", 2, props::geo::kRotorHit, [] { return std::make_shared<GemRotor>(); });
  for (auto& lock : lockRows()) props::addRow(lockPropRow(lock));
  props::addRow(gemPuzzleRow());
  placePageProps();
  placeGemClue();
}

}  // namespace puzzles
