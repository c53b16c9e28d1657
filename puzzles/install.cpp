// Registers the dial locks, the gem puzzle and their parts (dials, pieces, rotors) as prop kinds,
// puts the examine panel's page props on its pages and hangs the gem puzzle's clue.
#include "puzzles/install.h"

#include "platform/place_rows.h"
#include "props/prop_layout.h"
#include "props/prop_table.h"
#include "puzzles/dial_locks.h"
#include "puzzles/gem_clue.h"
#include "puzzles/gem_puzzle.h"
#include "puzzles/panel_pages.h"

namespace puzzles {

namespace {

// A dial shows face N on frame N; a piece face N (1..4); a rotor is up (1) or pressed (2). A rotor's
// own box is its tap area, larger than the button it draws.
constexpr pf::KindRow kParts[] = {
    {.name = "DialLockProp.dial", .frames = kDialFaces, .extent = props::geo::kDialBox},
    {.name = "GemPuzzleProp.piece",
     .frames = gem::kFaces,
     .extent = props::geo::kPieceBox,
     .make = &pf::makeClipOf<GemPiece>},
    {.name = "GemPuzzleProp.rotor", .frames = 2, .extent = props::geo::kRotorHit, .make = &pf::makeClipOf<GemRotor>},
};

}  // namespace

void install() {
  for (const auto& part : kParts) pf::KindRegistry::instance().add(pf::kindOf(part));
  for (auto& lock : lockRows()) props::addRow(lockPropRow(lock));
  props::addRow(gemPuzzleRow());
  placePageProps();
  placeGemClue();
}

}  // namespace puzzles
