#!/usr/bin/env bash
# The game and the engine never touch the operating system directly: no SDL, Cairo, emscripten,
# file, socket, clock, thread or process headers outside backends/ and app/.
set -euo pipefail
cd "$(dirname "$0")/.."
pattern='#include *[<"](SDL|cairo|emscripten|fstream|filesystem|chrono|thread|ctime|time\.h|unistd\.h|sys/|netinet|ifaddrs|dirent|fcntl|windows\.h|pthread|cstdio|stdio\.h)'
bad=$(grep -rnE "$pattern" platform shell world inventory props puzzles services art 2>/dev/null || true)
if [ -n "$bad" ]; then
  echo "forbidden includes in engine or game code:"; echo "$bad"; exit 1
fi
echo "layers ok"
