#!/usr/bin/env bash
# Builds the web version into build-web and serves it (default http://127.0.0.1:8080/).
# Usage: tools/web.sh [--host ADDR] [--port N] [--no-serve]
#   --host 0.0.0.0 (or the machine's address) lets a phone on the same network play it.
set -euo pipefail
cd "$(dirname "$0")/.."
host=127.0.0.1 port=8080 serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --host) host=${2:?--host needs an address}; shift 2 ;;
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --no-serve) serve=0; shift ;;
    -h|--help) sed -n '2,4p' "$0"; exit 0 ;;
    *) echo "web.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
command -v emcmake >/dev/null && command -v node >/dev/null || bash tools/deps.sh web
# Debian's emscripten finds its JS tools (acorn) only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# The first build may compile system libraries into emscripten's cache: use a writable copy when
# the installed one is read-only.
cache=$(em-config CACHE 2>/dev/null || true)
if [ -n "$cache" ] && [ -d "$cache" ] && [ ! -w "$cache" ]; then
  mkdir -p build-web
  [ -d build-web/em-cache ] || cp -r "$cache" build-web/em-cache
  export EM_CACHE=$PWD/build-web/em-cache
fi
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build build-web -j "$(nproc)"
[ "$serve" = 1 ] || exit 0
exec node backends/web/serve.mjs build-web --host "$host" --port "$port"
