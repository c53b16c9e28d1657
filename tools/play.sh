#!/usr/bin/env bash
# Plays the game in a desktop window: installs what is missing, builds, starts build/roomescape.
# Usage: tools/play.sh [roomescape options: --fullscreen, --data-dir DIR, ...]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh desktop
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target roomescape roomescape-headless
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
There is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window can open.
To see the game otherwise:
  - screenshots from the headless runner, e.g.
      printf 'until label "playpage" 15000\nshot menu.png\n' | build/roomescape-headless -
  - the web build, played in a browser (on a phone too): bash tools/web.sh
  - the window on a virtual display, played by a script that saves screenshots:
      xvfb-run -a build/roomescape --script tests/desktop/smoke.txt
MSG
  exit 1
fi
exec build/roomescape "$@"
