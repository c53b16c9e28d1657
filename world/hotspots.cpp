// The hotspot table with every arming condition. Conditions test flags that only ever turn on, so
// a hotspot that is spent stays spent for the rest of the game.
#include "world/hotspots.h"

#include <string>

namespace world {

namespace {
using V = game::MyVarStore;

// A close-up holding several things joins its tests with &&, so its hotspot stays armed until the
// last is done: with stick1 at 1 but shape1_taken still false, row 8 is not spent and "f16" can
// still be opened. The lambdas capture nothing, which lets them convert to the plain function
// pointer in the row.
constexpr HotspotRow kHotspots[] = {
    {.n = 1, .scene = "main", .opens = "f9", .spent = [](const V& v) { return v.mual_taken; }},
    {.n = 2, .scene = "main", .opens = "f10", .spent = [](const V& v) { return v.devil2_taken; }},
    {.n = 3, .scene = "main", .opens = "f11", .spent = [](const V& v) { return v.coin1_taken; }},
    {.n = 4, .scene = "f1", .opens = "f12", .spent = [](const V& v) { return v.doll_taken; }},
    {.n = 5, .scene = "f1", .opens = "f13", .spent = [](const V& v) { return v.girl_taken; }},
    {.n = 6, .scene = "f1", .opens = "f14", .spent = [](const V& v) { return v.pot_taken; }},
    {.n = 7, .scene = "f2", .opens = "f15", .spent = [](const V& v) { return v.pink_taken; }},
    {.n = 8, .scene = "f2", .opens = "f16", .spent = [](const V& v) { return v.stick1 == 1 && v.shape1_taken; }},
    {.n = 9, .scene = "f2", .opens = "f17", .spent = [](const V& v) { return v.mug_taken && v.lord1 == 1; }},
    {.n = 10, .scene = "f2", .opens = "f18", .spent = [](const V& v) { return v.devil1_taken && v.devil3_taken; }},
    {.n = 11, .scene = "f3", .opens = "f19", .spent = [](const V& v) { return v.blue_taken && v.biscut1 == 1; }},
    {.n = 12, .scene = "f3", .opens = "f20", .spent = [](const V& v) { return v.paper_taken; }},
    {.n = 13, .scene = "f3", .opens = "f21", .spent = [](const V& v) { return v.gan_taken; }},
    {.n = 14, .scene = "f4", .opens = "f22", .spent = [](const V& v) { return v.lord2 == 1 && v.knife1 == 1; }},
    {.n = 15, .scene = "f4", .opens = "f23", .spent = [](const V& v) { return v.lion1 == 1 && v.kombu_taken; }},
    {.n = 16, .scene = "f4", .opens = "f24", .spent = [](const V& v) { return v.hammer_taken; }},
    {.n = 17, .scene = "f4", .opens = "f25", .spent = [](const V& v) { return v.shape3_taken && v.violet_taken; }},
    {.n = 18, .scene = "f4", .opens = "f26"},  // the exit door: always armed
    {.n = 19, .scene = "f5", .opens = "f27", .spent = [](const V& v) { return v.lion2 == 1; }},
    // "f28" shows the clue to the shape lock, so it stays open until that lock is solved.
    {.n = 20,
     .scene = "f5",
     .opens = "f28",
     .spent = [](const V& v) { return v.stick2 == 1 && v.magnet_taken && v.shapedone; }},
    {.n = 21, .scene = "f5", .opens = "f29", .spent = [](const V& v) { return v.green_taken; }, .needsLadder = true},
    {.n = 22, .scene = "f6", .opens = "f30", .spent = [](const V& v) { return v.knife2 == 1 && v.biscut2 == 1; }},
    {.n = 23, .scene = "f6", .opens = "f31", .spent = [](const V& v) { return v.coin2_taken && v.thread_taken; }},
    {.n = 24, .scene = "f6", .opens = "f32", .spent = [](const V& v) { return v.kombu1 == 1 && v.stick3 == 1; }},
    {.n = 25, .scene = "f6", .opens = "f33", .spent = [](const V& v) { return v.animal1_taken; }},
    {.n = 26, .scene = "f7", .opens = "f34", .spent = [](const V& v) { return v.lord3 == 1; }},
    {.n = 27, .scene = "f7", .opens = "f35", .spent = [](const V& v) { return v.lion3 == 1 && v.shape4_taken; }},
    {.n = 28, .scene = "f8", .opens = "f36", .spent = [](const V& v) { return v.kombu2 == 1; }},
    {.n = 29, .scene = "f8", .opens = "f37", .spent = [](const V& v) { return v.shape2_taken; }},
    {.n = 30, .scene = "f8", .opens = "f38", .spent = [](const V& v) { return v.crowbar_taken && v.knife3 == 1; }},
    {.n = 31, .scene = "f8", .opens = "f39", .spent = [](const V& v) { return v.stick4 == 1 && v.key_taken; }},
};

// Both arrays have 32 slots so that n from 1 to 31 indexes them directly; slot 0 stays an empty
// string. For n = 21 the constructor stores "mv21" and "mv21Fun".
struct Names {
  std::string name[32], handler[32];
  Names() {
    for (int n = 1; n <= 31; ++n) {
      name[n] = "mv" + std::to_string(n);
      handler[n] = name[n] + "Fun";
    }
  }
};
const Names& names() {
  // Built once, on the first call, and kept until the program ends. The accessors below hand out
  // c_str() pointers into these strings, so they must not be changed or rebuilt afterwards.
  static const Names k;
  return k;
}
}  // namespace

std::span<const HotspotRow> hotspots() {
  return kHotspots;
}

// Searches by the row's own n rather than by position, so the order of the table doesn't matter.
// hotspotFun makes no move when this returns nullptr.
const HotspotRow* hotspotRow(int n) {
  for (const auto& h : kHotspots)
    if (h.n == n) return &h;
  return nullptr;
}

bool armedOnEntry(const HotspotRow& h, const game::MyVarStore& v) {
  // The pointer is tested before the call because a row without a test holds nullptr. For mv21
  // both checks count: unarmed while lader_hit is false, armed once it is set, and unarmed again
  // after green_taken.
  if (h.spent && h.spent(v)) return false;
  if (h.needsLadder && !v.lader_hit) return false;
  return true;
}

const char* hotspotName(int n) {
  return n >= 1 && n <= 31 ? names().name[n].c_str() : "";
}
const char* hotspotHandlerName(int n) {
  // armHotspot registers the tap under this name, and disarmHotspot and hotspotFun withdraw it by
  // the same name, so all three must get it from here. Outside 1..31 the result is an empty
  // string, never nullptr.
  return n >= 1 && n <= 31 ? names().handler[n].c_str() : "";
}

}  // namespace world
