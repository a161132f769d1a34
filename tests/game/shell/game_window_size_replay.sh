#!/usr/bin/env bash
# The window keeps the size the player gave it, and the picture is scaled
# into it. The same replayed start to the title runs twice: in the usual
# 1024 x 768 window, and with a settings file that remembers a window larger
# than the screen (and a hostile logical size, which is not read). The second
# window is as large as the screen allows, its shot of the picture is
# byte-identical to the first run's, the window shows it scaled with black
# bars above and below, and the size the window had is written back.
# The shots stay beside the test (game_window_size_*.png) to look at.
probe=$3
. "$(dirname "$0")/level_screens_common.sh"
printf 'ivory-input 1\nseed 5\nrates 60 60\n240 close\n' >"$work/title.log"
settings="$work/home/Documents/Quillbeam/Ivory Garden Tiles/config.xml"

# shots NAME: the replay with the windowed player; shots $work/NAME-picture.png and -window.png
shots() {
  seed_save 0 ""
  run "$work/title.log" --shot "220:$work/$1-picture.png" --window-shot "220:$work/$1-window.png" >"$work/$1.log" 2>&1
}
# size PNG: its width and height from the header
size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

fail=0
check() {  # description, then the command that must succeed
  local what=$1; shift
  if ! "$@"; then echo "FAILED: $what"; fail=1; fi
}

shots usual
check "the usual run ends with status 0" test $? -eq 0
check "the usual window is 1024x768" test "$(size "$work/usual-window.png")" = 1024x768
check "the usual window shows the picture pixel for pixel" cmp -s "$work/usual-picture.png" "$work/usual-window.png"
check "a window left as it started writes no settings" test ! -e "$settings"

mkdir -p "$(dirname "$settings")"
printf '\xef\xbb\xbf<solvara_settings game_name="Ivory Garden Tiles" company_name="Quillbeam" resolution="3 3" window_size="5000 4000"/>' >"$settings"
shots sized
check "the sized run ends with status 0" test $? -eq 0
# The test display is 1280 x 1024; the window is cut to whatever screen it gets.
screen=$(size "$work/sized-window.png")
check "the remembered window is larger than usual and cut to the screen (got $screen)" \
  test "$screen" != 1024x768 -a "${screen%x*}" -lt 5000 -a "${screen#*x}" -lt 4000
check "the picture is the usual one, byte for byte" cmp -s "$work/usual-picture.png" "$work/sized-picture.png"
check "the size the window had is kept" grep -qF "window_size=\"${screen%x*} ${screen#*x}\"" "$settings"
# On a 5:4 screen the 4:3 picture leaves bars above and below it.
if [ "$screen" = 1280x1024 ]; then
  bars=$("$probe" "$work/sized-window.png" 0 -25 1024 0 0 768 1024 793 200 300 800 500 | tr '\n' ' ')
  read -r top bottom middle <<<"$bars"
  check "black bars above and below, the title between (got $bars)" \
    test "${top:-1}" -eq 0 -a "${bottom:-1}" -eq 0 -a "${middle:-0}" -gt 20
fi
for shot in usual-picture sized-window; do cp "$work/$shot.png" "$out/game_window_size_$shot.png" 2>/dev/null; done
[ "$fail" -eq 0 ] || { cat "$work/sized.log" | tail -30; }
exit $fail
