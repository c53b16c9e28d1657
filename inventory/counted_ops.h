// The counted sets' named operations (short flight, take check, completion) and what a completion
// opens, one row per set, found by the stack's item number.
#pragma once

#include "inventory/counted_sets.h"
#include "shell/ads.h"

namespace inventory {

// Where the short flight takes the proxy, and how long its two legs last.
constexpr double kShortFlightGrowS = 0.5;
constexpr double kShortFlightShrinkS = 0.2;
constexpr double kShortFlightScale = 3;
// A counted placement's completion runs this long after the drop.
constexpr int kCompletionDelayMs = 100;

struct CountedOpsRow {
  int item = 0;                                // the stack, 36..41
  void (game::Ads::*startFun1)() = nullptr;    // LordStartFun1 ...
  void (game::Ads::*startTween1)() = nullptr;  // LordStartTween1 ...
  void (game::Ads::*startTween2)() = nullptr;  // LordStartTween2 ...
  void (game::Ads::*takeFun)() = nullptr;      // LordTakeFun ...
  void (game::Ads::*completion)() = nullptr;   // Lion_Fun ... (none for the lords)
  const char* scene = "";                      // the scene of the prop that the completion starts
  const char* holder = "";                     // its instance there: `door`, or `ss` for the biscuits
};

// The row of stack `item`, or nullptr for any other item.
const CountedOpsRow* countedOpsOf(int item);

// The short flight of stack `item` (LordStartFun1 and its twins); nothing for another item.
void shortFlight(game::Ads& a, int item);

}  // namespace inventory
