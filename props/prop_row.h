// One row of the prop table: everything that makes one prop kind differ from another.
//
// A prop's frames are a chain of rest frames. Each rest has a test on MyVar: when it holds on
// entering the rest, the prop goes straight on to the next rest (a restore, no movement). Otherwise
// the rest arms what it holds (near twin only) and waits. Between two rests there may be a movement:
// its first frame closes the input gate, its last frame opens it again. The last rest is "a3".
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/geometry.h"
#include "platform/place_rows.h"
#include "props/prop_layout.h"
#include "shell/my_var.h"

namespace props {

class Prop;
struct RootOps;

using Flag = bool game::MyVarStore::*;
using Number = int game::MyVarStore::*;
using RootCall = pf::PlainFn<void()> RootOps::*;

// Every listed flag set. An empty test never holds (the rest waits to be started).
using Test = std::vector<Flag>;
bool holds(const Test& t);

// The tap area of a closed cover: a tap sets the flag and opens the prop.
struct TapArea {
  std::string child;    // "click_1"; empty = no tap area on this rest
  Flag flag = nullptr;  // click1 (the lion lock's click_6 sets click60)
  pf::Rect box;
  std::string handler;  // the game's name of the tap handler: mcff, mcfr, mcfr1, mcclick
  std::string sound;    // heard when the tap opens a cover that has no movement of its own
};

// A picture of a placed piece, shown exactly when its flag is set.
struct Picture {
  std::string child;  // "d1", "b3", "blue"
  Flag flag = nullptr;
  int item = 0;  // the picture's item number (painter "item.<N>")
  pf::Rect box;
};

// What a rest offers: the child named after a one-off item (a tap takes it) or after a piece of a
// counted set (a press takes it). The pickup and piece tables (pickups.h) say the rest.
struct Offer {
  std::string child;  // "coin1", "kombu_1"
  pf::Rect box;
};

// One rest frame.
struct Rest {
  int frame = 1;
  Test next;                      // holds: go on to the next rest
  TapArea tap;                    // armed in the near twin while `next` does not hold
  std::vector<Picture> pictures;  // shown by their flags ...
  Test picturesDone;              // ... unless this holds: then all are left as drawn (shown)
  std::vector<Offer> offers;
  // The movement that leads on to the next rest when the prop is started or tapped here: the frame
  // that closes the gate and the frame that opens it. 0/0 = the prop jumps straight to the next rest.
  int block = 0, release = 0;
  bool playsOn = false;  // the rest starts the prop itself (Biscut3AutoBox)
};

// A tool prop writes its own completion flag at its last moving frame and calls the tool operation.
struct Tool {
  Flag flag = nullptr;
  RootCall op = nullptr;  // &RootOps::crowbarfun or &RootOps::hammerfun
};

struct PropRow {
  std::string kind;                   // "Coin1RevealProp", "DialLockProp.arrow"
  std::string farKind;                // "" = no far twin
  std::string painter;                // "" = the kind name
  int frames = 1;                     // L; frame L is labelled "a3"
  std::map<std::string, int> labels;  // further labels ("a4", "a5", "a2")
  std::vector<Rest> rests;            // in frame order; the last is "a3"
  std::vector<Rest> farRests;         // the far twin's chain when it differs (dial locks)
  Tool tool;
  pf::Rect box = geo::kBox;          // the prop's own box
  pf::Rect hit;                      // the drop target `hit`; empty = none
  std::vector<pf::Placement> parts;  // further children: sockets, dials, puzzle pieces
  // The effects of its movements, by the frame where each is heard (art/sounds.h names them): a
  // lid's creak on its first moving frame, a socket's clunk where the piece seats.
  std::map<int, std::string> sounds;
  // A subclass for kinds with behaviour of their own (the puzzles); nullptr = Prop.
  pf::PlainFn<std::shared_ptr<Prop>(const PropRow&, bool far)> make;
};

// ---- A row as constant data: the tables write these, rowOf turns one into its PropRow. The lists
// live as long as the table they are written in (see platform/place_rows.h). ----

struct TapRow {
  const char* child = "";  // "" = no tap area
  Flag flag = nullptr;
  pf::Rect box;
  const char* handler = "";
  const char* sound = "";
};
struct PictureRow {
  const char* child;
  Flag flag;
  int item;
  pf::Rect box;
};
struct OfferRow {
  const char* child;
  pf::Rect box;
};
struct RestRow {
  int frame = 1;
  std::initializer_list<Flag> next;
  TapRow tap;
  std::initializer_list<PictureRow> pictures;
  std::initializer_list<Flag> picturesDone;
  std::initializer_list<OfferRow> offers;
  int block = 0, release = 0;
  bool playsOn = false;
};
struct PropSpec {
  const char* kind;
  const char* farKind = "";
  const char* painter = "";
  int frames = 1;
  std::initializer_list<pf::FrameLabel> labels;
  std::initializer_list<RestRow> rests;
  std::initializer_list<RestRow> farRests;
  Tool tool;
  pf::Rect box = geo::kBox;
  pf::Rect hit;
  std::initializer_list<pf::PlaceRow> parts;
  std::initializer_list<pf::FrameSound> sounds;
  std::shared_ptr<Prop> (*make)(const PropRow&, bool far) = nullptr;
};

TapArea tapOf(const TapRow& t);
Picture pictureOf(const PictureRow& p);
Rest restOf(const RestRow& r);
PropRow rowOf(const PropSpec& s);

}  // namespace props
