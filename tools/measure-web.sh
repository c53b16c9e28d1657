#!/usr/bin/env bash
# Measures the web build: the gzipped size of what a player downloads (wasm + js + html, with the
# page script; the fonts and icons are listed apart), and the load-to-first-frame time in headless
# chromium. Builds build-web first if it is missing.  Usage: tools/measure-web.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build-web/roomescape.wasm ] || bash tools/web.sh --no-serve
[ -d tests/web/node_modules/playwright-core ] || (cd tests/web && npm ci --no-audit --no-fund)
gz() { gzip -9 -c "$1" | wc -c; }
total=0
echo "gzipped sizes (gzip -9):"
for f in roomescape.wasm roomescape.js index.html page.js; do
  n=$(gz "build-web/$f"); total=$((total + n))
  printf '  %-22s %8d bytes  (%d raw)\n' "$f" "$n" "$(wc -c < "build-web/$f")"
done
printf '  %-22s %8d bytes = %d.%d KB (budget 300 KB)\n' "payload" "$total" $((total / 1024)) $(((total % 1024) * 10 / 1024))
echo "not in the payload (the page loads the core fonts first, the full faces only for other characters):"
for f in fonts/DejaVuSans-core.ttf fonts/DejaVuSans-Bold-core.ttf fonts/DejaVuSans.ttf fonts/DejaVuSans-Bold.ttf \
         manifest.webmanifest icon-192.png icon-512.png; do
  printf '  %-30s %8d bytes\n' "$f" "$(gz "build-web/$f")"
done
(cd tests/web && node measure.mjs "${1:-7}")
if [ "$total" -gt $((300 * 1024)) ]; then echo "payload over the 300 KB budget"; exit 1; fi
