#!/usr/bin/env bash
# Starts the real game in its build folder with a fresh home folder (so the
# save file is the test's own) and a stand-in for the desktop's opener, waits
# until it has loaded into the title screen, closes it the way the window
# manager does (SIGTERM becomes one close request) and checks:
#  - loading ran every stage and ended on the title screen,
#  - the game ended with status 0,
#  - the web link play.url holds was handed to the opener exactly once, or,
#    when it holds none (a default build) or no web address, nothing was
#    opened and the log says why,
#  - every "No resource" line names a resource no pack holds (art not drawn
#    yet is allowed; a resource the data has must load).
# A second argument runs a copy of the game with parts of its data taken
# away: the game must still load to the title and close cleanly, except
# without play.url, where it shows its warning and ends with code -1.
#   fonts      the font pack            splashes   both splash pictures
#   config     the configuration pack   (texts, constants, effects)
#   url        play.url
# and two with a link written into the copy's play.url:
#   link       a web address, opened as it stands
#   filelink   a local file, never handed to the desktop
set -u
exe=$1
case=${2:-}
dir=$(cd "$(dirname "$exe")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$case" ]; then
  mkdir -p "$work/game"
  cp -r "$dir/Resources" "$dir/play.url" "$work/game/"
  cp "$exe" "$work/game/"
  dir="$work/game"
  exe="$dir/$(basename "$exe")"
  case $case in
    fonts) rm "$dir/Resources/data/fonts" ;;
    splashes) rm "$dir/Resources/spl1.jpg" "$dir/Resources/spl2.jpg" ;;
    config) rm "$dir/Resources/XML/config" ;;
    url) rm "$dir/play.url" ;;
    link) printf '[InternetShortcut]\r\nURL=https://example.net/garden?a=1&b=2\r\n' >"$dir/play.url" ;;
    filelink) printf '[InternetShortcut]\r\nURL=file:///etc/passwd\r\n' >"$dir/play.url" ;;
    *) echo "unknown case $case"; exit 2 ;;
  esac
fi
mkdir -p "$work/home" "$work/bin"
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
echo "\$1" >>"$work/opened"
OPENER
chmod +x "$work/bin/xdg-open"
log="$work/log"

cd "$dir" || exit 1
# The game keeps its services and the display driver's threads until it
# exits; the sanitizer build checks it for addresses, not for leaks at exit
# (see tests/service/game_smoke.sh).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" "$exe" >"$log" 2>&1 &
pid=$!
for _ in $(seq 1 600); do
  grep -q "Loading done" "$log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill -TERM "$pid" 2>/dev/null
status=0
wait "$pid" || status=$?
# The opener runs detached; give it a moment to write.
for _ in $(seq 1 40); do [ -s "$work/opened" ] && break; sleep 0.05; done

fail=0
if [ "$case" = url ]; then
  grep -q "message box \[warning\]: " "$log" || { echo "no warning box"; fail=1; }
  grep -q "Loading done" "$log" && { echo "loaded without play.url"; fail=1; }
  [ "$status" -eq 255 ] || { echo "exit status $status (want 255)"; fail=1; }
  [ ! -s "$work/opened" ] || { echo "exit link opened without play.url"; fail=1; }
  [ "$fail" -eq 0 ] || cat "$log"
  exit $fail
fi
for line in "Loading done" "============================================================================"; do
  grep -qxF -- "$line" "$log" || { echo "missing log line: '$line'"; fail=1; }
done
[ "$status" -eq 0 ] || { echo "exit status $status"; fail=1; }
opened=$(cat "$work/opened" 2>/dev/null)
link=$(tr -d '\r' <"$dir/play.url" | sed -n 's/^URL=//p' | head -n 1)
case $link in http://* | https://*) ;; *) link= ;; esac
if [ -n "$link" ]; then
  if [ "$(printf '%s\n' "$opened" | grep -c .)" -ne 1 ] || [ "$opened" != "$link" ]; then
    echo "exit link opened as: '$opened' (want once: $link)"
    fail=1
  fi
else
  [ -z "$opened" ] || { echo "opened '$opened' although play.url holds no web link"; fail=1; }
  grep -q "^exit link: play.url has .*, nothing opened$" "$log" || { echo "no log line on the link not opened"; fail=1; }
fi
# Every resource the log calls missing must be missing from every pack.
listing="$work/listing"
for pack in $(find "$dir/Resources" -type f ! -name '*.*'); do unzip -Z1 "$pack" 2>/dev/null; done >"$listing"
while read -r name; do
  if grep -qxF -- "$name" "$listing"; then
    echo "'No resource $name' although a pack holds it"
    fail=1
  fi
done < <({ grep -o 'message box \[No resource\]: .*$' "$log" | sed 's/^message box \[No resource\]: //'
           sed -n 's/^No resource \(.*\)$/\1/p' "$log"; } | sort -u)
[ "$fail" -eq 0 ] && [ -z "${SHOW_LOG:-}" ] || cat "$log"
exit $fail
