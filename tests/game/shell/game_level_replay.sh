#!/usr/bin/env bash
# The game started straight into pk2lv7 with --level, then a replay: two
# free tiles that match in the seed-7 deal are clicked (the pair leaves, flies to
# the score and pays), a third tile is selected, Escape opens the pause menu.
# From there the options panel's tile-set carousel is turned once and Enter
# keeps it: the board slides out and back in with the new faces, and one more
# pair (the two North winds) is taken, which only works once the tiles are
# back in place. The test checks the exit status, the new player "Player" and
# the new tile set in the save file, that exactly the four clicked tiles were
# taken, that the shots of the different
# moments were written and differ, and that a level name out of range is
# refused with a clear message. The shots stay beside the test
# (game_level_*.png) for a person to look at.
set -u
exe=$1
out=${2:-$PWD}
dir=$(cd "$(dirname "$exe")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/Documents" "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cat >"$work/level.log" <<'LOG'
ivory-input 1
seed 7
rates 60 60
295 move 757 400
300 down left
302 up left
310 move 467 595
320 down left
322 up left
425 move 330 400
430 down left
432 up left
450 key-down Escape
452 key-up Escape
520 move 38 147
524 down left
526 up left
600 move 722 489
604 down left
606 up left
640 key-down Return
642 key-up Return
800 move 466 517
804 down left
806 up left
820 move 563 517
824 down left
826 up left
870 close
LOG
log="$work/log"
cd "$dir" || exit 1
run() { HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" "$exe" "$@"; }
run --level pk2lv7 --draw-every 10 --replay "$work/level.log" \
  --shot "290:$out/game_level_start.png" --shot "308:$out/game_level_selected.png" \
  --shot "332:$out/game_level_flight.png" --shot "420:$out/game_level_landed.png" \
  --shot "500:$out/game_level_paused.png" --shot "580:$out/game_level_options.png" \
  --shot "780:$out/game_level_retiled.png" --shot "860:$out/game_level_after.png" >"$log" 2>&1
status=$?

fail=0
[ "$status" -eq 0 ] || { echo "exit status $status"; fail=1; }
grep -q -- '--level: pk2lv7.xml' "$log" || { echo "the level was not started"; fail=1; }
taken=$(grep -c '^delete chip' "$log")
[ "$taken" -eq 4 ] || { echo "$taken tiles taken, expected the two clicked pairs"; fail=1; }
save=$(find "$work/home/Documents" -name player.xml | head -1)
[ -n "$save" ] || { echo "no save file"; fail=1; }
if [ -n "$save" ]; then
  grep -q '<player name="Player"' "$save" || { echo "no player named Player in the save file"; fail=1; }
  grep -q 'tileset="3"' "$save" || { echo "the turned tile set was not saved"; fail=1; }
fi
shots="start selected flight landed paused options retiled after"
for shot in $shots; do
  [ -s "$out/game_level_$shot.png" ] || { echo "no shot $shot"; fail=1; }
done
prev=""
for shot in $shots; do
  if [ -n "$prev" ] && cmp -s "$out/game_level_$prev.png" "$out/game_level_$shot.png"; then
    echo "shots $prev and $shot are identical"
    fail=1
  fi
  prev=$shot
done
[ "$fail" -eq 0 ] || cat "$log"

# A level that does not exist is refused before any window opens.
bad=$(run --level pk7lv1 2>&1)
bad_status=$?
[ "$bad_status" -ne 0 ] || { echo "--level pk7lv1 was accepted"; fail=1; }
echo "$bad" | grep -q "'pk7lv1' is not a level" || { echo "no clear message for pk7lv1: $bad"; fail=1; }
exit $fail
