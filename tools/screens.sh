#!/usr/bin/env bash
# Takes every picture of docs/screens again and reduces each to 256 colours, or checks that the
# committed ones are what the game draws now.
#
#   bash tools/screens.sh [--no-build] [BUILD_DIR]          take them again into docs/screens
#   bash tools/screens.sh --check [--no-build] [BUILD_DIR]  render into BUILD_DIR/screens-fresh and
#                                                          compare with docs/screens (the CTest test
#                                                          screens.current runs this)
#
# BUILD_DIR (default build/) is configured if it has never been; the runner, the two sheet tools and
# screens-check are built in it first unless --no-build. Taking the pictures needs ImageMagick's
# convert (apt-get install imagemagick; CONVERT=/path/to/convert to use another); the check needs
# only the build.
#
# What makes each picture (input events on the virtual clock, so the same game gives the same files):
#   docs/screens/shots.txt          run from the repository root: the screens and overlays (*.png)
#   docs/screens/scenes/shots.txt   run from the repository root: the 40 scenes (scenes/*.png); run
#                                   again at --scale 0.3 into spots/*.png, the small pictures of the
#                                   walkthrough page (app/pages.cmake)
#   tests/scenarios/full_game.txt   run from docs/screens/play: the full-game route (play/*.png);
#                                   its end screen is end.png too
#   items-sheet, props-sheet        items.png and props/*.png
#   screens-check tile              from the scene pictures: room.png, the nine walls in walking order
#                                   as one strip at half size; scenes.png, all 40 scenes ("main", then
#                                   "f1" to "f39") as a contact sheet at quarter size, eight to a row
# web-main.png is the browser's own picture (README: the browser test) and is left alone.
#
# The reduction: ImageMagick picks 256 colours (convert F +dither -colors 256), and screens-check
# puts every pixel on the nearest of them, so each pixel's error is never more than the distance to
# its nearest palette colour; that is what the check allows (tests/desktop/screen_compare.h).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

check=0 build_first=1 build=""
for a in "$@"; do
  case "$a" in
    --check) check=1 ;;
    --no-build) build_first=0 ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "screens: unknown option $a" >&2; exit 2 ;;
    *) [ -z "$build" ] || { echo "screens: one build folder only" >&2; exit 2; }; build=$a ;;
  esac
done
if [ -n "$build" ]; then build=$(realpath -m "$build"); else build=$root/build; fi
docs=$root/docs/screens
ignored=(web-main.png)
tools=(roomescape-headless items-sheet props-sheet screens-check)

if [ "$check" = 0 ]; then
  convert=${CONVERT:-/usr/bin/convert}
  if ! "$convert" -version 2>/dev/null | grep -q ImageMagick; then
    echo "screens: ImageMagick's convert is not at $convert; install it with: apt-get install imagemagick" >&2
    exit 2
  fi
  # One thread per convert (several run side by side): the same picture gives the same palette.
  export MAGICK_THREAD_LIMIT=1
fi

if [ "$build_first" = 1 ]; then
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || {
      echo "screens: configuring $build failed; bash tools/deps.sh build installs what the build needs" >&2
      exit 1
    }
  fi
  cmake --build "$build" -j "${JOBS:-6}" --target "${tools[@]}"
fi
for t in "${tools[@]}"; do
  [ -x "$build/$t" ] || { echo "screens: $build/$t is missing (build it, or drop --no-build)" >&2; exit 2; }
done

# render OUT WORK: every picture in full colour into OUT, laid out as docs/screens (logs in WORK).
render() {
  local out=$1 work=$2
  mkdir -p "$out/scenes" "$out/play" "$out/props" "$work/root/docs"
  # Every folder docs/screens has, so a script's shot into a new one finds it.
  (cd "$docs" && find . -mindepth 1 -type d -printf '%P\0') | (cd "$out" && xargs -0 -r mkdir -p)
  # The scripts name their pictures docs/screens/...: run them from a root whose docs/screens is OUT.
  ln -sfn "$out" "$work/root/docs/screens"
  # The same scenes script, small, for the walkthrough page: its scenes/ is OUT/spots.
  mkdir -p "$out/spots" "$work/spots-root/docs/screens"
  ln -sfn "$out/spots" "$work/spots-root/docs/screens/scenes"
  # runner NAME FOLDER SCRIPT [OPTION...]: one script through the headless runner, from FOLDER.
  runner() {
    (cd "$2" && exec "$build/roomescape-headless" --data-dir "$work/data-$1" "${@:4}" "$3") > "$work/$1.log" 2>&1
  }
  local names=(shots scenes spots play sheets) pids=()
  runner shots "$work/root" "$root/docs/screens/shots.txt" &
  pids+=($!)
  runner scenes "$work/root" "$root/docs/screens/scenes/shots.txt" &
  pids+=($!)
  runner spots "$work/spots-root" "$root/docs/screens/scenes/shots.txt" --scale 0.3 &
  pids+=($!)
  runner play "$out/play" "$root/tests/scenarios/full_game.txt" &
  pids+=($!)
  ("$build/items-sheet" "$out/items.png" && "$build/props-sheet" "$out/props") > "$work/sheets.log" 2>&1 &
  pids+=($!)
  local i failed=0
  for i in "${!pids[@]}"; do
    if ! wait "${pids[$i]}"; then
      echo "screens: ${names[$i]} failed:" >&2
      tail -n 20 "$work/${names[$i]}.log" >&2
      failed=1
    fi
  done
  [ "$failed" = 0 ] || return 1
  cp "$out/play/05-end-score.png" "$out/end.png"
  # The room strip and the contact sheet, from the scene pictures just taken.
  local walls=() scenes=("$out/scenes/main.png") n
  for n in main f1 f2 f3 f4 f5 f6 f7 f8; do walls+=("$out/scenes/$n.png"); done
  for n in $(seq 1 39); do scenes+=("$out/scenes/f$n.png"); done
  "$build/screens-check" tile "$out/room.png" 9 2 "${walls[@]}" &&
    "$build/screens-check" tile "$out/scenes.png" 8 4 "${scenes[@]}" || {
    echo "screens: the room strip or the contact sheet failed" >&2
    return 1
  }
}

if [ "$check" = 1 ]; then
  out=$build/screens-fresh
  rm -rf "$out"
  mkdir -p "$out"
  render "$out/screens" "$out/work"
  args=()
  for k in "${ignored[@]}"; do args+=(--ignore "$k"); done
  exec "$build/screens-check" compare "$out/screens" "$docs" --what docs/screens "${args[@]}"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/roomescape-screens-XXXXXX")
trap 'rm -rf "$work"' EXIT
before=$(du -sk "$docs" | cut -f1)
render "$work/fresh" "$work/logs"

# The reduction, a few pictures at a time: ImageMagick's palette, every pixel on its nearest colour,
# then a palette PNG (lossless now: the picture has 256 colours at most) without dates in it.
# shellcheck disable=SC2016  # the script's variables are its own arguments
(cd "$work/fresh" && find . -name '*.png' -printf '%P\0') |
  xargs -0 -P "${JOBS:-6}" -n 1 bash -c '
    set -e
    work=$1 convert=$2 check=$3 rel=$4
    in=$work/fresh/$rel out=$work/reduced/$rel tmp=$work/tmp/${rel//\//_}
    mkdir -p "$(dirname "$out")" "$work/tmp"
    "$convert" "$in" +dither -colors 256 -strip "PNG8:$tmp.palette.png"
    "$check" reduce "$in" "$tmp.palette.png" "$tmp.near.png"
    "$convert" "$tmp.near.png" -strip -define png:exclude-chunks=date,time "PNG8:$out"' \
    _ "$work" "$convert" "$build/screens-check"
# What the test will see: each reduced picture against its fresh render.
"$build/screens-check" compare "$work/fresh" "$work/reduced" --what "the reduced renders"

changed=0 added=0 removed=0
while IFS= read -r -d '' rel; do
  if [ ! -f "$docs/$rel" ]; then
    added=$((added + 1))
  elif cmp -s "$work/reduced/$rel" "$docs/$rel"; then
    continue
  else
    changed=$((changed + 1))
  fi
  mkdir -p "$(dirname "$docs/$rel")"
  cp "$work/reduced/$rel" "$docs/$rel"
done < <(cd "$work/reduced" && find . -name '*.png' -printf '%P\0' | sort -z)
# A picture that nothing makes any more goes.
while IFS= read -r -d '' rel; do
  for k in "${ignored[@]}"; do [ "$rel" = "$k" ] && continue 2; done
  if [ ! -f "$work/reduced/$rel" ]; then
    echo "screens: removed $rel (nothing makes it any more)"
    rm "$docs/$rel"
    removed=$((removed + 1))
  fi
done < <(cd "$docs" && find . -name '*.png' -printf '%P\0' | sort -z)
after=$(du -sk "$docs" | cut -f1)
echo "screens: $changed changed, $added new, $removed removed; docs/screens ${before} KB -> ${after} KB"
