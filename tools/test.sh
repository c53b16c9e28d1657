#!/usr/bin/env bash
# The test command: installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh all
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
bash tools/check-layers.sh
(cd build && ctest --output-on-failure -j "$(nproc)")
# The web build and its browser test (headless Debian chromium on 127.0.0.1).
bash tools/web.sh --no-serve
(cd tests/web && npm ci --no-audit --no-fund && npm test)
