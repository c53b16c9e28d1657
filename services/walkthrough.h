// The player's place in the walkthrough: the first step of the solution (services/walkthrough_steps.h)
// that the state of the game does not show as done, and the page address that opens at it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {
struct MyVarStore;
}

namespace services {

// The steps' ids in the order of the solution.
const std::vector<std::string_view>& walkthroughStepIds();

// Whether step `index` is done in `store`: every field it lists is set (true, or a piece marker 1).
// The last step lists none and is never done while a game is played.
bool walkthroughStepDone(size_t index, const game::MyVarStore& store);

// The fields step `index` lists that the store does not know (a mistake in the table; none expected).
std::vector<std::string> walkthroughUnknownFields(size_t index);

// The id of the first step not yet done. A later step done early (a box opened before its turn)
// does not move the player past an earlier one that is still open.
std::string_view firstOpenStep(const game::MyVarStore& store);

// `base` with the fragment naming the first open step: "walkthrough.html" -> "walkthrough.html#ladder".
// A fragment already on `base` is replaced.
std::string walkthroughAddress(std::string_view base, const game::MyVarStore& store);

}  // namespace services
