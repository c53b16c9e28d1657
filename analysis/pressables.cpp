// The objects a press reaches.
#include "analysis/pressables.h"

namespace analysis {

// `at` is meant to be read only when this returns true; any answer but Ok counts as no point to
// press.
bool tapPoint(pf::Engine& e, const pf::Node& n, pf::Point& at) {
  return e.stage().tapPoint(n, at) == pf::Stage::TapAt::Ok;
}

bool reachable(pf::Engine& e, const pf::Node& n, const pf::Node* gate, pf::Point* at) {
  pf::Point p;
  if (!tapPoint(e, n, p)) return false;
  // The press may land on a child of `n`, so the walk climbs from the hit towards the root. A
  // cover on top belongs to another branch, so the climb then passes `n` by and ends at null.
  for (const pf::Node* t = e.stage().hitTargetPast(p, gate); t; t = t->parent()) {
    if (t == &n) {
      if (at) *at = p;
      return true;
    }
  }
  return false;
}

namespace {
// Parents come before their children, and hidden nodes are listed too, since visibility is only
// tested later, in reachable().
void collect(pf::Node& n, std::vector<pf::Node*>& out) {
  if (n.hasAnyListener(pf::EventType::Press) || n.hasAnyListener(pf::EventType::Tap)) out.push_back(&n);
  for (auto& c : n.children()) collect(*c, out);
}
}  // namespace

std::vector<pf::Node*> handlerNodes(pf::Node& root) {
  std::vector<pf::Node*> out;
  collect(root, out);
  return out;
}

std::vector<Pressable> pressables(pf::Engine& e, pf::Node& root, const pf::Node* gate) {
  std::vector<Pressable> out;
  for (pf::Node* n : handlerNodes(root)) {
    pf::Point p;
    if (reachable(e, *n, gate, &p)) out.push_back({n, p});
  }
  return out;
}

std::string topLevelName(const pf::Node& n, const pf::Node& controller) {
  const pf::Node* c = &n;
  while (c && c->parent() != &controller) c = c->parent();
  return c ? c->name : std::string();
}

}  // namespace analysis
