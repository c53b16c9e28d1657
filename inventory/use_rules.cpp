// The use-rule table: 52 rows in the order they are tested. Rules 1-47 act on the scene shown and
// only while the examine panel is closed; rules 48-52 act on the open page.
#include "inventory/use_rules.h"

namespace inventory {

namespace {

using V = game::MyVarStore;
using enum UseKind;
using enum UseTarget;
using enum PartIs;
using enum UseEffect;

// Holds the item-use rules as plain data, so what a dropped item does is decided by a row and not
// by code per scene. Rows name only the fields that differ from UseRule's defaults, so a short row
// still means a lot: without other words it wants `door.hit`, uses the item up and starts the
// door. The flags are pointers to members of the variable store, so a row holds no state and means
// something only together with a store. Order matters where rows share an item and a place, as the
// counted pieces do. useRules() is the one way out of this file.
constexpr UseRule kRules[] = {
    // Kept tools: the crowbar and the hammer open three doors each; the door writes its own flag.
    {.n = 1, .item = 33, .scene = "f9", .doorFrame = 1, .kind = Keep},
    {.n = 2, .item = 33, .scene = "f30", .doorFrame = 1, .kind = Keep},
    {.n = 3, .item = 20, .scene = "f11", .doorFrame = 1, .kind = Keep},
    {.n = 4, .item = 20, .scene = "f19", .doorFrame = 1, .kind = Keep},
    {.n = 5, .item = 20, .scene = "f32", .doorFrame = 1, .kind = Keep},
    // One-off items that open a door.
    {.n = 6, .item = 28, .scene = "f36", .doorFrame = 1, .sets = &V::shavel_hit},
    // The gems go into the opened gem door's places.
    {.n = 7, .item = 23, .scene = "f12", .doorFrame = 2, .part = "blue", .sets = &V::blue_hit, .effect = ShowPart},
    {.n = 8, .item = 24, .scene = "f12", .doorFrame = 2, .part = "pink", .sets = &V::pink_hit, .effect = ShowPart},
    {.n = 9, .item = 25, .scene = "f12", .doorFrame = 2, .part = "green", .sets = &V::green_hit, .effect = ShowPart},
    {.n = 10, .item = 26, .scene = "f12", .doorFrame = 2, .part = "violet", .sets = &V::violet_hit, .effect = ShowPart},
    {.n = 11, .item = 31, .scene = "f39", .doorFrame = 1, .sets = &V::bigkombu_hit},
    // Shapes, devils, mual and girl, animals: each into its own socket.
    {.n = 12, .item = 11, .scene = "f13", .part = "d1", .partIs = Idle, .sets = &V::shape1_hit, .effect = StartPart},
    {.n = 13, .item = 12, .scene = "f13", .part = "d2", .partIs = Idle, .sets = &V::shape2_hit, .effect = StartPart},
    {.n = 14, .item = 13, .scene = "f13", .part = "d3", .partIs = Idle, .sets = &V::shape3_hit, .effect = StartPart},
    {.n = 15, .item = 14, .scene = "f13", .part = "d4", .partIs = Idle, .sets = &V::shape4_hit, .effect = StartPart},
    {.n = 16, .item = 7, .scene = "f21", .part = "d1", .partIs = Idle, .sets = &V::devil1_hit, .effect = StartPart},
    {.n = 17, .item = 8, .scene = "f21", .part = "d2", .partIs = Idle, .sets = &V::devil2_hit, .effect = StartPart},
    {.n = 18, .item = 9, .scene = "f21", .part = "d3", .partIs = Idle, .sets = &V::devil3_hit, .effect = StartPart},
    {.n = 19, .item = 10, .scene = "f21", .part = "d4", .partIs = Idle, .sets = &V::devil4_hit, .effect = StartPart},
    {.n = 20, .item = 22, .scene = "f22", .doorFrame = 1, .sets = &V::magnet_hit},
    {.n = 21, .item = 6, .scene = "f23", .part = "d1", .partIs = Idle, .sets = &V::mual_hit, .effect = StartPart},
    {.n = 22, .item = 5, .scene = "f23", .part = "d2", .partIs = Idle, .sets = &V::girl_hit, .effect = StartPart},
    {.n = 23, .item = 2, .scene = "f25", .part = "d1", .partIs = Idle, .sets = &V::animal1_hit, .effect = StartPart},
    {.n = 24, .item = 3, .scene = "f25", .part = "d2", .partIs = Idle, .sets = &V::animal2_hit, .effect = StartPart},
    {.n = 25, .item = 4, .scene = "f25", .part = "d3", .partIs = Idle, .sets = &V::animal3_hit, .effect = StartPart},
    // Coins: only whether the place is still hidden (the places exist on the opened box alone).
    {.n = 26, .item = 16, .scene = "f16", .part = "d1", .partIs = Hidden, .sets = &V::coin1_hit, .effect = ShowPart},
    {.n = 27, .item = 17, .scene = "f16", .part = "d2", .partIs = Hidden, .sets = &V::coin2_hit, .effect = ShowPart},
    {.n = 28, .item = 18, .scene = "f16", .part = "d3", .partIs = Hidden, .sets = &V::coin3_hit, .effect = ShowPart},
    {.n = 29, .item = 19, .scene = "f16", .part = "d4", .partIs = Hidden, .sets = &V::coin4_hit, .effect = ShowPart},
    // The ladder stands in front of the tall cabinet; the key opens the exit door and ends the game.
    {.n = 30, .item = 30, .scene = "f5", .target = RootHit, .sets = &V::lader_hit, .effect = StandLadder},
    {.n = 31, .item = 35, .scene = "f26"},
    // Counted pieces: the lowest-numbered free place takes the piece.
    {.n = 32, .item = 39, .scene = "f9", .doorLabel = "a3", .part = "b1", .unset = &V::biscut1_hit, .kind = Piece,
     .sets = &V::biscut1_hit, .effect = ShowPart},
    {.n = 33, .item = 39, .scene = "f9", .doorLabel = "a3", .part = "b2", .unset = &V::biscut2_hit, .kind = Piece,
     .sets = &V::biscut2_hit, .effect = ShowPart},
    {.n = 34, .item = 39, .scene = "f9", .doorLabel = "a3", .part = "b3", .unset = &V::biscut3_hit, .kind = Piece,
     .sets = &V::biscut3_hit, .effect = ShowPart},
    {.n = 35, .item = 39, .scene = "f9", .doorLabel = "a3", .part = "b4", .unset = &V::biscut4_hit, .kind = Piece,
     .sets = &V::biscut4_hit, .effect = ShowPart},
    {.n = 36, .item = 38, .scene = "f14", .part = "d1", .partIs = Idle, .unset = &V::knife1_hit, .kind = Piece,
     .sets = &V::knife1_hit, .effect = StartPart},
    {.n = 37, .item = 38, .scene = "f14", .part = "d2", .partIs = Idle, .unset = &V::knife2_hit, .kind = Piece,
     .sets = &V::knife2_hit, .effect = StartPart},
    {.n = 38, .item = 38, .scene = "f14", .part = "d3", .partIs = Idle, .unset = &V::knife3_hit, .kind = Piece,
     .sets = &V::knife3_hit, .effect = StartPart},
    {.n = 39, .item = 37, .scene = "f15", .doorFrame = 2, .part = "d1", .unset = &V::lion1_hit, .kind = Piece,
     .sets = &V::lion1_hit, .effect = ShowPart},
    {.n = 40, .item = 37, .scene = "f15", .doorFrame = 2, .part = "d2", .unset = &V::lion2_hit, .kind = Piece,
     .sets = &V::lion2_hit, .effect = ShowPart},
    {.n = 41, .item = 37, .scene = "f15", .doorFrame = 2, .part = "d3", .unset = &V::lion3_hit, .kind = Piece,
     .sets = &V::lion3_hit, .effect = ShowPart},
    {.n = 42, .item = 41, .scene = "f24", .part = "d1", .partIs = Idle, .unset = &V::stick1_hit, .kind = Piece,
     .sets = &V::stick1_hit, .effect = StartPart},
    {.n = 43, .item = 41, .scene = "f24", .part = "d2", .partIs = Idle, .unset = &V::stick2_hit, .kind = Piece,
     .sets = &V::stick2_hit, .effect = StartPart},
    {.n = 44, .item = 41, .scene = "f24", .part = "d3", .partIs = Idle, .unset = &V::stick3_hit, .kind = Piece,
     .sets = &V::stick3_hit, .effect = StartPart},
    {.n = 45, .item = 41, .scene = "f24", .part = "d4", .partIs = Idle, .unset = &V::stick4_hit, .kind = Piece,
     .sets = &V::stick4_hit, .effect = StartPart},
    {.n = 46, .item = 40, .scene = "f29", .doorFrame = 2, .part = "d1", .partIs = Idle, .unset = &V::kombu1_hit,
     .kind = Piece, .sets = &V::kombu1_hit, .effect = ShowPart},
    {.n = 47, .item = 40, .scene = "f29", .doorFrame = 2, .part = "d2", .partIs = Idle, .unset = &V::kombu2_hit,
     .kind = Piece, .sets = &V::kombu2_hit, .effect = ShowPart},
    // The open page's own targets.
    {.n = 48, .item = 33, .panelFrame = 2, .target = PanelDoorHit, .kind = Keep},
    {.n = 49, .item = 42, .panelFrame = 7, .target = PanelDoorHit, .sets = &V::thread_hit},
    {.n = 50, .item = 36, .panelFrame = 6, .target = PanelDoor, .part = "d1", .partIs = Idle, .unset = &V::lord1_hit,
     .kind = Piece, .sets = &V::lord1_hit, .effect = StartPart},
    {.n = 51, .item = 36, .panelFrame = 6, .target = PanelDoor, .part = "d2", .partIs = Idle, .unset = &V::lord2_hit,
     .kind = Piece, .sets = &V::lord2_hit, .effect = StartPart},
    {.n = 52, .item = 36, .panelFrame = 6, .target = PanelDoor, .part = "d3", .partIs = Idle, .unset = &V::lord3_hit,
     .kind = Piece, .sets = &V::lord3_hit, .effect = StartPart},
};

}  // namespace

// Hands out a read-only view of the table with no copy. The table has static storage, so the span,
// and a pointer to one of its rows such as matchUseRule returns, stays good for the whole run. The
// rows come in the order they stand in the array, and nothing here sorts them by `n` or checks it,
// so a row that is moved or inserted needs its number, and those after it, brought in line by
// hand. Fields in a row must also follow the order UseRule declares them in, since designated
// initialisers in C++ demand it.
std::span<const UseRule> useRules() {
  // The span takes its length from the array, so a new row needs no count changed here. Example of
  // why the order must survive: item 39 dropped on "f9" with biscut1_hit true and biscut2_hit
  // false fails rule 32 on its `unset` flag, then holds for rule 33, which shows "b2" and sets
  // biscut2_hit. Each Piece row tests and sets the same flag, so a filled place drops out of the
  // search. Rule 31 sets no flag at all: it names just its item and scene, and the defaults do the
  // rest.
  return kRules;
}

}  // namespace inventory
