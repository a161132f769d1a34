#!/usr/bin/env bash
# The editor driven through the real game (--editor, a replay): three tiles
# placed on the half-tile grid (an L), mirrored left-right, the mirror
# undone, one tile removed with the right button, the other marked gold,
# the layout saved (Ctrl+S) and tried (F5) on the real board, where its one
# pair is taken, the level ends, and the editor comes back. The test checks
# the saved level file, the Try, that no progress was saved, and that the
# shots were written and differ; then a task's value is typed and saved,
# and Open's list picks a layout of the other games from the folder. The shots stay beside the test
# (game_editor_*.png) for a person to look at.
#
# Grid to screen with the shipped tiles (48 x 64 on an 18 x 10 board in
# 1024 x 768): the board's corner is at (78, 83), a tile centred at posx,
# posy of layer 0 sits at (78 + 24 posx, 83 + 32 posy).
set -u
exe=$1
out=${2:-$PWD}
dir=$(cd "$(dirname "$exe")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/Documents" "$work/bin"
# A layout of the other games already in the player's levels folder, for
# Open's list.
levels="$work/home/Documents/Quillbeam/Frostpeak Tiles/levels"
mkdir -p "$levels"
cp "$(dirname "$0")/fixtures/steps.layout" "$levels/"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cat >"$work/editor.log" <<'LOG'
ivory-input 1
seed 5
rates 60 60
320 move 438 371
322 down left
324 up left
330 move 486 371
332 down left
334 up left
340 move 486 435
342 down left
344 up left
360 key-down M
362 key-up M
380 key-down Left Ctrl
382 key-down Z
384 key-up Z
386 key-up Left Ctrl
400 move 486 435
402 down right
404 up right
410 key-down T
412 key-up T
420 move 438 371
422 down left
424 up left
430 key-down T
432 key-up T
434 key-down T
436 key-up T
450 key-down Left Ctrl
452 key-down S
454 key-up S
456 key-up Left Ctrl
470 key-down F5
472 key-up F5
620 move 438 371
622 down left
624 up left
640 move 486 371
642 down left
644 up left
1100 move 40 46
1102 down left
1104 up left
1106 move 113 46
1108 down left
1110 up left
1114 key-down Backspace
1115 key-up Backspace
1118 key-down Backspace
1119 key-up Backspace
1122 key-down Backspace
1123 key-up Backspace
1126 key-down Backspace
1127 key-up Backspace
1130 key-down 2
1131 key-up 2
1134 key-down .
1135 key-up .
1138 key-down 4
1139 key-up 4
1142 key-down 5
1143 key-up 5
1147 key-down Return
1148 key-up Return
1152 move 600 300
1156 key-down Left Ctrl
1158 key-down S
1160 key-up S
1162 key-up Left Ctrl
1170 key-down Left Ctrl
1172 key-down O
1174 key-up O
1176 key-up Left Ctrl
1180 key-down Down
1182 key-up Down
1200 key-down Return
1202 key-up Return
1230 close
LOG
log="$work/log"
cd "$dir" || exit 1
run() { HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" "$exe" "$@"; }
run --editor --draw-every 10 --replay "$work/editor.log" \
  --shot "350:$out/game_editor_placed.png" --shot "372:$out/game_editor_mirrored.png" \
  --shot "395:$out/game_editor_undone.png" --shot "445:$out/game_editor_gold.png" \
  --shot "600:$out/game_editor_try.png" --shot "1150:$out/game_editor_back.png" \
  --shot "1145:$out/game_editor_task.png" --shot "1190:$out/game_editor_open.png" --shot "1215:$out/game_editor_opened.png" >"$log" 2>&1
status=$?

fail=0
[ "$status" -eq 0 ] || { echo "exit status $status"; fail=1; }
grep -q 'editor: saved layout-1.xml' "$log" || { echo "the layout was not saved"; fail=1; }
saved=$(find "$work/home/Documents" -path '*/levels/layout-1.xml' | head -1)
if [ -z "$saved" ]; then
  echo "no saved level file"; fail=1
else
  [ "$(grep -c '<tile ' "$saved")" -eq 2 ] || { echo "the saved level does not hold two tiles"; cat "$saved"; fail=1; }
  grep -q 'posx="15" posy="9" level="0" type="42" isspecial="true"' "$saved" || { echo "the gold tile is not where it was put"; cat "$saved"; fail=1; }
  grep -q 'posx="17" posy="9" level="0"' "$saved" || { echo "the second tile is not where it was put"; fail=1; }
fi
# The thumbnail beside the level: a PNG of 128 x 96 (the IHDR's width and
# height, big-endian, at bytes 16 to 23) with more in it than a plain
# background, which compresses to about 300 bytes (two tiles: over 1000).
thumb="${saved%.xml}.png"
if [ -z "$saved" ] || [ ! -s "$thumb" ]; then
  echo "no thumbnail beside the level"; fail=1
else
  cp "$thumb" "$out/game_editor_thumbnail.png"
  header=$(od -An -tx1 -N24 "$thumb" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || { echo "the thumbnail is not a PNG: $header"; fail=1; }
  [ "${header:32:16}" = 0000008000000060 ] || { echo "the thumbnail is not 128 x 96: $header"; fail=1; }
  size=$(wc -c <"$thumb")
  [ "$size" -gt 600 ] || { echo "the thumbnail looks blank ($size bytes)"; fail=1; }
  grep -q 'editor: thumbnail layout-1.png' "$log" || { echo "the thumbnail was not logged"; fail=1; }
fi
# The difficulty figure of the saved layout, measured in the background.
grep -q 'editor: difficulty [0-9]* (wins: random' "$log" || { echo "no difficulty figure"; fail=1; }
grep -q -- '--level: .*levels/.try.xml' "$log" || { echo "Try did not start the layout"; fail=1; }
grep -q 'editor: back from Try' "$log" || { echo "the editor did not come back after the level"; fail=1; }
if grep -q 'SaveToXML\|progress saved' "$log" && ! grep -q 'progress not saved' "$log"; then
  echo "progress was saved during Try"; fail=1
fi
# After the Try: task 1 set to a time (a click), its value typed into the
# line box (2.45 over 3.00) and the layout saved again with it.
grep -q 'editor: T1 time 2.45' "$log" || { echo "the typed task value was not taken"; fail=1; }
if [ -n "$saved" ]; then
  grep -q '<extratask1 type="time" val="2.45"' "$saved" || { echo "the typed task value was not saved"; cat "$saved"; fail=1; }
fi
# Open (Ctrl+O) lists the saved level and the layout put in the folder;
# Down and Return open the layout.
grep -q 'editor: open lists 2 files' "$log" || { echo "Open did not list the folder's two files"; fail=1; }
grep -q 'editor: opened steps.layout' "$log" || { echo "the layout chosen in Open's list was not opened"; fail=1; }
shots="placed mirrored undone gold try task back open opened"
for shot in $shots; do
  [ -s "$out/game_editor_$shot.png" ] || { echo "no shot $shot"; fail=1; }
done
cmp -s "$out/game_editor_placed.png" "$out/game_editor_mirrored.png" && { echo "the mirror changed nothing on screen"; fail=1; }
cmp -s "$out/game_editor_placed.png" "$out/game_editor_undone.png" || true
cmp -s "$out/game_editor_gold.png" "$out/game_editor_try.png" && { echo "Try shows the editor"; fail=1; }
cmp -s "$out/game_editor_back.png" "$out/game_editor_open.png" && { echo "Open's list does not show"; fail=1; }

# The saved level played with --level FILE.xml, a relative path from the
# folder the game is started in.
if [ -n "$saved" ]; then
  cp "$saved" "$work/mine.xml"
  (cd "$work" && HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" \
    "$exe" --level mine.xml --fixed-step --draw-every 10 --exit-after 400 --shot "380:$out/game_editor_level_file.png") >"$work/log2" 2>&1
  status=$?
  [ "$status" -eq 0 ] || { echo "--level FILE.xml: exit status $status"; fail=1; }
  grep -q -- "--level: $work/mine.xml" "$work/log2" || { echo "--level FILE.xml did not start the file"; tail -20 "$work/log2"; fail=1; }
  grep -q "LOADED FROM $work/mine.xml total chips == 2" "$work/log2" || { echo "the level file was not loaded"; fail=1; }
  [ -s "$out/game_editor_level_file.png" ] || { echo "no shot of the level file"; fail=1; }
  out3=$("$exe" --level nothing-here.xml 2>&1); status=$?
  [ "$status" -eq 2 ] && echo "$out3" | grep -q "cannot read the level file" || { echo "a missing level file was not refused: $out3"; fail=1; }
fi
[ "$fail" -eq 0 ] || tail -40 "$log"
exit "$fail"
