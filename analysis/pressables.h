// What the player can press: the objects of the display tree that hold a press or tap handler, are
// seen on the screen and are reached by a press at the centre of their visible part. The checks and
// the monkey both read it; nothing here changes the tree.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace analysis {

struct Pressable {
  pf::Node* node = nullptr;
  pf::Point at;  // the centre of its visible part, where `tap PATH` presses
};

// The point where the runner's `tap PATH` would press `n` (the centre of what of it lies on the
// stage); false when the node is hidden, transparent or off the stage.
bool tapPoint(pf::Engine& e, const pf::Node& n, pf::Point& at);

// Whether a press at `n`'s tap point reaches `n` or one of its children, the closed gate of `gate`
// looked past when it is given (what the player could press once it opens).
bool reachable(pf::Engine& e, const pf::Node& n, const pf::Node* gate, pf::Point* at = nullptr);

// Every node below `root` with a press or tap handler (in tree order), reached or not.
std::vector<pf::Node*> handlerNodes(pf::Node& root);

// The handler nodes that a press reaches (looking past `gate` when given).
std::vector<Pressable> pressables(pf::Engine& e, pf::Node& root, const pf::Node* gate);

// The instance name of the child of the controller that holds `n` ("pannals" for a slot, "" for the
// controller itself or a node off its tree).
std::string topLevelName(const pf::Node& n, const pf::Node& controller);

}  // namespace analysis
