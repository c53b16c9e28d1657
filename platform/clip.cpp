// Clips: frames, labels, frame scripts and the timeline children that live on frame ranges.
#include "platform/clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine.h"

namespace pf {

Painters& Painters::instance() {
  static Painters p;
  return p;
}

std::vector<std::string> Painters::names() const {
  std::vector<std::string> out;
  for (auto& [n, f] : fns_) out.push_back(n);
  return out;
}

// A drawFn set on the shape wins over its painter name. A name that no painter answers to draws
// nothing and raises no error; missingReferences is the way to find such names.
void Shape::draw(DrawList& dl) const {
  if (drawFn) {
    drawFn(*this, dl);
  } else if (!painter.empty()) {
    if (auto* fn = Painters::instance().get(painter)) (*fn)(*this, dl);
  }
}

KindRegistry& KindRegistry::instance() {
  static KindRegistry reg;
  return reg;
}

void KindRegistry::add(ClipKind kind) {
  // The name is copied out first because the kind itself is moved into the slot below.
  std::string n = kind.name;
  auto& slot = kinds_[n];
  // Moving the unique_ptr leaves the old ClipKind at the same address, so the kind_ pointers of
  // existing clips stay valid.
  if (slot) retired_.push_back(std::move(slot));
  slot = std::make_unique<ClipKind>(std::move(kind));
}

const ClipKind* KindRegistry::get(const std::string& name) const {
  auto it = kinds_.find(name);
  return it == kinds_.end() ? nullptr : it->second.get();
}

std::vector<std::string> KindRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [n, k] : kinds_) out.push_back(n);
  return out;
}

// The clip returned here has no kind_ yet. The caller must pass it to initialise before using
// labels, frames or jumps, which all dereference kind_.
static std::shared_ptr<Clip> constructClip(const std::string& kindName, const ClipKind** kindOut) {
  const ClipKind* k = KindRegistry::instance().get(kindName);
  if (!k) throw std::invalid_argument("unknown clip kind '" + kindName + "'");
  *kindOut = k;
  return k->make ? k->make() : std::make_shared<Clip>();
}

std::shared_ptr<Clip> makeClip(const std::string& kind, const std::string& name) {
  const ClipKind* k = nullptr;
  auto c = constructClip(kind, &k);
  // Named before initialise, so onCreate and the frame-1 script already see the name.
  c->name = name;
  c->initialise(k);
  return c;
}

void Clip::initialise(const ClipKind* kind) {
  kind_ = kind;
  // An extent already set, by makePlaced from the placement's box for example, wins over the
  // kind's.
  if (extent.empty()) extent = kind->extent;
  // The flags are only ever cleared here, so a false set earlier by the placement survives a kind
  // that allows the mouse.
  if (!kind->mouseEnabled) mouseEnabled = false;
  if (!kind->mouseChildren) mouseChildren = false;
  // One slot per placement, with matching indices; syncChildren indexes placed_ without checking
  // its size, so this must come first.
  placed_.assign(kind->children.size(), {});
  frame_ = 1;
  playing_ = false;
  syncChildren(1);
  onCreate();
  if (frame_ != 1) return;  // onCreate jumped elsewhere; that frame's script has run
  auto it = kind_->scripts.find(1);
  if (it != kind_->scripts.end()) it->second(*this);
  // If the script jumped, the nested enterFrame has already called onFrame for the target frame.
  if (frame_ == 1) onFrame(1);
}

std::string Clip::currentLabel() const {
  std::string best;
  int bestFrame = 0;
  // With labels a=1 and b=5, frame 7 gives "b". When two labels share a frame, the strict
  // comparison keeps the first in map order, the one frameLabel returns too.
  for (auto& [label, f] : kind_->labels)
    if (f <= frame_ && f > bestFrame) {
      best = label;
      bestFrame = f;
    }
  return best;
}

std::string Clip::frameLabel() const {
  for (auto& [label, f] : kind_->labels)
    if (f == frame_) return label;
  return "";
}

int Clip::frameOf(const std::string& label) const {
  auto it = kind_->labels.find(label);
  if (it == kind_->labels.end())
    throw std::invalid_argument("clip '" + name + "' of kind '" + kind_->name + "' has no label '" + label + "'");
  return it->second;
}

void Clip::gotoAndStop(int frame) {
  // Cleared before the frame is entered, so its sound stays silent and a play() in its script
  // still takes effect. It also stops a clip that is already on the frame.
  playing_ = false;
  // Out-of-range frames are clamped: in a 10-frame clip, 0 becomes 1 and 12 becomes 10.
  frame = std::clamp(frame, 1, kind_->frames);
  if (frame != frame_) enterFrame(frame);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  frame = std::clamp(frame, 1, kind_->frames);
  if (frame != frame_) enterFrame(frame);
}

void Clip::advance() {
  if (!playing_) return;
  int next = frame_ < kind_->frames ? frame_ + 1 : 1;
  if (next == frame_) return;  // a one-frame clip has nothing to play
  enterFrame(next);
}

void Clip::enterFrame(int frame) {
  // Set before any script can run: the checks below compare frame_ with the local frame to notice
  // a nested jump.
  frame_ = frame;
  std::shared_ptr<Node> keep = shared_from_this();  // a script may detach this clip
  syncChildren(frame);
  // Scripts and configure functions of new children may jump this clip; the nested call has then
  // done the rest.
  if (frame_ != frame) return;
  if (playing_) {
    auto sound = kind_->sounds.find(frame);
    if (sound != kind_->sounds.end() && Engine::exists()) Engine::current().playSound(sound->second);
  }
  auto it = kind_->scripts.find(frame);
  if (it != kind_->scripts.end()) it->second(*this);
  if (frame_ != frame) return;  // the kind's script jumped; the target frame has run its scripts
  onFrame(frame);
}

std::shared_ptr<Node> Clip::makePlaced(const Placement& p) {
  std::shared_ptr<Node> n;
  // An empty kind makes a Shape, and "Text" is reserved for a TextField, tested before the
  // registry is asked. Clips are left uninitialised for syncChildren to start once attached.
  if (p.kind.empty()) {
    auto sh = std::make_shared<Shape>(p.name, p.box, p.draw);
    sh->painter = p.painter;
    n = sh;
  } else if (p.kind == "Text") {
    auto t = std::make_shared<TextField>(p.name, p.box, p.format);
    t->text = p.text;
    n = t;
  } else {
    const ClipKind* k = nullptr;
    auto c = constructClip(p.kind, &k);
    if (!p.box.empty()) c->extent = p.box;
    n = c;
  }
  n->name = p.name;
  n->x = p.x;
  n->y = p.y;
  n->scaleX = n->scaleY = p.scale;
  n->visible = p.visible;
  n->pressSound = p.pressSound;
  if (!p.mouseEnabled) n->mouseEnabled = false;
  if (!p.mouseChildren) n->mouseChildren = false;
  return n;
}

void Clip::syncChildren(int frame) {
  const auto& places = kind_->children;
  // Discard the children whose range no longer holds the frame.
  for (size_t i = 0; i < places.size(); ++i) {
    // A child that was freed or moved to another parent gives up its slot, so the next pass
    // creates it anew if its range still holds the frame.
    auto alive = placed_[i].lock();
    bool inRange = frame >= places[i].from && frame <= rangeEnd(places[i]);
    if (alive && (!inRange || alive->parent() != this)) {
      if (alive->parent() == this) removeChild(alive.get());
      placed_[i].reset();
    }
  }
  // Create the children whose range starts to hold it, at their depth among the timeline children.
  std::vector<std::pair<size_t, std::shared_ptr<Node>>> fresh;
  for (size_t i = 0; i < places.size(); ++i) {
    bool inRange = frame >= places[i].from && frame <= rangeEnd(places[i]);
    if (!inRange || !placed_[i].expired()) continue;
    auto n = makePlaced(places[i]);
    size_t index = 0;
    // Look back for the nearest earlier placement that is still a child and insert just after it.
    // If placements 0 and 2 are present at positions 0 and 1, a new placement 1 gets index 1,
    // between them. With none found it goes to index 0.
    for (size_t j = i; j-- > 0;) {
      auto prev = placed_[j].lock();
      if (!prev) continue;
      auto& kids = children();
      auto pos = std::find_if(kids.begin(), kids.end(), [&](auto& c) { return c.get() == prev.get(); });
      if (pos != kids.end()) {
        index = static_cast<size_t>(pos - kids.begin()) + 1;
        break;
      }
    }
    addChildAt(n, index);
    placed_[i] = n;
    fresh.emplace_back(i, n);
  }
  // Bring the new children to life: their own frame 1, then any configuration of the placement.
  for (auto& [i, n] : fresh) {
    if (auto* c = dynamic_cast<Clip*>(n.get())) {
      const ClipKind* k = KindRegistry::instance().get(places[i].kind);
      c->initialise(k);
    }
    // Run after initialise, so it has the last word over what the child's frame-1 script set.
    if (places[i].configure) places[i].configure(*n);
  }
}

void Clip::draw(DrawList& dl) const {
  if (!kind_) return;
  if (kind_->draw) {
    kind_->draw(*this, dl);
  } else if (auto* fn = Painters::instance().get(kind_->name)) {
    (*fn)(*this, dl);
  } else if (!kind_->look.empty()) {
    if (auto* look = Painters::instance().get(kind_->look)) (*look)(*this, dl);
  }
}

void finishMovements(Node& root) {
  if (auto* c = dynamic_cast<Clip*>(&root)) c->finishMovement();
  // A movement's end may change the children: walk a copy of the list.
  auto children = root.children();
  // The copied shared pointers also keep each child alive, so one removed meanwhile still gets its
  // call.
  for (auto& child : children) finishMovements(*child);
}

std::vector<std::string> missingReferences() {
  std::vector<std::string> out;
  auto& kinds = KindRegistry::instance();
  auto& painters = Painters::instance();
  for (const auto& name : kinds.names()) {
    const ClipKind* k = kinds.get(name);
    for (const auto& p : k->children) {
      std::string where = "kind \"" + name + "\", child \"" + p.name + "\": ";
      if (!p.kind.empty() && p.kind != "Text" && !kinds.has(p.kind))
        out.push_back(where + "no kind \"" + p.kind + "\"");
      if (!p.painter.empty() && !painters.get(p.painter)) out.push_back(where + "no painter \"" + p.painter + "\"");
    }
  }
  return out;
}

}  // namespace pf
