// Clips: nodes with numbered frames, named labels, frame scripts and children that live on frame ranges.
//
// Rules (one for every clip):
// - A frame script runs when its frame is entered, by playing or by a jump (gotoAndStop/gotoAndPlay).
//   Sending a clip to the frame it already shows runs nothing and changes no children.
// - A jump made inside a frame script enters the target frame at once: the target's children are
//   brought in line and its script runs, nested, before the jumping script continues. So a frame-1
//   script that says `stop(); if (done) gotoAndStop("a3");` has run the "a3" script when the jump returns.
// - Entering a frame first discards the timeline children whose frame range no longer holds it, then
//   creates those whose range starts to hold it (fresh, on their own frame 1, their frame-1 script run),
//   and then runs the clip's own script for the frame. Children that stay in range are kept as they are.
// - A playing clip advances one frame per engine frame tick; past its last frame it wraps to frame 1.
// - A frame's sound (ClipKind::sounds) plays when the frame is entered while the clip plays, before
//   its script; entered by gotoAndStop it is silent.
// - A label that the clip does not have is a loud error (std::invalid_argument), never a silent no-op.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/plain_fn.h"
#include "platform/text.h"

namespace pf {

class Clip;

// One child placed on the parent's timeline.
struct Placement {
  std::string name;     // instance name
  std::string kind;     // a registered clip kind; "" makes a plain Shape with `box` as its extent
  int from = 1;         // first frame of the range
  int to = 0;           // last frame of the range; 0 = the parent's last frame
  double x = 0, y = 0;  // position in the parent
  Rect box;             // extent of a plain Shape (local coordinates); for clips, overrides the kind's extent if set
  double scale = 1;
  bool visible = true;
  bool mouseEnabled = true;
  bool mouseChildren = true;
  Shape::DrawFn draw;              // drawing of a plain Shape
  std::string painter;             // or a painter registered by name (see Painters)
  TextFormat format;               // a "Text" child's format
  std::string text;                // and its text at creation
  PlainFn<void(Node&)> configure;  // anything else, run once at creation
  std::string pressSound;          // a control's sound on press (Node::pressSound)
};

// A plain Shape at a box of the parent: its origin at the box's top-left, its extent the box's size,
// drawn by the painter registered as `painter` (none: an invisible hit area).
inline Placement shapeAt(std::string name, Rect box, std::string painter = {}) {
  Placement p;
  p.name = std::move(name);
  p.x = box.x;
  p.y = box.y;
  p.box = {0, 0, box.w, box.h};
  p.painter = std::move(painter);
  return p;
}

// A kind of clip, registered by name: its frames, labels, timeline children, scripts and look.
struct ClipKind {
  std::string name;
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<Placement> children;
  Rect extent;  // own box in local coordinates
  // Frame scripts: plain functions (a script reaches what it needs through its clip), so a kind
  // carries no wrapper per script.
  std::map<int, void (*)(Clip&)> scripts;
  // The effect heard when a frame is entered while the clip plays (by playing on, or by
  // gotoAndPlay): the moment a movement really happens. A jump that stops there (a restore, a
  // movement brought to its end early) is silent.
  std::map<int, std::string> sounds;
  // The kind's own drawing; without it the clip is drawn by the painter named like its kind, or
  // else by the painter named `look` (several kinds that share one picture).
  PlainFn<void(const Clip&, DrawList&)> draw;
  std::string look;
  // Builds the object (a subclass of Clip for kinds with state or handlers); nullptr = plain Clip.
  PlainFn<std::shared_ptr<Clip>()> make;
  bool mouseEnabled = true;
  bool mouseChildren = true;
};

// Drawing functions registered by name by the art. A clip whose kind has no `draw` of its own is drawn
// by the painter named like its kind (or its `look`); a plain Shape by the painter its placement names. Looked up at
// draw time, so the art and the game logic can be registered in any order.
class Painters {
 public:
  using Fn = PlainFn<void(const Node&, DrawList&)>;
  static Painters& instance();
  void add(const std::string& name, Fn fn) { fns_[name] = fn; }
  const Fn* get(const std::string& name) const {
    auto it = fns_.find(name);
    return it == fns_.end() ? nullptr : &it->second;
  }
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Fn> fns_;
};

// Kinds registered by name; the game registers its kinds once at start-up.
class KindRegistry {
 public:
  static KindRegistry& instance();
  // Replaces a kind of the same name. The replaced definition stays alive for the clips made from it
  // (they keep a pointer to their kind), so registering the kinds again never leaves a clip dangling.
  void add(ClipKind kind);
  const ClipKind* get(const std::string& name) const;
  bool has(const std::string& name) const { return get(name) != nullptr; }
  std::vector<std::string> names() const;

 private:
  std::map<std::string, std::unique_ptr<ClipKind>> kinds_;
  std::vector<std::unique_ptr<ClipKind>> retired_;
};

// What the registered kinds refer to that is not there: a child of a kind that is not registered, a
// painter name that no painter answers to. One line each, naming the kind, the child and what is
// missing; empty when everything the kinds use exists.
std::vector<std::string> missingReferences();

// Creates a clip of a registered kind, named, on its frame 1 with its frame-1 script run.
// An unknown kind is a loud error (std::invalid_argument).
std::shared_ptr<Clip> makeClip(const std::string& kind, const std::string& name = "");

class Clip : public Node {
 public:
  Clip() = default;
  ~Clip() override = default;
  Clip* asClip() override { return this; }

  const ClipKind& kind() const { return *kind_; }
  const std::string& kindName() const { return kind_->name; }
  int currentFrame() const { return frame_; }
  int totalFrames() const { return kind_->frames; }
  // The label of the latest labelled frame at or before the current frame ("" if none).
  std::string currentLabel() const;
  // The label on exactly the current frame ("" if none).
  std::string frameLabel() const;
  int frameOf(const std::string& label) const;  // throws std::invalid_argument if missing
  bool hasLabel(const std::string& label) const { return kind_->labels.count(label) != 0; }
  bool isPlaying() const { return playing_; }

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label) { gotoAndStop(frameOf(label)); }
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label) { gotoAndPlay(frameOf(label)); }
  // One engine frame tick for a playing clip.
  void advance();

  // Frame scripts of subclasses: called on entering a frame, after the kind's own script for it.
  virtual void onFrame(int /*frame*/) {}
  // Called once after construction and the placement of frame-1 children, before the frame-1 script.
  virtual void onCreate() {}
  // The clip's place is about to go away (its scene is left, its page closed): a clip in the middle
  // of a movement whose end has effects brings it to that end now. Plain clips have none.
  virtual void finishMovement() {}

  void draw(DrawList& dl) const override;

  // Set up by makeClip; runs frame 1.
  void initialise(const ClipKind* kind);

 private:
  void enterFrame(int frame);
  void syncChildren(int frame);
  std::shared_ptr<Node> makePlaced(const Placement& p);
  int rangeEnd(const Placement& p) const { return p.to == 0 ? kind_->frames : p.to; }

  const ClipKind* kind_ = nullptr;
  int frame_ = 0;
  bool playing_ = false;
  // Which placements are alive now (index into kind().children) and their nodes.
  std::vector<std::weak_ptr<Node>> placed_;
};

// Calls finishMovement on every clip of a subtree, parents before their children.
void finishMovements(Node& root);

// A clip script helper: the root controller or any ancestor of a given type.
template <class T>
T* ancestorOf(Node* n) {
  for (Node* p = n ? n->parent() : nullptr; p; p = p->parent())
    if (auto* t = dynamic_cast<T*>(p)) return t;
  return nullptr;
}

}  // namespace pf
