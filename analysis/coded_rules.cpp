// The rows of what the game does in code (see coded_rules.h).
#include "analysis/coded_rules.h"

#include "props/root_ops.h"

namespace analysis::room {

using S = game::MyVarStore;
using props::RootOps;

const std::vector<GroupRow>& groupRows() {
  static const std::vector<GroupRow> rows = {
      {"f13", {&S::shape1_hit, &S::shape2_hit, &S::shape3_hit, &S::shape4_hit}, &S::shape_hit},
      {"f16", {&S::coin1_hit, &S::coin2_hit, &S::coin3_hit, &S::coin4_hit}, &S::coin_hit},
      {"f21", {&S::devil1_hit, &S::devil2_hit, &S::devil3_hit, &S::devil4_hit}, &S::devil_hit},
      {"f23", {&S::mual_hit, &S::girl_hit}, &S::hhh},
      {"f25", {&S::animal1_hit, &S::animal2_hit, &S::animal3_hit}, &S::animal_hit},
      {"f12", {&S::pink_hit, &S::blue_hit, &S::green_hit, &S::violet_hit}, &S::diamond_hit},
  };
  return rows;
}

const std::vector<RemovalRow>& removalRows() {
  static const std::vector<RemovalRow> rows = {
      {.item = 32, .op = &RootOps::mummyfun, .when = {&S::animal2_taken}},
      {.item = 34, .op = &RootOps::mugfun, .when = {&S::coin4_taken, &S::arrowdone}},
      {.item = 15, .op = &RootOps::dollfun, .whenPieces = {&S::biscut3}},
      {.item = 27, .op = &RootOps::ganfun, .when = {&S::symboldone}, .whenPieces = {&S::biscut4}},
      {.item = 29, .op = &RootOps::paperfun, .when = {&S::num8}},
      {.item = 21, .op = &RootOps::magnetfun, .when = {&S::magnet1_taken}},
      {.item = 1, .op = &RootOps::jarfun, .when = {&S::coin3_taken}},
  };
  return rows;
}

const std::vector<EntryRow>& entryRows() {
  static const std::vector<EntryRow> rows = {{"f28", &S::symbolknow}};
  return rows;
}

}  // namespace analysis::room
