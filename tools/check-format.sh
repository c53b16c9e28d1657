#!/usr/bin/env bash
# Every C++ file of the repository is formatted as .clang-format says (Debian's clang-format).
# Fix a failure with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep -oE '^[^:]+\.(cpp|h):' | sort -u || true)
if [ -n "$bad" ]; then
  echo "not formatted as .clang-format says (run: git ls-files '*.cpp' '*.h' | xargs clang-format -i):"
  echo "$bad" | tr -d ':'
  exit 1
fi
echo "format ok"
