// The rows of what the game does in code (see coded_rules.h).
#include "analysis/coded_rules.h"

#include "props/root_ops.h"

namespace analysis::room {

using S = game::MyVarStore;
using props::RootOps;

// The rows are built once, on the first call, and the returned reference stays valid for the whole
// run. A row's conditions are joined by "and": item 34 waits for both coin4_taken and arrowdone,
// and item 27 for symboldone together with biscut4 at 1.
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
