#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and play, if any are missing.
# Usage: tools/deps.sh [build|desktop|web|all]   (default: all; all also brings clang, the test
# command's second compiler)
set -euo pipefail
what=${1:-all}
pkgs=(cmake ninja-build g++ pkg-config clang-format libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
      libcairo2-dev libfreetype-dev fonts-dejavu-core)
case "$what" in
  build) ;;
  desktop|all) pkgs+=(libsdl2-dev xvfb xauth x11-utils) ;;&
  web|all) pkgs+=(emscripten nodejs npm chromium fonttools) ;;&
  all) pkgs+=(clang) ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  # Node.js and npm count as present when their commands are (some machines carry a Node.js build
  # that bundles npm and conflicts with Debian's npm package).
  case "$p" in nodejs) command -v node >/dev/null 2>&1 && continue ;; npm) command -v npm >/dev/null 2>&1 && continue ;; esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
