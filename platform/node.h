// Display-tree nodes: position, scale, alpha, visibility, input switches, children by instance name,
// event listeners, bounds and hit/overlap tests. Clips (clip.h) and text fields (text.h) build on this.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/draw.h"
#include "platform/geometry.h"
#include "platform/plain_fn.h"

namespace pf {

class Clip;
class Node;
class Stage;

enum class EventType : uint8_t {
  Press,    // the pointer went down on the node (or a descendant)
  Release,  // the pointer went up over the node (or a descendant); the stage sees every release
  Tap,      // press and release over the same target
};

struct Event {
  EventType type;
  Node* target = nullptr;         // deepest node hit
  Node* currentTarget = nullptr;  // node whose listener runs now
  double stageX = 0, stageY = 0;
};

// Identity of a listener, so that registering the same handler twice changes nothing and a
// handler can be withdrawn. Member functions compare by object and member pointer.
struct ListenerKey {
  const void* object = nullptr;
  std::array<unsigned char, 32> fn{};
  size_t fnSize = 0;
  const std::type_info* type = nullptr;
  bool operator==(const ListenerKey& o) const {
    return object == o.object && fnSize == o.fnSize && type == o.type &&
           std::memcmp(fn.data(), o.fn.data(), fnSize) == 0;
  }

  template <class F>
  static ListenerKey of(const void* obj, F f) {
    static_assert(sizeof(F) <= 32, "handler pointer too large");
    ListenerKey k;
    k.object = obj;
    std::memcpy(k.fn.data(), &f, sizeof(F));
    k.fnSize = sizeof(F);
    k.type = &typeid(F);
    return k;
  }
  // A listener identified by a tag string's address-independent content is not needed: tags are
  // compared by their text.
  static ListenerKey tagged(const void* obj, const char* tag) {
    ListenerKey k;
    k.object = obj;
    size_t n = std::min<size_t>(std::strlen(tag), 32);
    std::memcpy(k.fn.data(), tag, n);
    k.fnSize = n;
    k.type = &typeid(const char*);
    return k;
  }
};

class Node : public std::enable_shared_from_this<Node> {
 public:
  Node() = default;
  explicit Node(std::string name) : name(std::move(name)) {}
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  // This node as a clip, or null: the frame loop asks every node each frame, cheaper than a cast.
  virtual Clip* asClip() { return nullptr; }

  std::string name;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // radians
  double alpha = 1;
  bool visible = true;
  bool mouseEnabled = true;   // the node itself can be the target of a press
  bool mouseChildren = true;  // descendants can be targets; when false the node reacts as one whole
  // A child that its parent's mouseChildren switch does not silence: the outside services' own
  // screens stand in the game's tree but outside its input gate.
  bool outsideGate = false;
  bool buttonMode = false;  // hand pointer over the node
  // The effect a press on this control plays while it holds a press or tap handler (Stage).
  std::string pressSound;
  Rect extent;  // own box in local coordinates (drawn area, hit area); may be empty
  // A window the node is seen through, in the parent's coordinates (empty: none). The node and its
  // subtree are drawn, hit and measured only inside it, however the node itself moves (a list that
  // scrolls behind a fixed window).
  Rect mask;

  // Tree.
  Node* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
  Node* addChild(std::shared_ptr<Node> child);
  Node* addChildAt(std::shared_ptr<Node> child, size_t index);
  void removeChild(Node* child);
  void removeAllChildren();
  Node* child(const std::string& instanceName) const;
  // Dot-separated instance names below this node ("panel.door.d1"); nullptr when any step is missing.
  Node* find(const std::string& path) const;
  template <class T>
  T* childAs(const std::string& instanceName) const {
    return dynamic_cast<T*>(child(instanceName));
  }
  template <class T>
  T* findAs(const std::string& path) const {
    return dynamic_cast<T*>(find(path));
  }
  std::shared_ptr<Node> self() { return shared_from_this(); }
  // Dot path from the stage's root ("pannals.content.md20").
  std::string path() const;
  Stage* stage() const;
  bool onStage() const { return stage() != nullptr; }
  // Visible here and in every ancestor.
  bool visibleOnScreen() const;

  // Geometry.
  Matrix localMatrix() const;
  Matrix localToStage() const;
  Point localToGlobal(Point p) const { return localToStage().apply(p); }
  Point globalToLocal(Point p) const { return localToStage().inverted().apply(p); }
  // Own extent and all visible children, in this node's coordinates.
  Rect localBounds() const;
  // localBounds in the parent's coordinates, cut by the node's mask.
  Rect boundsInParent() const;
  // localBounds in stage coordinates, cut by the masks of the node and its ancestors.
  Rect stageBounds() const;
  // Bounding-box test of a stage point against stageBounds.
  bool hitTestPoint(Point stagePoint) const { return stageBounds().contains(stagePoint); }
  // Bounding-box overlap of two objects in stage coordinates.
  bool hitTestObject(const Node& other) const { return stageBounds().intersects(other.stageBounds()); }

  // Listeners. Registering a handler the node already holds changes nothing.
  template <class T>
  void on(EventType t, T* obj, void (T::*fn)(Event&)) {
    addListener(t, ListenerKey::of(obj, fn), [obj, fn](Event& e) { (obj->*fn)(e); });
  }
  template <class T>
  void on(EventType t, T* obj, void (T::*fn)()) {
    addListener(t, ListenerKey::of(obj, fn), [obj, fn](Event&) { (obj->*fn)(); });
  }
  template <class T, class F>
  void off(EventType t, T* obj, F fn) {
    removeListener(t, ListenerKey::of(obj, fn));
  }
  template <class T, class F>
  bool has(EventType t, T* obj, F fn) const {
    return hasListener(t, ListenerKey::of(obj, fn));
  }
  // A listener named by a tag (for handlers that are not member functions).
  void onTagged(EventType t, const char* tag, std::function<void(Event&)> fn) {
    addListener(t, ListenerKey::tagged(this, tag), std::move(fn));
  }
  void offTagged(EventType t, const char* tag) { removeListener(t, ListenerKey::tagged(this, tag)); }
  void addListener(EventType t, const ListenerKey& key, std::function<void(Event&)> fn);
  void removeListener(EventType t, const ListenerKey& key);
  bool hasListener(EventType t, const ListenerKey& key) const;
  bool hasAnyListener(EventType t) const;
  size_t listenerCount() const { return listeners_.size(); }
  void removeAllListeners() { listeners_.clear(); }
  // Runs this node's listeners of e.type (a snapshot: changes made while they run apply next time).
  void dispatchHere(Event& e);

  // Drawing: own content in local coordinates. Children are drawn by the tree walk (render.h).
  virtual void draw(DrawList&) const {}
  // Called when the node is attached to or detached from a parent.
  virtual void onAttached() {}

 protected:
  friend class Stage;
  Node* parent_ = nullptr;
  Stage* stage_ = nullptr;  // set on the stage node only

 private:
  struct Listener {
    EventType type;
    ListenerKey key;
    std::shared_ptr<std::function<void(Event&)>> fn;
  };
  std::vector<std::shared_ptr<Node>> children_;
  std::vector<Listener> listeners_;
};

// A plain node with an own box and an optional drawing hook: hotspots, hit areas, pictures.
class Shape : public Node {
 public:
  using DrawFn = PlainFn<void(const Shape&, DrawList&)>;
  Shape() = default;
  Shape(std::string name, Rect extent, DrawFn fn = nullptr) : Node(std::move(name)), drawFn(fn) {
    this->extent = extent;
  }
  DrawFn drawFn;
  std::string painter;  // a painter registered by name, used when drawFn is empty
  void draw(DrawList& dl) const override;
};

}  // namespace pf
