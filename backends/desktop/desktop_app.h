// The desktop game: an SDL2 window showing the game through the Cairo renderer, on the real clock.
#pragma once

#include <string>

namespace desktop {

struct AppOptions {
  std::string dataDir;  // empty: $ROOMESCAPE_DATA_DIR, $XDG_DATA_HOME/roomescape or ~/.local/share/roomescape
  bool fullscreen = false;
  std::string script;      // a runner script to play through the window ("-" = standard input)
  std::string shotOnExit;  // a PNG of the last frame, written when the window closes
};

// Opens the window and runs the game until it quits; returns the process exit code (with a
// script: the runner's codes, 0 passed, 1 failed, 2 malformed).
int run(const AppOptions& options);

}  // namespace desktop
