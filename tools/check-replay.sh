#!/usr/bin/env bash
# Replay determinism: plays the same scenario scripts on several builds of the headless runner and
# checks that each script ends in the same state dump, byte for byte, on every build.
# Usage: tools/check-replay.sh [BUILD_DIR...]   (default: build build-asan build-clang)
# Each BUILD_DIR holds a roomescape-headless. A script runs with its own "# options:" line, in a
# fresh folder of its own (its shots land there), and ends with `dump`.
set -euo pipefail
cd "$(dirname "$0")/.."
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(build build-asan build-clang)
# The whole game; the hint offer with the simulated services while the network comes and goes; a
# phone sent to the background and brought back.
scripts=(tests/scenarios/full_game.txt tests/scenarios/services_offline_hint.txt
         tests/scenarios/shell_background_arm.txt)

for b in "${builds[@]}"; do
  [ -x "$b/roomescape-headless" ] || { echo "check-replay: $b/roomescape-headless is missing"; exit 2; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/roomescape-replay-XXXXXX")
trap 'rm -rf "$work"' EXIT

failed=0
for s in "${scripts[@]}"; do
  name=$(basename "$s" .txt) src=$(realpath "$s") same=1
  opts=$(sed -n 's/^# options: //p' "$s" | head -n 1)
  first=""
  for b in "${builds[@]}"; do
    bin=$(realpath "$b/roomescape-headless")
    run="$work/$name/$(basename "$b")"
    mkdir -p "$run"
    rc=0
    # shellcheck disable=SC2086  # the options line is split into words, as the scenario tests do
    (cd "$run" && { cat "$src"; echo dump; } | timeout 600 "$bin" --data-dir "$run/data" $opts - \
      > "$run/out" 2> "$run/err") || rc=$?
    if [ "$rc" != 0 ]; then
      echo "check-replay: $name on $b exited $rc"; cat "$run/err"; same=0; continue
    fi
    tail -n 1 "$run/out" > "$run/dump"
    if [ -z "$first" ]; then
      first=$run
    elif ! cmp -s "$first/dump" "$run/dump"; then
      echo "check-replay: $name ends differently on $b than on $(basename "$first"):"
      diff <(tr ',' '\n' < "$first/dump") <(tr ',' '\n' < "$run/dump") | head -n 40 || true
      same=0
    fi
  done
  if [ "$same" = 1 ]; then echo "replay $name: the same final dump on ${builds[*]}"; else failed=1; fi
done
exit $failed
