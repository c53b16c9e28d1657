// roomescape: the game in a desktop window.
//
//   roomescape [options]
//     --data-dir DIR        where the game keeps its one stored switch
//                           (default: $ROOMESCAPE_DATA_DIR, $XDG_DATA_HOME/roomescape, ~/.local/share/roomescape)
//     --fullscreen          start fullscreen (F11 or Alt+Enter toggles, Esc leaves)
//     --script FILE|-       play a runner script through the window, then close (exit code as the runner's)
//     --shot-on-exit FILE   write the last frame as a PNG when the window closes
#include <cstdlib>
#include <iostream>
#include <string>

#include "backends/desktop/desktop_app.h"

int main(int argc, char** argv) {
  desktop::AppOptions opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto need = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "roomescape: " << a << " needs " << what << "\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--data-dir") {
      opt.dataDir = need("a folder");
    } else if (a == "--fullscreen") {
      opt.fullscreen = true;
    } else if (a == "--script") {
      opt.script = need("a script file");
    } else if (a == "--shot-on-exit") {
      opt.shotOnExit = need("a PNG file");
    } else if (a == "-h" || a == "--help") {
      std::cout << "usage: roomescape [--data-dir DIR] [--fullscreen] [--script FILE|-] [--shot-on-exit FILE.png]\n";
      return 0;
    } else {
      std::cerr << "roomescape: unexpected argument " << a << "\n";
      return 2;
    }
  }
  return desktop::run(opt);
}
