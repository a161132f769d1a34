#!/usr/bin/env bash
# A first player's name typed with the keyboard as a fast typist types it:
# several keys within one update step, a key released after the next one
# went down, Shift released before its letter, capitals. The replayed key
# events go through the window's event path (the pump) into the name box.
# Every letter must arrive, in order: the save file names "Mei Lin abcDef".
# The shot of the name box (game_typing_name.png beside the test) shows the
# whole name for a person to look at.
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
cat >"$work/typing.log" <<'LOG'
ivory-input 1
seed 7
rates 60 60
300 move 512 676
320 down left
322 up left
# "Mei " in one step
380 key-down Left Shift
380 key-down M
380 key-up M
380 key-up Left Shift
380 key-down E
380 key-down I
380 key-up E
380 key-up I
380 key-down Space
380 key-up Space
# "Lin " in the next: Shift goes up before L does
381 key-down Left Shift
381 key-down L
381 key-up Left Shift
381 key-up L
381 key-down I
381 key-down N
381 key-down Space
381 key-up I
381 key-up N
381 key-up Space
# "abc", every key down before any comes up
382 key-down A
382 key-down B
382 key-down C
383 key-up A
383 key-up B
383 key-up C
# "Def": e and f follow Shift's release in the same step
384 key-down Left Shift
384 key-down D
384 key-up D
384 key-up Left Shift
384 key-down E
384 key-up E
384 key-down F
384 key-up F
400 key-down Return
402 key-up Return
500 close
LOG
log="$work/log"
cd "$dir" || exit 1
HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" "$exe" --draw-every 10 --replay "$work/typing.log" \
  --shot "395:$out/game_typing_name.png" >"$log" 2>&1
status=$?

fail=0
[ "$status" -eq 0 ] || { echo "exit status $status"; fail=1; }
grep -q "^+====================== newname== Mei Lin abcDef\$" "$log" ||
  { echo "the name typed arrived as: $(sed -n 's/^+====================== newname== //p' "$log")"; fail=1; }
save=$(find "$work/home/Documents" -name player.xml | head -1)
[ -n "$save" ] && grep -q '<player name="Mei Lin abcDef"' "$save" || { echo "the save file does not name Mei Lin abcDef"; fail=1; }
[ -s "$out/game_typing_name.png" ] || { echo "no shot of the name box"; fail=1; }
[ "$fail" -eq 0 ] || cat "$log"
exit $fail
