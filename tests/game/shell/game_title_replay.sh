#!/usr/bin/env bash
# A replayed session from start to the title screen: the loading screen's
# splashes, then the title, then the close line of the log. Shots of the
# first splash, the second splash and the title are written beside the test
# (game_title_*.png in the test's folder) for a person to look at; the test
# checks that they were written, that the three differ, that loading ended
# on the title, that the replay closed with status 0 and handed the exit
# link to the desktop once (nothing when play.url holds none), and that no "No resource" line names a resource a pack holds.
set -u
exe=$1
out=${2:-$PWD}
dir=$(cd "$(dirname "$exe")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home/Documents" "$work/bin"
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
echo "\$1" >>"$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# 60 steps a second: the first splash until 1.5 s, the second until 3 s, then
# the title once loading is over.
printf 'ivory-input 1\nseed 5\nrates 60 60\n240 close\n' >"$work/title.log"
log="$work/log"
cd "$dir" || exit 1
HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" "$exe" --draw-every 10 --replay "$work/title.log" \
  --shot "40:$out/game_title_splash1.png" --shot "130:$out/game_title_splash2.png" \
  --shot "220:$out/game_title_title.png" >"$log" 2>&1
status=$?
for _ in $(seq 1 40); do [ -s "$work/opened" ] && break; sleep 0.05; done

fail=0
[ "$status" -eq 0 ] || { echo "exit status $status"; fail=1; }
grep -qxF "Loading done" "$log" || { echo "loading did not end"; fail=1; }
for shot in splash1 splash2 title; do
  [ -s "$out/game_title_$shot.png" ] || { echo "no shot $shot"; fail=1; }
done
if cmp -s "$out/game_title_splash1.png" "$out/game_title_splash2.png" ||
   cmp -s "$out/game_title_splash2.png" "$out/game_title_title.png"; then
  echo "shots of different moments are identical"
  fail=1
fi
link=$(tr -d '\r' <"$dir/play.url" | sed -n 's/^URL=//p' | head -n 1)
[ "$(cat "$work/opened" 2>/dev/null)" = "$link" ] || { echo "exit link not opened once as '$link'"; fail=1; }
for pack in $(find "$dir/Resources" -type f ! -name '*.*'); do unzip -Z1 "$pack" 2>/dev/null; done >"$work/listing"
while read -r name; do
  if grep -qxF -- "$name" "$work/listing"; then
    echo "'No resource $name' although a pack holds it"
    fail=1
  fi
done < <({ grep -o 'message box \[No resource\]: .*$' "$log" | sed 's/^message box \[No resource\]: //'
           sed -n 's/^No resource \(.*\)$/\1/p' "$log"; } | sort -u)
[ "$fail" -eq 0 ] || cat "$log"
exit $fail
