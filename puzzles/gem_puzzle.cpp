// The gem puzzle's frames: 1 cover, 2 gem sockets, 3 the rotation puzzle, 4..8 the opening, 9 "a3".
#include "puzzles/gem_puzzle.h"

#include <string>

#include "props/prop_layout.h"

namespace puzzles {

using S = game::MyVarStore;
namespace geo = props::geo;

namespace {

std::shared_ptr<props::Prop> makeGemPuzzle(const props::PropRow& r, bool far) {
  return std::make_shared<GemPuzzleProp>(r, far);
}

// Piece m<n> at its home, rotor r<k> at its home: children of the board's frame 3.
constexpr pf::PlaceRow piece(const char* name, int n) {
  // Numbers are 1-based like the names while the home table starts at 0, so "m4" passes 4 and
  // reads kPieceHomes[3].
  return {.name = name,
          .kind = "GemPuzzleProp.piece",
          .from = 3,
          .to = 3,
          .x = geo::kPieceHomes[n - 1].x,
          .y = geo::kPieceHomes[n - 1].y};
}
constexpr pf::PlaceRow rotor(const char* name, int k) {
  return {.name = name,
          .kind = "GemPuzzleProp.rotor",
          .from = 3,
          .to = 3,
          .x = geo::kRotorHomes[k - 1].x,
          .y = geo::kRotorHomes[k - 1].y};
}

// Each rest but the last names the flag that takes the prop past it: click21 leaves the cover,
// diamond_hit the sockets, puzzle1 the board. Frames 4 to 8 belong to no rest; they are the run
// between the solved board and frame 9.
constexpr props::PropSpec kGemRow{
    .kind = "GemPuzzleProp",
    .farKind = "GemPuzzleFarView",
    .frames = 9,
    .rests =
        {{.frame = 1,
          .next = {&S::click21},
          .tap = {.child = "click_21", .flag = &S::click21, .box = geo::kCover, .handler = "mcclick", .sound = "lid"}},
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
    .parts = {piece("m1", 1), piece("m2", 2), piece("m3", 3), piece("m4", 4), piece("m5", 5), piece("m6", 6),
              piece("m7", 7), rotor("r1", 1), rotor("r2", 2), rotor("r3", 3)},
    .sounds = {{4, "solved"}},  // the board solved, it opens
    .make = &makeGemPuzzle,
};
// The loops below count to kPieces and kRotors, while the parts above are listed by hand; a change
// to one must be made in the other.
static_assert(gem::kPieces == 7 && gem::kRotors == 3, "the board's parts: m1..m7, r1..r3");

}  // namespace

props::PropRow gemPuzzleRow() {
  return props::rowOf(kGemRow);
}

// The parts stand on frame 3 only, so callers test the result for null before using it.
GemPiece* GemPuzzleProp::piece(int n) const {
  return childAs<GemPiece>("m" + std::to_string(n));
}

GemRotor* GemPuzzleProp::rotor(int k) const {
  return childAs<GemRotor>("r" + std::to_string(k));
}

void GemPuzzleProp::onFrame(int frame) {
  // Filled before the base class handles the frame, so whatever it sets off there finds fresh
  // lists.
  if (frame == 3) loadLists();
  Prop::onFrame(frame);
}

// The placeholder at entry 0 is copied too, which keeps the lists 1-based: numArr[5] is 3, the
// start face of m5.
void GemPuzzleProp::loadLists() {
  auto list = [](const auto& a) { return std::vector<int>(a.begin(), a.end()); };
  numArr = list(gem::numArr);
  crctArr = list(gem::crctArr);
  rotArr1 = list(gem::rotArr[1]), rotArr2 = list(gem::rotArr[2]), rotArr3 = list(gem::rotArr[3]);
  sArr1 = list(gem::sArr[1]), sArr2 = list(gem::sArr[2]), sArr3 = list(gem::sArr[3]);
  // These must stay the inverse of the slide targets. On rotor 2, piece 2 slides to the home of
  // piece 4, so piece 4 takes its face from piece 2; otherwise the picture would jump when the
  // pieces return home.
  frmArr1 = list(gem::frmArr[1]), frmArr2 = list(gem::frmArr[2]), frmArr3 = list(gem::frmArr[3]);
}

void GemPuzzleProp::waitOn(const props::Rest& rest, bool armed) {
  // The arrangement is never stored: frame 3 starts from the same faces every time it is shown.
  if (rest.frame != 3) return;
  if (armed) {
    fun1();
  } else {
    arrangePieces();
  }
}

void GemPuzzleProp::arrangePieces() {
  // Guards the indexing below, should the pieces be arranged before frame 3 has filled the lists.
  if (numArr.empty()) loadLists();
  for (int n = 1; n <= gem::kPieces; ++n) {
    auto* m = piece(n);
    if (!m) continue;
    m->gotoAndStop(numArr[n]);
    // The home is stored along with the position, since a slide changes where the piece stands but
    // not where it belongs.
    m->x = m->dx = geo::kPieceHomes[n - 1].x;
    m->y = m->dy = geo::kPieceHomes[n - 1].y;
  }
}

void GemPuzzleProp::fun1() {
  arrangePieces();
  for (int k = 1; k <= gem::kRotors; ++k)
    if (auto* r = rotor(k)) {
      r->num = k;
      r->buttonMode = true;
      r->on(pf::EventType::Tap, this, &GemPuzzleProp::fun2);
    }
}

void GemPuzzleProp::disarmRotors() {
  for (int k = 1; k <= gem::kRotors; ++k)
    if (auto* r = rotor(k)) {
      r->buttonMode = false;
      // Must name the same event, object and method as the registration in fun1, or the rotor
      // would go on answering taps.
      r->off(pf::EventType::Tap, this, &GemPuzzleProp::fun2);
    }
}

}  // namespace puzzles
