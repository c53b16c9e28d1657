// Display-tree nodes: tree operations, geometry and listener bookkeeping.
#include "platform/node.h"

#include <algorithm>

#include "platform/stage.h"

namespace pf {

Node::~Node() {
  // A child can outlive this node when someone else holds a shared_ptr to it; clearing its back
  // pointer keeps stage() and path() from climbing into freed memory.
  for (auto& c : children_) c->parent_ = nullptr;
}

Node* Node::addChild(std::shared_ptr<Node> child) {
  return addChildAt(std::move(child), children_.size());
}

Node* Node::addChildAt(std::shared_ptr<Node> child, size_t index) {
  if (!child) return nullptr;
  // Leaving the old parent comes before the index is clamped, so a move within one parent counts
  // places without the child: in [a, b, c], moving a to index 2 gives [b, c, a].
  if (child->parent_) child->parent_->removeChild(child.get());
  child->parent_ = this;
  Node* raw = child.get();
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<long>(index), std::move(child));
  raw->onAttached();
  return raw;
}

void Node::removeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  std::shared_ptr<Node> keep = *it;  // the caller may still be running inside the child
  children_.erase(it);
  keep->parent_ = nullptr;
  // The child is already unlinked and has no way up to the stage, so the stage is looked up from
  // this node; `keep` holds the child alive through the call.
  if (Stage* s = stage()) s->nodeDetached(keep.get());
}

void Node::removeAllChildren() {
  while (!children_.empty()) removeChild(children_.back().get());
}

Node* Node::child(const std::string& instanceName) const {
  for (auto& c : children_)
    if (c->name == instanceName) return c.get();
  return nullptr;
}

Node* Node::find(const std::string& path) const {
  const Node* cur = this;
  size_t start = 0;
  // For "a.b" the first round looks up "a" and sets start to 2, the second looks up "b" and ends.
  // An empty path, or the end of "a.", looks for a child with an empty name.
  while (cur && start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    cur = cur->child(part);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return const_cast<Node*>(cur);
}

std::string Node::path() const {
  std::vector<const Node*> chain;
  // The climb stops below the stage. In a detached tree nothing is dropped, so the path begins
  // with the topmost node's own name; for the stage's root it is empty.
  for (const Node* n = this; n && !n->stage_; n = n->parent_) chain.push_back(n);
  // Drop the stage's root (the controller) from the path: paths start below it.
  if (!chain.empty() && chain.back()->parent_ && chain.back()->parent_->stage_) chain.pop_back();
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '.';
    out += (*it)->name;
  }
  return out;
}

Stage* Node::stage() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return n->stage_;
}

bool Node::visibleOnScreen() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible) return false;
  return true;
}

// Scale applies first, then rotation, then the move: with x = 10 and scaleX = 2, the local point 3
// lands at 16 in the parent.
Matrix Node::localMatrix() const {
  Matrix m = Matrix::translate(x, y);
  if (rotation != 0) m = m * Matrix::rotate(rotation);
  if (scaleX != 1 || scaleY != 1) m = m * Matrix::scale(scaleX, scaleY);
  return m;
}

Matrix Node::localToStage() const {
  Matrix m = localMatrix();
  for (const Node* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

// The node's own mask is left out because it is in the parent's coordinates; boundsInParent()
// applies it, so children arrive here already cut by theirs.
Rect Node::localBounds() const {
  Rect r = extent;
  for (auto& c : children_) {
    if (!c->visible) continue;
    r = r.united(c->boundsInParent());
  }
  return r;
}

Rect Node::boundsInParent() const {
  Rect r = localMatrix().apply(localBounds());
  return mask.empty() ? r : r.intersection(mask);
}

Rect Node::stageBounds() const {
  Rect r = parent_ ? parent_->localToStage().apply(boundsInParent()) : boundsInParent();
  // Each mask lies in the coordinates of its owner's parent, so it is mapped through that parent
  // and not through the owner.
  for (const Node* a = parent_; a; a = a->parent_)
    if (!a->mask.empty()) r = r.intersection(a->parent_ ? a->parent_->localToStage().apply(a->mask) : a->mask);
  return r;
}

void Node::addListener(EventType t, const ListenerKey& key, std::function<void(Event&)> fn) {
  // The key alone decides: a second function under a key already held for this event type is
  // dropped and the first stays.
  if (hasListener(t, key)) return;
  listeners_.push_back(Listener{t, key, std::make_shared<std::function<void(Event&)>>(std::move(fn))});
}

void Node::removeListener(EventType t, const ListenerKey& key) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [&](const Listener& l) { return l.type == t && l.key == key; }),
                   listeners_.end());
}

bool Node::hasListener(EventType t, const ListenerKey& key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == t && l.key == key; });
}

bool Node::hasAnyListener(EventType t) const {
  return std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == t; });
}

void Node::dispatchHere(Event& e) {
  // Sharing the functions keeps a listener's callable alive while it runs, even if it removes
  // itself; one removed earlier in the same round still runs.
  std::vector<std::shared_ptr<std::function<void(Event&)>>> snapshot;
  for (auto& l : listeners_)
    if (l.type == e.type) snapshot.push_back(l.fn);
  e.currentTarget = this;
  for (auto& fn : snapshot) (*fn)(e);
}

}  // namespace pf
