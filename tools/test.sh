#!/usr/bin/env bash
# The test command: installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh all
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
bash tools/check-layers.sh
bash tools/check-format.sh
(cd build && ctest --output-on-failure -j "$(nproc)")

# The whole suite again on the sanitizer build (address and undefined-behaviour checks, leaks at
# exit), at -O1 with line tables only, which compiles in about half the time of -O2 -g; the
# benchmarks are not tests and stay out. The first error fails its test.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRE_SANITIZE=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build build-asan -j "$(nproc)"
# The desktop smoke test's window draws through SDL's software renderer here: the default one loads
# Mesa's GL driver, which leaks and is unloaded before the leak check runs, so its leaks cannot be
# told apart or suppressed. The monkey plays its whole budget here too. The changed-area check runs
# here on its three short scripts; on the whole game (five minutes under the sanitizers) only in the
# plain build above.
supp=$PWD/tools/lsan.supp
(cd build-asan &&
  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$supp" \
  SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 \
  ctest --output-on-failure -j "$(nproc)" -E '^damage\.full_game$')

# The headless runner built by clang, without debug information: only for the replay check.
cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build build-clang -j "$(nproc)" --target roomescape-headless
# The same scripts end in the same state, byte for byte, on all three builds.
bash tools/check-replay.sh build build-asan build-clang

# The web build and its browser test (headless Debian chromium on 127.0.0.1).
bash tools/web.sh --no-serve
(cd tests/web && npm ci --no-audit --no-fund && npm test)
