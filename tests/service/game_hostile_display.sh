#!/usr/bin/env bash
# A hostile environment around a game that can show itself:
#  - started in a folder whose "Resources" is not the game's data (an empty
#    one, as a home folder may have): the game's own data is taken, and the
#    log says which folder and why;
#  - a named pipe where the save file should be: start-up neither hangs on
#    it nor replaces it;
#  - standard output closed early (`| head`): the game runs on and ends
#    with status 0 instead of dying of SIGPIPE.
set -u
exe=$1
dir=$(cd "$(dirname "$exe")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$work/bin" "$work/home/Resources" "$work/home/Documents/Quillbeam/Frostpeak Tiles"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH" HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents"
save="$work/home/Documents/Quillbeam/Frostpeak Tiles/player.xml"
mkfifo "$save"
fail=0
check() {  # description, then the command that must succeed
  local what=$1; shift
  if ! "$@"; then echo "FAILED: $what"; fail=1; fi
}

cd "$work/home" || exit 1
# Long enough for the loading stages to reach the save file.
timeout 120 "$exe" --fixed-step --exit-after 100 >"$work/log" 2>&1
status=$?
check "ends with status 0 (got $status)" test "$status" -eq 0
check "the save path was looked at" grep -qF "PLAYER XML COULD NOT BE READ (not a regular file): $save is left alone" "$work/log"
check "the home folder's Resources is passed over" grep -qxF "$work/home/Resources holds no game data: not taken" "$work/log"
check "the game's own data is taken" grep -qxF "Resources taken from $dir" "$work/log"
check "no resource is missing" sh -c "! grep -q 'Resource not found' '$work/log'"
check "the pipe at the save path is left as it is" test -p "$save"
[ "$fail" -eq 0 ] || tail -40 "$work/log"

cd "$dir" || exit 1
rm -f "$save"
timeout 120 "$exe" --fixed-step --exit-after 30 2>"$work/err" | head -c 100 >/dev/null
status=${PIPESTATUS[0]}
check "a closed standard output: status 0 (got $status)" test "$status" -eq 0
[ "$fail" -eq 0 ] || cat "$work/err"
exit $fail
