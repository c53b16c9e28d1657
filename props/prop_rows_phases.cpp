// The props with more than one rest: the socket boxes (tapped open, then filled with pieces), the
// frame switches that never move (Magnet1RevealProp, Coin4Box), and the single-rest MugLordProp.
#include "props/prop_layout.h"
#include "props/prop_table.h"

namespace props {

namespace {

using S = game::MyVarStore;

constexpr TapRow lid(const char* child, Flag flag, const char* handler = "mcff") {
  return {.child = child, .flag = flag, .box = geo::kCover, .handler = handler, .sound = "lid"};
}

// Place i of n in a socket box: the picture d<i> of the piece placed there, shown by its flag.
constexpr const char* kPlaces[] = {"d1", "d2", "d3", "d4"};
constexpr PictureRow place(int i, int n, Flag flag, int item) {
  return {.child = kPlaces[i - 1], .flag = flag, .item = item, .box = geo::slot(i, n)};
}

// A socket box: frame 1 the closed cover, frame 2 open with the pictures of the placed pieces
// (the set's group flag takes it on), frames 3..9 the opening once the set is complete, "a3" the
// offered item; the box's inner door swings open on frame 3.
constexpr PropSpec kRows[] = {
    {.kind = "GreenRevealBox",
     .farKind = "GreenRevealBox.far",
     .frames = 10,
     .rests = {{.frame = 1, .next = {&S::click8}, .tap = lid("click_8", &S::click8)},
               {.frame = 2,
                .next = {&S::kombu_hit},
                .pictures = {place(1, 2, &S::kombu1_hit, 40), place(2, 2, &S::kombu2_hit, 40)},
                .block = 3,
                .release = 9},
               {.frame = 10, .offers = {{"green", geo::kContent}}}},
     .hit = geo::kHit,
     .sounds = {{3, "door"}}},
    {.kind = "Shape1RevealBox",
     .farKind = "Shape1RevealBox.far",
     .frames = 10,
     .rests = {{.frame = 1, .next = {&S::click4}, .tap = lid("click_4", &S::click4)},
               {.frame = 2,
                .next = {&S::coin_hit},
                .pictures = {place(1, 4, &S::coin1_hit, 16), place(2, 4, &S::coin2_hit, 17),
                             place(3, 4, &S::coin3_hit, 18), place(4, 4, &S::coin4_hit, 19)},
                .block = 3,
                .release = 9},
               {.frame = 10, .offers = {{"shape1", geo::kContent}}}},
     .hit = geo::kHit,
     .sounds = {{3, "door"}}},
    {.kind = "PinkRevealBox",
     .farKind = "PinkRevealBox.far",
     .frames = 10,
     .rests = {{.frame = 1, .next = {&S::click3}, .tap = lid("click_3", &S::click3)},
               {.frame = 2,
                .next = {&S::lion_hit},
                .pictures = {place(1, 3, &S::lion1_hit, 37), place(2, 3, &S::lion2_hit, 37),
                             place(3, 3, &S::lion3_hit, 37)},
                .block = 3,
                .release = 9},
               {.frame = 10, .offers = {{"pink", geo::kContent}}}},
     .hit = geo::kHit,
     .sounds = {{3, "door"}}},
    // The thread moves it to frame 2 (item use), a tap on the cover to frame 3; nothing moves.
    {.kind = "Magnet1RevealProp",
     .frames = 3,
     .rests = {{.frame = 1, .next = {&S::thread_hit}},
               {.frame = 2, .next = {&S::click19}, .tap = lid("click_19", &S::click19)},
               {.frame = 3, .offers = {{"magnet1", geo::kContent}}}},
     .hit = geo::kHit},
    {.kind = "Coin4Box",
     .frames = 2,
     .rests = {{.frame = 1, .next = {&S::click16}, .tap = lid("click_16", &S::click16, "mcfr")},
               {.frame = 2, .offers = {{"coin4", geo::kContent}}}}},
    // Stays on its frame 1 for good, which arms its loose things the way a final frame does.
    {.kind = "MugLordProp",
     .farKind = "MugLordProp.far",
     .frames = 1,
     .rests = {{.frame = 1, .offers = {{"lord_1", geo::kLordPiece}, {"mug", geo::kMug}}}}},
};

}  // namespace

std::vector<PropRow> twoPhaseRows() {
  std::vector<PropRow> rows;
  for (const auto& s : kRows) rows.push_back(rowOf(s));
  return rows;
}

}  // namespace props
