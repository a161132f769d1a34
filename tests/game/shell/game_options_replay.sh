#!/usr/bin/env bash
# Two replayed runs of the real game sharing one home folder.
# Run 1, a first start: a player is typed in, the opening comics play with
# the name in their caption, Next leads to the pack screen; the left panel's
# Options opens the panel, the sound slider is dragged to its left end, full
# screen is switched off, the tile-set carousel is turned once, and Enter
# keeps it all. Run 2, a restart: Play goes straight to the pack screen (the
# comics were seen), Options shows the kept settings, Help opens its sheet
# and turns a page. The test checks the save file after each run, the exit
# status and that the shots were written and differ; the shots stay beside
# the test (game_options_*.png) for a person to look at.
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
cat >"$work/first.log" <<'LOG'
ivory-input 1
seed 7
rates 60 60
300 move 512 676
310 down left
312 up left
380 text Mira
400 key-down Return
402 key-up Return
800 move 974 708
810 down left
812 up left
1000 move 110 509
1010 down left
1012 up left
1060 move 547 239
1064 down left
1066 move 500 239
1068 move 440 239
1070 move 300 239
1072 up left
1080 move 638 324
1084 down left
1086 up left
1090 move 722 489
1094 down left
1096 up left
1120 key-down Return
1122 key-up Return
1200 close
LOG
cat >"$work/second.log" <<'LOG'
ivory-input 1
seed 8
rates 60 60
300 move 512 676
310 down left
312 up left
500 move 110 509
510 down left
512 up left
600 key-down Escape
602 key-up Escape
660 move 110 577
670 down left
672 up left
740 move 597 694
750 down left
752 up left
820 close
LOG
fail=0
run() {
  local name=$1
  shift
  HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" "$exe" --draw-every 10 --replay "$work/$name.log" \
    "$@" >"$work/$name.out" 2>&1
  local status=$?
  [ "$status" -eq 0 ] || { echo "$name: exit status $status"; fail=1; }
}
cd "$dir" || exit 1
run first --shot "700:$out/game_options_comics.png" --shot "960:$out/game_options_packs.png" \
  --shot "1110:$out/game_options_changed.png"
save=$(find "$work/home/Documents" -name player.xml | head -1)
if [ -z "$save" ]; then
  echo "no save file"
  fail=1
else
  for want in 'seen_start_comics="true"' 'sound_volume="0"' 'full_screen="false"' 'tileset="3"'; do
    grep -q "$want" "$save" || { echo "first run: the save file lacks $want"; fail=1; }
  done
fi
run second --shot "560:$out/game_options_kept.png" --shot "720:$out/game_options_help.png" \
  --shot "800:$out/game_options_help2.png"
grep -q 'sound_volume="0"' "$save" 2>/dev/null || { echo "second run: the sound volume was not kept"; fail=1; }
for shot in comics packs changed kept help help2; do
  [ -s "$out/game_options_$shot.png" ] || { echo "no shot $shot"; fail=1; }
done
if cmp -s "$out/game_options_kept.png" "$out/game_options_help.png" ||
   cmp -s "$out/game_options_help.png" "$out/game_options_help2.png"; then
  echo "shots of different moments are identical"
  fail=1
fi
[ "$fail" -eq 0 ] || { cat "$work/first.out" "$work/second.out" | tail -60; }
exit $fail
