#!/usr/bin/env bash
# The layers as docs/ARCHITECTURE.md draws them, checked on every #include "folder/...":
# - the engine and the game never touch the operating system directly (no SDL, Cairo, emscripten,
#   file, socket, clock, thread or process headers outside backends/ and app/);
# - a folder includes only the folders below it. Arrows point down: platform at the bottom, then
#   style (the palette and text formats), shell, props, puzzles, world, inventory, services, the saved
#   game (saves), the art that draws them, the composition root (assembly) and the analysis above the
#   game; backends/ and app/ on top may include anything.
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='#include *[<"](SDL|cairo|emscripten|fstream|filesystem|chrono|thread|ctime|time\.h|unistd\.h|sys/|netinet|ifaddrs|dirent|fcntl|windows\.h|pthread|cstdio|stdio\.h)'
bad=$(grep -rnE "$pattern" platform style shell world inventory props puzzles services saves art assembly 2>/dev/null || true)
if [ -n "$bad" ]; then
  echo "forbidden includes in engine or game code:"; echo "$bad"; exit 1
fi

declare -A below=(
  [platform]=""
  [style]="platform"
  [shell]="platform style"
  [props]="platform style shell"
  [puzzles]="platform style shell props"
  [world]="platform style shell props puzzles"
  [inventory]="platform style shell props puzzles world"
  [services]="platform style shell"
  [saves]="platform style shell props puzzles world inventory services"
  [art]="platform style shell props puzzles world inventory services"
  [assembly]="platform style shell props puzzles world inventory services art"
  [analysis]="platform style shell props puzzles world inventory services"
)
wrong=""
for folder in "${!below[@]}"; do
  [ -d "$folder" ] || continue
  allowed=" $folder ${below[$folder]} "
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    target=$(sed -E 's|.*#include *"([a-z_]+)/.*|\1|' <<<"$hit")
    [ -d "$target" ] || continue  # not one of the repository's folders
    case "$allowed" in *" $target "*) ;; *) wrong+="$hit  ($folder may not include $target)"$'\n' ;; esac
  done < <(grep -rnE '#include *"[a-z_]+/' "$folder" --include=*.cpp --include=*.h || true)
done
if [ -n "$wrong" ]; then
  echo "includes against the layers (docs/ARCHITECTURE.md):"; printf '%s' "$wrong"; exit 1
fi
echo "layers ok"
