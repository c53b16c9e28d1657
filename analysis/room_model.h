// The room as an abstract puzzle: facts (the store's progress fields, the open exit door, and what a
// live game may have lost) and the moves that the game's tables allow between sets of facts.
//
// The abstraction. A state is a set of facts:
//  - every progress field of MyVar (taken, use, group, tap, puzzle flags and the piece markers; the
//    dialog flags and the six set counters are left out: the counters follow from the markers and the
//    placement flags, as pieces picked up less pieces placed);
//  - the exit door opened by the key (the game's end; the store keeps no flag for it);
//  - for a live game only, "item N lost" (the store says N is carried but it is not in the bar) and
//    "a piece of set S lost" (the count is below what the store implies). No move sets these.
// What is carried follows from the facts (carried()). The scene is left out: walking is free, every
// wide view can always be reached and a close-up exactly while its hotspot is armed, which is a test
// on facts. So a move that lies in a close-up carries the hotspot's arming test in its guard. Being
// inside a close-up whose hotspot has just been spent would allow more than the model does, but
// checkPersistence() shows that such a move is then always a no-op. The one thing a scene once held
// back is a group's completion: the settle step completes a group only in its own scene, so a player
// who left at once kept it pending until a later drop there. The game now settles a scene before it
// moves (docs/TIMING.md, rule 2), so a completion is a move that needs its scene reachable and
// nothing in the bar (tests/unit/test_analysis_route.cpp checks that leaving at once completes it);
// it stays a move of its own, so the 100 or 300 ms before it are states of the model too. The dial
// faces, the gem board's arrangement and the examine panel's page are left out too: all of them start
// again when the scene or the page is shown again, so what they allow depends on the facts alone.
//
// A move's guard is a conjunction: facts that must hold (need), sets of facts that must not all hold
// (blocks), and pieces of a counted set that must have been picked up (counts). Its effect only adds
// facts. A move whose effect already holds is a no-op and is never taken.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "shell/my_var.h"

namespace analysis::room {

// A set of facts (bit i = fact i).
struct Bits {
  static constexpr int kWords = 4;
  std::array<uint64_t, kWords> w{};

  void set(int i) { w[static_cast<size_t>(i) >> 6] |= uint64_t{1} << (i & 63); }
  void reset(int i) { w[static_cast<size_t>(i) >> 6] &= ~(uint64_t{1} << (i & 63)); }
  bool test(int i) const { return (w[static_cast<size_t>(i) >> 6] >> (i & 63)) & 1; }
  bool contains(const Bits& o) const {
    for (int k = 0; k < kWords; ++k)
      if ((w[k] & o.w[k]) != o.w[k]) return false;
    return true;
  }
  bool intersects(const Bits& o) const {
    for (int k = 0; k < kWords; ++k)
      if (w[k] & o.w[k]) return true;
    return false;
  }
  bool empty() const {
    for (auto x : w)
      if (x) return false;
    return true;
  }
  int count() const;
  Bits& operator|=(const Bits& o) {
    for (int k = 0; k < kWords; ++k) w[k] |= o.w[k];
    return *this;
  }
  Bits operator|(const Bits& o) const { return Bits(*this) |= o; }
  Bits operator&(const Bits& o) const {
    Bits r;
    for (int k = 0; k < kWords; ++k) r.w[k] = w[k] & o.w[k];
    return r;
  }
  Bits minus(const Bits& o) const {
    Bits r;
    for (int k = 0; k < kWords; ++k) r.w[k] = w[k] & ~o.w[k];
    return r;
  }
  bool operator==(const Bits& o) const = default;
  size_t hash() const;
  std::vector<int> list() const;
};

struct BitsHash {
  size_t operator()(const Bits& b) const { return b.hash(); }
};

// A fact and, for the store's own, the field it mirrors.
struct Fact {
  std::string name;
  std::variant<std::monostate, bool game::MyVarStore::*, int game::MyVarStore::*> field;
};

// Where a move is made. A close-up can be reached while its hotspot is armed; a page of the examine
// panel while its item is carried; wide views always.
struct Where {
  enum Kind { Anywhere, Wide, CloseUp, Page } kind = Anywhere;
  std::string scene;
  int page = 0;  // the panel's frame
  std::string text() const;
};

// At least `atLeast` pieces of counted set `set` picked up and not lost.
struct CountNeed {
  int set = 0;
  int atLeast = 1;
};

struct Move {
  enum Kind { Enter, Pickup, Tap, Use, Complete, Solve } kind = Pickup;
  std::string text;  // "take coin1 (item 17) in f11", "rule 3: item 20 on door.hit in f11"
  Where where;
  int rule = 0;  // the use rule's number (Use)
  int item = 0;  // the item taken or used
  Bits need;
  std::vector<Bits> blocks;
  std::vector<CountNeed> counts;
  Bits effect;
};

// A counted set: its stack item, the piece markers, the places in order, the group flag.
struct SetFacts {
  int item = 0;
  std::string name;
  int game::MyVarStore::*count = nullptr;
  std::vector<int> pieces, places;
  int group = -1;
  std::vector<int> lostPieces;  // facts "a piece lost", one per piece
};

// How item N comes to be carried and leaves the bar again.
struct ItemFacts {
  int taken = -1;            // one-off items: the taken fact
  int set = -1;              // counted stacks: index into Model::sets
  std::vector<Bits> usedUp;  // one-off items: it has left the bar once one of these holds
  int lost = -1;             // the fact "lost" (live games only)
};

struct Model {
  std::vector<Fact> facts;
  std::vector<Move> moves;
  std::vector<SetFacts> sets;
  std::array<ItemFacts, 43> items;  // by item number, 1..42
  int exitFact = -1;
  std::vector<std::string> problems;  // what the tables say that the model cannot follow
  // The facts that mirror a field of the store, by kind of field (for reading a store quickly).
  std::vector<std::pair<int, bool game::MyVarStore::*>> flagFields;
  std::vector<std::pair<int, int game::MyVarStore::*>> markerFields;

  int factOf(const std::string& name) const;  // -1 when there is none
  std::string describe(const Bits& b) const;  // "coin1_taken, click4"

  // A state from the store (the lost facts and the exit door are the caller's).
  Bits fromStore(const game::MyVarStore& v) const;
  // The store that a state stands for (markers 1, flags true); the counters as picked less placed.
  game::MyVarStore toStore(const Bits& s) const;

  int picked(const Bits& s, int set) const;  // pieces picked up and not lost
  int placed(const Bits& s, int set) const;
  int count(const Bits& s, int set) const { return picked(s, set) - placed(s, set); }
  // Whether item N is in the bar in state s (a lost item is not).
  bool carried(const Bits& s, int item) const;

  bool enabled(const Move& m, const Bits& s) const;  // the guard holds and the move is no no-op
  bool guardHolds(const Move& m, const Bits& s) const;
};

// The game's model, built once from the tables.
const Model& roomModel();

// Builds the model from the game's tables: the scenes and hotspots, the loose pickups, the prop
// rows (rests, tap areas, offers, pictures, sockets, tools), the pages of the examine panel, the use
// rules, the counted sets, the dial locks, the gem board and the rules written in code (coded_rules.h).
Model buildRoomModel();

// A monotone predicate on the store (a hotspot's spent test) as the conjunction of facts it is;
// false when it is not one (checked on every single fact and on random states).
bool conjunctionOf(const Model& m, const std::function<bool(const game::MyVarStore&)>& pred, Bits& out);

}  // namespace analysis::room
