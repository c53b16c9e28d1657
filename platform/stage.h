// The stage: the top of the display tree on the fixed design canvas, and the pointer.
//
// Input rules:
// - A press goes to the topmost visible object under the point that can take input: its own
//   `mouseEnabled`, every ancestor's `mouseChildren`. A node with mouseChildren off reacts as one
//   whole; a node with both switches off lets presses fall through to what lies beneath.
// - Events bubble from the target through its ancestors to the stage.
// - A release is delivered to whatever is under the point (and always reaches the stage), so the
//   release of a drag is seen anywhere on the screen.
// - A tap is a press and a release over the same target.
// - The input gate of the game is the root's two switches; the stage itself always hears releases.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/node.h"

namespace pf {

class Stage : public Node {
 public:
  Stage(double width, double height);

  double width() const { return width_; }
  double height() const { return height_; }
  Rect bounds() const { return {0, 0, width_, height_}; }

  void setRoot(std::shared_ptr<Node> root);
  Node* root() const { return children().empty() ? nullptr : children().front().get(); }

  // Pointer input in design coordinates, from the backend.
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  Point pointer() const { return pointer_; }

  // The object a press at `p` would reach (nullptr: only the stage).
  Node* hitTarget(Point p) const;
  // The object a press at `p` would reach if `gate`'s own two switches were on: what lies under the
  // point once a closed gate opens. Reads the tree only.
  Node* hitTargetPast(Point p, const Node* gate) const;

  // Where a tap on `n` lands: the centre of what of it lies on the stage. Hidden means not shown (it
  // or an ancestor invisible, or fully transparent); OffStage, nothing of it on the stage.
  enum class TapAt { Ok, Hidden, OffStage };
  TapAt tapPoint(const Node& n, Point& at) const;
  // The hand pointer applies at the pointer's position.
  bool handCursor() const;

  // A press that reaches an armed control (a node with a press sound and a press or tap handler, or
  // one of its ancestors) plays the control's sound through this; set by the engine.
  std::function<void(const std::string&)> pressSound;

  // Drag with the object's origin locked to the pointer.
  void startDrag(Node* node);
  void stopDrag();
  Node* dragged() const { return drag_.get(); }

  // The system pointer.
  void showPointer() { pointerShown_ = true; }
  void hidePointer() { pointerShown_ = false; }
  bool pointerShown() const { return pointerShown_; }

  // Called when a subtree leaves the stage.
  void nodeDetached(Node* n);

 private:
  void dispatch(EventType t, Node* target, Point p);
  void followDrag();
  double width_, height_;
  Point pointer_;
  bool pointerShown_ = true;
  bool down_ = false;
  std::weak_ptr<Node> pressTarget_;
  bool pressOnStage_ = false;
  std::shared_ptr<Node> drag_;
};

}  // namespace pf
