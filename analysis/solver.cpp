// Placeholder until the search over the tables lands.
#include "analysis/solver.h"

namespace analysis {

Verdict canFinish(const game::Ads&) {
  return {};
}

Verdict itemPlaces(const game::Ads&) {
  return {};
}

}  // namespace analysis
