// The engine's clock loop and the tree walk that produces the draw list.
#include "platform/engine.h"

#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "platform/damage.h"

namespace pf {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine(Services services, double width, double height)
    : services_(services), stage_(std::make_shared<Stage>(width, height)), previous_(g_current) {
  g_current = this;
  tweens_.setClock(&timers_);
  stage_->pressSound = [this](const std::string& effect) { playSound(effect); };
}

void Engine::playSound(const std::string& effect) {
  if (effect.empty() || !services_.sound || (soundHeld && soundHeld())) return;
  services_.sound->play(effect);
}

void Engine::startLoop(const std::string& loop) {
  if (loop.empty() || !services_.sound || (soundHeld && soundHeld())) return;
  services_.sound->startLoop(loop);
}

void Engine::stopLoop() {
  if (services_.sound) services_.sound->stopLoop();
}

Engine::~Engine() {
  // Take the tree down while the engine is still current: destructors may reach it.
  stage_->removeAllChildren();
  if (g_current == this) g_current = previous_;
}

Engine& Engine::current() {
  if (!g_current) throw std::logic_error("no engine");
  return *g_current;
}

bool Engine::exists() {
  return g_current != nullptr;
}

namespace {
// Sets the phase for a stretch of the loop and puts the previous one back, also when a handler throws.
struct PhaseScope {
  FramePhase& phase;
  FramePhase saved;
  PhaseScope(FramePhase& p, FramePhase now) : phase(p), saved(p) { phase = now; }
  ~PhaseScope() { phase = saved; }
};
}  // namespace

void Engine::advanceTo(int64_t t) {
  while (true) {
    int64_t nextFrame = frameTime(frame_ + 1);
    int64_t limit = std::min(nextFrame, t);
    {
      PhaseScope scope(phase_, FramePhase::Timers);  // due timers before or at the frame time
      if (timers_.fireNext(limit)) continue;
    }
    if (nextFrame <= t) {
      timers_.setNow(nextFrame);
      ++frame_;
      runFrame();
      if (frameDone) frameDone();
      continue;
    }
    timers_.setNow(std::max(timers_.now(), t));
    break;
  }
}

void Engine::stepFrame() {
  advanceTo(frameTime(frame_ + 1));
}

static void collectPlaying(Node* n, std::vector<std::weak_ptr<Node>>& out) {
  if (auto* c = n->asClip())
    if (c->isPlaying()) out.push_back(c->self());
  for (auto& ch : n->children()) collectPlaying(ch.get(), out);
}

void Engine::runFrame() {
  // Clips phase: the clips that were playing when the frame began advance once each, parents first.
  PhaseScope clips(phase_, FramePhase::Clips);
  std::vector<std::weak_ptr<Node>> playing;
  collectPlaying(stage_.get(), playing);
  for (auto& w : playing) {
    auto n = w.lock();
    if (!n || !n->onStage()) continue;
    static_cast<Clip*>(n.get())->advance();
  }
  PhaseScope tweens(phase_, FramePhase::Tweens);
  tweens_.setNow(now());
  tweens_.update(now());
}

namespace {
bool actsAsItPlays(const Clip& c) {
  return typeid(c) != typeid(Clip) || !c.kind().scripts.empty();
}

const Clip* asClip(const Node& n) {
  return const_cast<Node&>(n).asClip();
}

void playingClips(const Node& n, std::string& out) {
  if (auto* c = asClip(n); c && c->isPlaying() && actsAsItPlays(*c)) {
    if (!out.empty()) out += ", ";
    out += c->path() + " plays (frame " + std::to_string(c->currentFrame()) + ")";
  }
  for (auto& ch : n.children()) playingClips(*ch, out);
}

bool anyPlaying(const Node& n) {
  if (auto* c = asClip(n); c && c->isPlaying() && actsAsItPlays(*c)) return true;
  for (auto& ch : n.children())
    if (anyPlaying(*ch)) return true;
  return false;
}
}  // namespace

std::string motion(Engine& e) {
  std::string s;
  if (size_t n = e.tweens().count()) s = std::to_string(n) + (n == 1 ? " tween runs" : " tweens run");
  if (size_t n = e.timers().pendingDelays())
    s += (s.empty() ? "" : ", ") + std::to_string(n) + (n == 1 ? " delay pending" : " delays pending");
  std::string clips;
  if (e.root()) playingClips(*e.root(), clips);
  if (!clips.empty()) s += (s.empty() ? "" : ", ") + clips;
  return s;
}

bool inMotion(Engine& e) {
  return e.tweens().count() || e.timers().pendingDelays() || (e.root() && anyPlaying(*e.root()));
}

namespace {

// How far a node's drawing may stray past its box (strokes on the edge, antialiasing, shadows):
// a subtree is culled only when even its box grown by this much misses the visible area.
constexpr double kCullMargin = 24;

// The tree walk. `toStage` maps the parent's coordinates to the stage's; `visible` is what of
// the stage can still be seen here (the stage, cut by the masks of the ancestors), empty
// when not known (a subtree drawn on its own).
void walk(const Node& n, DrawList& out, const Matrix& toStage, const Rect& visible, bool culling) {
  if (!n.visible || n.alpha <= 0) return;
  Rect seen = visible;
  if (!n.mask.empty() && culling) seen = seen.intersection(toStage.apply(n.mask));
  Matrix m = toStage * n.localMatrix();
  if (culling) {
    // A subtree wholly outside what can be seen is not walked. One that measures nothing (no box
    // of its own or below) is always walked: its drawing has no known extent.
    Rect box = n.localBounds();
    if (!box.empty()) {
      Rect r = m.apply(box);
      r = {r.x - kCullMargin, r.y - kCullMargin, r.w + 2 * kCullMargin, r.h + 2 * kCullMargin};
      if (!r.intersects(seen)) return;
    }
  }
  // The span lets a painter repaint only what changed (platform/damage.h).
  int32_t span = culling ? out.openSpan() : -1;
  out.save();
  if (!n.mask.empty()) {  // the window is fixed in the parent: clip before the node's own transform
    out.beginPath();
    out.rect(n.mask.x, n.mask.y, n.mask.w, n.mask.h);
    out.clip();
  }
  if (n.x != 0 || n.y != 0 || n.scaleX != 1 || n.scaleY != 1 || n.rotation != 0) out.transform(n.localMatrix());
  if (n.alpha < 1) out.alpha(n.alpha);
  n.draw(out);
  for (auto& c : n.children()) walk(*c, out, m, seen, culling);
  out.restore();
  if (culling) out.closeSpan(span);
}

}  // namespace

void renderTree(const Node& n, DrawList& out) {
  walk(n, out, n.parent() ? n.parent()->localToStage() : Matrix{}, {}, false);
}

DrawList Engine::render(const DrawList* previous) const {
  DrawList dl;
  render(dl, previous);
  return dl;
}

void Engine::render(DrawList& out, const DrawList* previous) const {
  static uint64_t stamps = 0;
  PhaseScope scope(phase_, FramePhase::Render);
  if (previous == &out) previous = nullptr;  // cleared below: nothing to go on from
  out.clear();
  if (previous) out.reserveLike(*previous);
  for (auto& c : stage_->children()) walk(*c, out, Matrix{}, stage_->bounds(), true);
  uint32_t same = measureSpans(out, textInk, previous);
  out.setStamp(++stamps, previous ? previous->stamp() : 0, same);
}

namespace {
bool playsOn(const Node& n) {
  if (auto* c = asClip(n); c && c->isPlaying() && c->totalFrames() > 1) return true;
  for (auto& ch : n.children())
    if (playsOn(*ch)) return true;
  return false;
}
}  // namespace

bool Engine::still() const {
  return tweens_.count() == 0 && !playsOn(*stage_);
}

}  // namespace pf
