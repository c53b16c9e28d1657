// Plays a runner script through the real desktop window: pointer, key and window commands become
// SDL events in the window's own queue, so they take the same road as a player's input.
#pragma once

#include <SDL.h>

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "backends/desktop/desktop_input.h"
#include "backends/headless/script_runner.h"

namespace desktop {

class ScriptPlayer {
 public:
  using Shot = std::function<bool(const std::string& file, std::string* error)>;
  ScriptPlayer(std::vector<runner::Command> script, pf::Engine& engine, const DesktopInput& input, Uint32 windowId,
               Shot shot, std::ostream& out, std::ostream& err);

  // Runs the next commands. Stops after a command that queued events (they must be handled before
  // the next command looks at the screen) or when the script needs the clock to move on.
  void step();
  // The clock time the script wants reached next (a wait's end or the next frame), or -1 when it
  // wants no time to pass now.
  int64_t wantedTime() const;
  bool finished() const { return done_; }
  int exitCode() const { return code_; }

 private:
  bool run(const runner::Command& c, bool& yield);
  void push(Uint32 type, pf::Point design, Uint8 button = SDL_BUTTON_LEFT);
  void pushWindow(Uint8 event);
  void fail(const runner::Command& c, const std::string& why);

  std::vector<runner::Command> script_;
  size_t next_ = 0;
  pf::Engine& engine_;
  const DesktopInput& input_;
  Uint32 windowId_;
  Shot shot_;
  std::ostream& out_;
  std::ostream& err_;
  runner::Runner runner_;  // for its path lookup and value matching
  pf::StateDump state_;    // what expect, until and dump read
  enum class Wait { None, Until, Time, DragRelease } waiting_ = Wait::None;
  int64_t deadline_ = 0;
  pf::Point dragFrom_;
  bool done_ = false;
  int code_ = 0;
};

}  // namespace desktop
