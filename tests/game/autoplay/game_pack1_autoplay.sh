#!/usr/bin/env bash
# The whole first pack through the real game, played by the scripted player
# from a fresh documents folder: loading, the title, the first player named
# by typing, the opening comics, pack 1, level 1 with its tutorial, levels
# 2-20 each won, pack 2 opening, back to the title and out through its quit
# question. Then a second start reads the save file and opens the pack
# screen. Checked: every level won, the save file (stars of the 20 levels,
# money, experience, rank, pack 2 open, trophies), the log lines, the exit
# statuses, and a picture of every screen passed, kept beside the test in
# pack1_autoplay/ for a person to look at. One step in five is drawn (the
# player reads the screen from the game's state; a screen's picture is the
# first frame drawn once it has settled): drawing every step on a software
# rasteriser would take several times as long for the same checks.
#
# The game runs on a virtual display of its own at 1024 x 768, so the new
# player's full screen costs no more than the game's own window size.
set -u
exe=$1
out=${2:-$PWD}/pack1_autoplay
dir=$(cd "$(dirname "$exe")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save="$work/home/Documents/Quillbeam/Frostpeak Tiles/player.xml"
mkdir -p "$work/home" "$work/bin" "$work/game/Resources"
rm -rf "$out"
mkdir -p "$out"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
for item in "$dir"/Resources/*; do ln -s "$item" "$work/game/Resources/"; done
ln -s "$dir/play.url" "$work/game/play.url"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

game() {
  (cd "$work/game" && HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$exe" "$@")
}

fail=0
start=$SECONDS
game --fixed-step --seed 7 --autoplay pack1 --autoplay-name Robin --autoplay-draw-every 5 --autoplay-shots "$out" >"$work/play.log" 2>&1
status=$?
echo "the pack took $((SECONDS - start)) s"
[ "$status" -eq 0 ] || { echo "exit status $status"; fail=1; }
for level in $(seq 1 20); do
  grep -q "^autoplay: won pk1lv$level " "$work/play.log" || { echo "level $level was not won"; fail=1; }
done
for line in "autoplay: screen START_COMICS" "pack 2 opened" "+====================== newname== Robin"; do
  grep -q "^$line" "$work/play.log" || { echo "no line '$line'"; fail=1; }
done
grep -q "^autoplay: \(lost\|stuck\)" "$work/play.log" && { echo "the player gave up"; fail=1; }
[ "$(grep -c '^autoplay: screen TITLE_SCREEN' "$work/play.log")" -ge 2 ] || { echo "the run did not end on the title"; fail=1; }

# The second start: the save file as the game reads it, and the pack screen.
cat >"$work/packs.log" <<'LOG'
ivory-input 1
seed 7
rates 20 20
100 move 512 676
106 down left
108 up left
200 close
LOG
game --draw-every 10 --replay "$work/packs.log" --shot "190:$out/restart-packs.png" >"$work/restart.log" 2>&1
status=$?
[ "$status" -eq 0 ] || { echo "restart exit status $status"; fail=1; }
[ -s "$out/restart-packs.png" ] || { echo "no picture of the pack screen after the restart"; fail=1; }

player=$(grep -o '<player .*' "$save" | head -1)
case "$player" in *'name="Robin"'*) ;; *) echo "the save file has no player Robin"; fail=1 ;; esac
money=$(echo "$player" | sed -n 's/.* money="\([0-9]*\)".*/\1/p')
xp=$(echo "$player" | sed -n 's/.* XP="\([0-9.]*\)".*/\1/p')
[ "${money:-0}" -gt 0 ] || { echo "no money in the save file"; fail=1; }
[ "${xp%.*}" -ge 20 ] 2>/dev/null || { echo "experience ${xp:-none} is below one star a level"; fail=1; }
# The rank is the ladder's for the experience. The careful player reaches
# the second rank, which opens pack 2 (checked below), by the pack's end:
# the ladder asks two stars a level for it; the file's rank attribute says
# the same.
second=$(grep -o '<rank xp="[0-9]*" title="Novice"' "$save" | grep -o '[0-9][0-9]*')
[ "${second:-0}" -ge 40 ] || { echo "the save file's ladder asks ${second:-nothing} for the second rank, not 40"; fail=1; }
[ "${xp%.*}" -ge "${second:-1000}" ] 2>/dev/null || { echo "experience ${xp:-none}: the second rank (${second:-none}) was not reached"; fail=1; }
rank=$(echo "$player" | sed -n 's/.* rank="\([0-9]*\)".*/\1/p')
reached=$(grep -o '<rank xp="[0-9]*"' "$save" | grep -o '[0-9]*' | awk -v xp="${xp%.*}" '$1 <= xp { n++ } END { print n - 1 }')
[ "${rank:-x}" = "$reached" ] || { echo "rank attribute ${rank:-none}, the ladder gives $reached for experience $xp"; fail=1; }
for level in $(seq 1 20); do
  grep -q "lvl1$level=\"[123]\"" "$save" || { echo "level $level has no stars in the save file"; fail=1; }
done
grep -q '<packs id2=""' "$save" || { echo "pack 2 is not open in the save file"; fail=1; }
grep -q '<trophies id[0-9]' "$save" || { echo "no trophy in the save file"; fail=1; }
case "$player" in *'tutorial_show="false"'*) ;; *) echo "the tutorial is still due"; fail=1 ;; esac

# Nothing missing, nothing failed, in either run.
for log in "$work/play.log" "$work/restart.log"; do
  if grep -i -E "No resource|error" "$log" | grep -v -q -- "--- No error"; then
    echo "error lines in $(basename "$log"):"
    grep -i -E "No resource|error" "$log" | grep -v -- "--- No error" | head -20
    fail=1
  fi
done
[ "$(ls "$out"/*.png 2>/dev/null | wc -l)" -ge 60 ] || { echo "fewer pictures than screens passed"; fail=1; }

if [ "$fail" -ne 0 ]; then
  grep "^autoplay:" "$work/play.log" | tail -40
  cat "$save"
fi
exit $fail
