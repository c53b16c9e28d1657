#!/usr/bin/env bash
# Starts Xvfb on a free display, plays smoke.txt through build/roomescape and checks the screenshots.
#   run_smoke.sh ROOMESCAPE PNG_CHECK SCRIPT OUT_DIR
# Exits 77 (a skip) when Xvfb is not installed.
set -euo pipefail
bin=$(realpath "$1") check=$(realpath "$2") script=$(realpath "$3") out=$(realpath -m "$4")
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (tools/deps.sh desktop): smoke test skipped"
  exit 77
fi
rm -rf "$out" && mkdir -p "$out/data"
# -displayfd picks a free display and tells us its number.
exec 3> "$out/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp > "$out/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; wait $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -s "$out/display" ] && break
  kill -0 $xvfb 2>/dev/null || { echo "Xvfb failed:"; cat "$out/xvfb.log"; exit 1; }
  sleep 0.1
done
exec 3>&-
display=":$(tr -d '[:space:]' < "$out/display")"
echo "Xvfb on $display"
cd "$out"
# The sound plays through SDL's disk driver: what the device was given lands in audio.raw.
rc=0
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/audio.raw" DISPLAY=$display timeout 120 \
  "$bin" --data-dir "$out/data" --script "$script" 2> "$out/game.log" || rc=$?
cat "$out/game.log" >&2
[ "$rc" = 0 ] || exit "$rc"
grep -q "^sound: disk at" "$out/game.log" || { echo "the sound device did not open"; exit 1; }
grep -qE "^sound: [1-9][0-9]* sounds started, [1-9][0-9]* frames mixed" "$out/game.log" ||
  { echo "no sound was mixed"; exit 1; }
# The controls' taps and the room tone reached the device: not all of it is silence.
[ "$(LC_ALL=C tr -d '\000' < "$out/audio.raw" | head -c 1 | wc -c)" = 1 ] || { echo "the device got only silence"; exit 1; }
for png in smoke-menu.png smoke-main.png; do
  "$check" "$png" 960 540
done
# The one stored switch was written on the way.
grep -q adFree "$out/data/adFreeVux.json"
# A failed expectation and a malformed script are reported as such.
expect_exit() {
  local want=$1 text=$2 rc=0
  printf '%s\n' "$text" | DISPLAY=$display timeout 60 "$bin" --data-dir "$out/data" --script - >/dev/null 2>&1 || rc=$?
  [ "$rc" = "$want" ] || { echo "script '$text' exited $rc, expected $want"; exit 1; }
}
expect_exit 1 'expect label "nowhere"'
expect_exit 2 'jump play_btn'
echo "smoke test passed"
