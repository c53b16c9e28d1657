// The props with more than one rest: the socket boxes (tapped open, then filled with pieces), the
// frame switches that never move (Magnet1RevealProp, Coin4Box), and the single-rest MugLordProp.
#include "props/prop_layout.h"
#include "props/prop_table.h"

namespace props {

namespace {

using S = game::MyVarStore;

// A socket box: frame 1 the closed cover, frame 2 open with the pictures of the placed pieces,
// frames 3..9 the opening once the set is complete, "a3" the offered item.
struct SocketBox {
  const char* kind;
  Flag tapFlag;
  const char* tapChild;
  Flag group;
  std::vector<Flag> places;  // d1, d2, ... follow these
  std::vector<int> items;    // the picture of each place
  const char* offer;
};

PropRow socketBox(const SocketBox& b) {
  int n = static_cast<int>(b.places.size());
  std::vector<Picture> pictures;
  for (int i = 1; i <= n; ++i)
    pictures.push_back(
        {.child = "d" + std::to_string(i), .flag = b.places[i - 1], .item = b.items[i - 1], .box = geo::slot(i, n)});
  return {
      .kind = b.kind,
      .farKind = std::string(b.kind) + ".far",
      .frames = 10,
      .rests =
          {{.frame = 1,
            .next = {b.tapFlag},
            .tap = {.child = b.tapChild, .flag = b.tapFlag, .box = geo::kCover, .handler = "mcff", .sound = "lid"}},
           {.frame = 2, .next = {b.group}, .pictures = pictures, .block = 3, .release = 9},
           {.frame = 10, .offers = {{.child = b.offer, .box = geo::kContent}}}},
      .hit = geo::kHit,
      .sounds = {{3, "door"}},  // the set complete, the box's inner door swings open
  };
}

}  // namespace

std::vector<PropRow> twoPhaseRows() {
  std::vector<PropRow> rows = {
      socketBox({.kind = "GreenRevealBox",
                 .tapFlag = &S::click8,
                 .tapChild = "click_8",
                 .group = &S::kombu_hit,
                 .places = {&S::kombu1_hit, &S::kombu2_hit},
                 .items = {40, 40},
                 .offer = "green"}),
      socketBox({.kind = "Shape1RevealBox",
                 .tapFlag = &S::click4,
                 .tapChild = "click_4",
                 .group = &S::coin_hit,
                 .places = {&S::coin1_hit, &S::coin2_hit, &S::coin3_hit, &S::coin4_hit},
                 .items = {16, 17, 18, 19},
                 .offer = "shape1"}),
      socketBox({.kind = "PinkRevealBox",
                 .tapFlag = &S::click3,
                 .tapChild = "click_3",
                 .group = &S::lion_hit,
                 .places = {&S::lion1_hit, &S::lion2_hit, &S::lion3_hit},
                 .items = {37, 37, 37},
                 .offer = "pink"}),
      // The thread moves it to frame 2 (item use), a tap on the cover to frame 3; nothing moves.
      {.kind = "Magnet1RevealProp",
       .frames = 3,
       .rests =
           {{.frame = 1, .next = {&S::thread_hit}},
            {.frame = 2,
             .next = {&S::click19},
             .tap = {.child = "click_19", .flag = &S::click19, .box = geo::kCover, .handler = "mcff", .sound = "lid"}},
            {.frame = 3, .offers = {{.child = "magnet1", .box = geo::kContent}}}},
       .hit = geo::kHit},
      {.kind = "Coin4Box",
       .frames = 2,
       .rests =
           {{.frame = 1,
             .next = {&S::click16},
             .tap = {.child = "click_16", .flag = &S::click16, .box = geo::kCover, .handler = "mcfr", .sound = "lid"}},
            {.frame = 2, .offers = {{.child = "coin4", .box = geo::kContent}}}}},
      // Stays on its frame 1 for good, which arms its loose things the way a final frame does.
      {.kind = "MugLordProp",
       .farKind = "MugLordProp.far",
       .frames = 1,
       .rests = {{.frame = 1,
                  .offers = {{.child = "lord_1", .box = geo::kLordPiece}, {.child = "mug", .box = geo::kMug}}}}},
  };
  return rows;
}

}  // namespace props
