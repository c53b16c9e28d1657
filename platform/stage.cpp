// Pointer dispatch, hit testing and dragging on the stage.
#include "platform/stage.h"

#include <vector>

namespace pf {

// Turns pointer input into Press, Release and Tap events on the display tree. Each pointer call
// stores the position and moves a dragged node before any hit test, so the test sees the node at
// its new place. The deepest hit node gets the event, which then climbs to the stage. The press
// target is remembered from pointerDown() to pointerUp() to decide on a tap.
Stage::Stage(double width, double height) : Node("stage"), width_(width), height_(height) {
  stage_ = this;
  extent = {0, 0, width, height};
}

void Stage::setRoot(std::shared_ptr<Node> root) {
  removeAllChildren();
  addChild(std::move(root));
}

// The deepest object under `p` (stage coordinates) that may take a press, within `n`. `open` is a
// node whose own two switches count as on.
static Node* hitWithin(Node* n, Point p, const Node* open) {
  if (!n->visible) return nullptr;
  // The mask is in the parent's coordinates, so the parent converts the point, not the node
  // itself.
  if (!n->mask.empty() && !n->mask.contains(n->parent() ? n->parent()->globalToLocal(p) : p)) return nullptr;
  auto& kids = n->children();
  bool enabled = n->mouseEnabled || n == open;
  if (!n->mouseChildren && n != open) {
    // Children are passed over here, except those marked outsideGate, which get the press ahead of
    // the node as a whole.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if ((*it)->outsideGate)
        if (Node* t = hitWithin(it->get(), p, open)) return t;
    if (enabled && n->hitTestPoint(p)) return n;
    return nullptr;
  }
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (Node* t = hitWithin(it->get(), p, open)) return t;
  }
  if (enabled && !n->extent.empty() && n->extent.contains(n->globalToLocal(p))) return n;
  return nullptr;
}

Node* Stage::hitTarget(Point p) const {
  return hitTargetPast(p, nullptr);
}

Node* Stage::hitTargetPast(Point p, const Node* gate) const {
  if (!bounds().contains(p)) return nullptr;
  for (auto it = children().rbegin(); it != children().rend(); ++it)
    if (Node* t = hitWithin(it->get(), p, gate)) return t;
  return nullptr;
}

Stage::TapAt Stage::tapPoint(const Node& n, Point& at) const {
  if (!n.visibleOnScreen() || n.alpha <= 0) return TapAt::Hidden;
  if (!n.onStage()) return TapAt::OffStage;
  // Clipped first so the centre can be reached: x 780 to 860 on a stage 800 wide leaves 780 to
  // 800, centre 790.
  Rect r = n.stageBounds().intersection(bounds());
  if (r.empty()) return TapAt::OffStage;
  at = r.centre();
  return TapAt::Ok;
}

bool Stage::handCursor() const {
  for (Node* n = hitTarget(pointer_); n; n = n->parent())
    if (n->buttonMode) return true;
  return false;
}

void Stage::dispatch(EventType t, Node* target, Point p) {
  // Keep the whole chain alive while listeners run: a handler may discard its own node.
  std::vector<std::shared_ptr<Node>> chain;
  for (Node* n = target ? target : this; n; n = n->parent()) chain.push_back(n->self());
  Event e{t, target ? target : this, nullptr, p.x, p.y};
  for (auto& n : chain) n->dispatchHere(e);
}

void Stage::pointerDown(double x, double y) {
  pointer_ = {x, y};
  followDrag();
  down_ = true;
  Node* t = hitTarget(pointer_);
  pressTarget_ = t ? t->self() : std::shared_ptr<Node>();
  // Tells a press on the bare stage from a pressed node that has since died: both leave the weak
  // pointer empty, but only the first may become a stage tap.
  pressOnStage_ = t == nullptr;
  if (pressSound) {
    for (Node* n = t; n; n = n->parent()) {
      if (n->pressSound.empty()) continue;
      if (n->hasAnyListener(EventType::Press) || n->hasAnyListener(EventType::Tap)) pressSound(n->pressSound);
      // The nearest node with a sound decides; if it has no press or tap listener, no ancestor's
      // sound is tried.
      break;
    }
  }
  dispatch(EventType::Press, t, pointer_);
}

void Stage::pointerMove(double x, double y) {
  pointer_ = {x, y};
  followDrag();
}

void Stage::pointerUp(double x, double y) {
  pointer_ = {x, y};
  followDrag();
  bool wasDown = down_;
  down_ = false;
  Node* t = hitTarget(pointer_);
  auto pressed = pressTarget_.lock();
  bool tap = wasDown && ((pressed && pressed.get() == t) || (pressOnStage_ && t == nullptr));
  pressTarget_.reset();
  pressOnStage_ = false;
  // Release listeners may discard the target; this reference keeps it valid for the onStage()
  // check below.
  std::shared_ptr<Node> keep = t ? t->self() : nullptr;
  dispatch(EventType::Release, t, pointer_);
  // A tap needs the same target still under the pointer and still on the stage.
  if (tap && (!t || t->onStage())) dispatch(EventType::Tap, t, pointer_);
}

void Stage::startDrag(Node* node) {
  drag_ = node ? node->self() : nullptr;
  followDrag();
}

void Stage::stopDrag() {
  drag_.reset();
}

void Stage::followDrag() {
  if (!drag_) return;
  Point local = drag_->parent() ? drag_->parent()->globalToLocal(pointer_) : pointer_;
  drag_->x = local.x;
  drag_->y = local.y;
}

void Stage::nodeDetached(Node* n) {
  if (drag_) {
    for (Node* p = drag_.get(); p; p = p->parent())
      if (p == n) {
        // Resetting may free the node p points at, so the loop must end here.
        drag_.reset();
        break;
      }
    if (drag_ && !drag_->onStage()) drag_.reset();
  }
}

}  // namespace pf
