#!/usr/bin/env bash
# Measures the web build as headless chromium loads it from serve.mjs: every file fetched before the
# first frame (as sent, and what gzip -9 and brotli make of it), the files fetched after it, and the
# load-to-first-frame time. Builds build-web first if it is missing. Fails when the gzipped total
# before the first frame is over the budget.  Usage: tools/measure-web.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
budget_kb=233
[ -f build-web/roomescape.wasm ] || bash tools/web.sh --no-serve
[ -d tests/web/node_modules/playwright-core ] || (cd tests/web && npm ci --no-audit --no-fund)
(cd tests/web && node measure.mjs "${1:-7}" "$budget_kb")
