// The engine: the stage, the virtual clock with its timers, frame ticks and tweens, and the
// services. Backends feed it time and input; the game reaches it through Engine::current().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/clip.h"
#include "platform/damage.h"
#include "platform/draw.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/tween.h"

namespace pf {

// The design canvas: 960 x 540, the 16:9 shape of most phone and tablet screens held sideways,
// stretched to the whole screen in both directions.
constexpr double kDesignWidth = 960;
constexpr double kDesignHeight = 540;

// Clip frames advance 30 times a second: smooth on 60 Hz screens (one game frame every second
// display frame) and slow enough that short clip animations stay readable. Frame k is due at
// floor(k * 1000 / 30) ms on the virtual clock.
constexpr int kFrameRate = 30;

// The order of one frame (Engine::phase() says which one runs now). Input events arrive between
// frames, at the current time; then, while the clock advances to the next frame time, due timers fire
// in time order; at the frame time every playing clip advances one frame (its frame scripts run),
// then every tween moves; the backend then draws the tree.
enum class FramePhase {
  Input,   // pointer and lifecycle events, as they happen, at the current time
  Timers,  // one-shot delays and intervals due before or at the frame time
  Clips,   // playing clips advance one frame; frame scripts run
  Tweens,  // tweens move to the frame time; completions run
  Render,  // the backend walks the tree into a draw list and replays it
};

class Engine {
 public:
  explicit Engine(Services services, double width = kDesignWidth, double height = kDesignHeight);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process (the one most recently constructed and not yet destroyed).
  static Engine& current();
  static bool exists();

  Stage& stage() { return *stage_; }
  Scheduler& timers() { return timers_; }
  Tweener& tweens() { return tweens_; }
  Services& services() { return services_; }
  Log& log() { return *services_.log; }

  int64_t now() const { return timers_.now(); }
  // Where in the order of a frame the engine is now: Input between frames (where pointer and
  // lifecycle events arrive), else the phase whose work is running.
  FramePhase phase() const { return phase_; }
  int64_t frameCount() const { return frame_; }
  static int64_t frameTime(int64_t k) { return k * 1000 / kFrameRate; }

  void setRoot(std::shared_ptr<Node> root) { stage_->setRoot(std::move(root)); }
  Node* root() { return stage_->root(); }

  // Advances the virtual clock to `t` ms, running timers, frames and tweens in order.
  void advanceTo(int64_t t);
  void advanceBy(int64_t ms) { advanceTo(now() + ms); }
  // Advances to the next frame time and runs that frame.
  void stepFrame();

  // The whole tree as one draw list, in design coordinates; the second form fills `out` afresh and
  // keeps its buffers for the next frame. With the list of an earlier frame (the one on screen),
  // the start both share is not measured again (measureSpans) and the list says how long it is
  // (DrawList::sameStart, with `previous`'s stamp as its basis).
  DrawList render(const DrawList* previous = nullptr) const;
  void render(DrawList& out, const DrawList* previous = nullptr) const;

  // A frame run now would change nothing: no tween runs and no clip on the stage plays through more
  // than one frame. Only a timer (nextDue) or an input can then change the tree, so a host may stop
  // ticking until the earlier of the two.
  bool still() const;

  // Sound by name through the services' Sound, unless the game holds it (soundHeld answers true):
  // while all sound is stopped for a background spell or a covering screen, effects of work that
  // runs out underneath are not heard, and no loop starts.
  void playSound(const std::string& effect);
  void startLoop(const std::string& loop);
  void stopLoop();
  std::function<bool()> soundHeld;
  // Called after each frame has run, where a window would paint (the headless damage check does).
  std::function<void()> frameDone;
  // The renderer's measure of a text's ink, for the boxes of the list's spans (platform/damage.h);
  // without one they hold an estimate from the text's size.
  TextInkFn textInk = nullptr;

 private:
  void runFrame();
  Services services_;
  std::shared_ptr<Stage> stage_;
  Scheduler timers_;
  Tweener tweens_;
  int64_t frame_ = 0;
  mutable FramePhase phase_ = FramePhase::Input;
  Engine* previous_ = nullptr;
};

// What moves or waits, in words ("" when nothing does): tweens running, one-shot delays pending (the
// repeating intervals never end by themselves and do not count), clips playing that can do something
// as they play (frame scripts of their kind, or a class of their own); a plain clip that only loops
// its pictures does not count.
std::string motion(Engine& e);
// Whether anything moves or waits: motion(e) is not empty (without building its words).
bool inMotion(Engine& e);

// Walks a subtree into a draw list: transforms, alpha and each visible node's own drawing.
void renderTree(const Node& node, DrawList& out);

// Shorthands for game code.
inline Engine& eng() {
  return Engine::current();
}

}  // namespace pf
