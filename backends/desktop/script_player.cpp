// The script player: runner commands as SDL events and clock targets for the desktop loop.
#include "backends/desktop/script_player.h"

#include <ostream>

#include "shell/game.h"

namespace desktop {

// The runner gets a default Host and serves here to find points by path; the commands themselves
// are carried out by run().
ScriptPlayer::ScriptPlayer(std::vector<runner::Command> script, pf::Engine& engine, const DesktopInput& input,
                           Uint32 windowId, Shot shot, std::ostream& out, std::ostream& err)
    : script_(std::move(script)),
      engine_(engine),
      input_(input),
      windowId_(windowId),
      shot_(std::move(shot)),
      out_(out),
      err_(err),
      runner_(engine, runner::Host{}),
      state_(game::stateDump(engine)) {}

// Takes design coordinates and converts them to window ones, because DesktopInput::handle converts
// them back. The cast drops the fraction (100.7 becomes 100), so a point can land slightly off.
// The zeroed event leaves `which` at 0, which is not the touch mouse id, so the handler accepts
// it.
void ScriptPlayer::push(Uint32 type, pf::Point design, Uint8 button) {
  pf::Point w = input_.toWindow(design);
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.windowID = windowId_;
    e.motion.x = static_cast<Sint32>(w.x);
    e.motion.y = static_cast<Sint32>(w.y);
  } else {
    e.button.windowID = windowId_;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(w.x);
    e.button.y = static_cast<Sint32>(w.y);
  }
  SDL_PushEvent(&e);
}

void ScriptPlayer::pushWindow(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = windowId_;
  e.window.event = event;
  SDL_PushEvent(&e);
}

void ScriptPlayer::fail(const runner::Command& c, const std::string& why) {
  err_ << "line " << c.line << ": " << c.verb << " failed: " << why << "\n";
  done_ = true;
  code_ = 1;
}

// Tells the loop how far to move the clock; -1 leaves it where it is. Waits go one frame at a
// time, so the loop can draw and an `until` is tested at each. With a deadline of 500 and the next
// frame at 516, a `wait` asks for 500 and ends on time.
int64_t ScriptPlayer::wantedTime() const {
  if (done_) return -1;
  int64_t nextFrame = pf::Engine::frameTime(engine_.frameCount() + 1);
  switch (waiting_) {
    case Wait::Time:
      return std::min(deadline_, nextFrame);
    case Wait::Until:
      return nextFrame;
    default:
      return -1;
  }
}

// Called once per pass of the loop, before events are polled and the clock moves. Runs commands
// back to back until one has to wait, needs its events handled, or fails.
void ScriptPlayer::step() {
  while (!done_) {
    if (waiting_ == Wait::None && next_ >= script_.size()) {
      done_ = true;
      return;
    }
    // During a wait next_ still points at the command that started it, so c holds its key, path
    // and time.
    const runner::Command& c = script_[next_];
    if (waiting_ == Wait::Time) {
      if (engine_.now() < deadline_) return;
      waiting_ = Wait::None;
      ++next_;
    } else if (waiting_ == Wait::Until) {
      std::string actual;
      // The value is tested before the deadline, so one that comes right exactly at the deadline
      // passes, and `until` with 0 ms is a single immediate check.
      if (runner::Runner::matches(state_.value(c.key), c.rest, &actual)) {
        waiting_ = Wait::None;
        ++next_;
      } else if (engine_.now() >= deadline_) {
        fail(c, "until " + c.key + " " + c.rest + ": still " + actual + " after " + std::to_string(c.ms) + " ms");
        return;
      } else {
        return;
      }
    } else if (waiting_ == Wait::DragRelease) {
      // The press on the slot has been handled; now the target can be looked up.
      waiting_ = Wait::None;
      ++next_;
      pf::Point to;
      std::string why;
      if (!runner_.pointFor(c.path, to, why)) {
        // The button is let go where it was pressed, so a failed drag does not leave the stage
        // holding the slot.
        push(SDL_MOUSEBUTTONUP, dragFrom_);
        fail(c, why);
        return;
      }
      push(SDL_MOUSEMOTION, to);
      push(SDL_MOUSEBUTTONUP, to);
      return;
    }
    // The wait that just ended may have belonged to the last command.
    if (next_ >= script_.size()) {
      done_ = true;
      return;
    }
    bool yield = false;
    if (!run(script_[next_], yield)) return;
    // A command that began a wait keeps its place; the branches above move past it when the wait
    // ends.
    if (waiting_ == Wait::None) ++next_;
    if (yield) return;
  }
}

// One command; false when it failed. `yield` asks the loop to handle queued events first.
bool ScriptPlayer::run(const runner::Command& c, bool& yield) {
  std::string why;
  // Where a pointer command acts: its X Y, or the centre of its PATH as the runner finds it.
  auto point = [&](pf::Point& p) {
    p = c.point;
    // With explicit coordinates the lookup is skipped and cannot fail; otherwise a failed lookup
    // leaves its reason in `why`.
    return c.atPoint || runner_.pointFor(c.path, p, why);
  };
  if (c.verb == "wait") {
    waiting_ = Wait::Time;
    deadline_ = engine_.now() + c.ms;
  } else if (c.verb == "until") {
    waiting_ = Wait::Until;
    deadline_ = engine_.now() + c.ms;
  } else if (c.verb == "tap") {
    pf::Point p;
    if (!point(p)) return fail(c, why), false;
    // The move comes first, as with a real mouse. All three events are handled in one pass with
    // the clock standing still, so a tap takes no game time.
    push(SDL_MOUSEMOTION, p);
    push(SDL_MOUSEBUTTONDOWN, p);
    push(SDL_MOUSEBUTTONUP, p);
    yield = true;
  } else if (c.verb == "press" || c.verb == "release") {
    pf::Point p;
    if (!point(p)) return fail(c, why), false;
    push(SDL_MOUSEMOTION, p);
    push(c.verb == "press" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, p);
    yield = true;
  } else if (c.verb == "move") {
    push(SDL_MOUSEMOTION, c.point);
    yield = true;
  } else if (c.verb == "drag") {
    pf::Point from;
    if (!runner_.pointFor(runner::Host{}.slotPrefix + std::to_string(c.slot), from, why)) return fail(c, why), false;
    push(SDL_MOUSEMOTION, from);
    push(SDL_MOUSEBUTTONDOWN, from);
    dragFrom_ = from;
    // step() queues the release on its next call, once the loop has delivered this press.
    waiting_ = Wait::DragRelease;
    yield = true;
  } else if (c.verb == "lifecycle") {
    // The window events a window manager sends for these.
    if (c.key == "background") pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    // The two differ in the order DesktopInput fires its events: restored gives Activate then
    // WindowActivated, focus gained the reverse. Restored also asks for a redraw.
    if (c.key == "foreground") pushWindow(SDL_WINDOWEVENT_RESTORED);
    if (c.key == "activate") pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    yield = true;
  } else if (c.verb == "key") {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = windowId_;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
    yield = true;
  } else if (c.verb == "network") {
    return fail(c, "the desktop window uses the machine's real network"), false;
  } else if (c.verb == "service") {
    return fail(c, "the desktop window's services answer as they would for a player"), false;
  } else if (c.verb == "expect") {
    // Checked once, with no waiting; earlier pointer commands have yielded, so their events are
    // already handled.
    std::string actual;
    if (!runner::Runner::matches(state_.value(c.key), c.rest, &actual))
      return fail(c, "expected " + c.key + " " + c.rest + ", got " + actual), false;
  } else if (c.verb == "dump") {
    out_ << state_.json() << "\n";
  } else if (c.verb == "shot") {
    // The window's callback paints the current tree before saving, so the picture shows what
    // earlier commands did even if the loop has not drawn it yet.
    if (!shot_(c.key, &why)) return fail(c, why), false;
  }
  return true;
}

}  // namespace desktop
