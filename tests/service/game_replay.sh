#!/usr/bin/env bash
# The whole game driven by its command line: a hand-written replay ends with
# status 0 through its close line, two replays give byte-identical shots,
# recording a replay writes the log back, --exit-after ends the game, and
# bad options end it with one line and status 2 before any window exists.
set -u
exe=$1
dir=$(dirname "$exe")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The close path opens the exit link: a stand-in opener keeps the desktop
# out of it. Each run saves into a home of its own, so saves can be compared.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
# The game keeps its services for the whole run (see game_smoke.sh).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
home() { mkdir -p "$work/$1/Documents"; export HOME="$work/$1" XDG_DOCUMENTS_DIR="$work/$1/Documents"; }

cd "$dir" || exit 1
fail=0
check() {  # description, then the command that must succeed
  local what=$1; shift
  if ! "$@"; then echo "FAILED: $what"; fail=1; fi
}

cat >"$work/hand.log" <<'LOG'
ivory-input 1
seed 5
rates 60 60
3 move 100 100
5 key-down Escape
6 key-up Escape
7 down left
8 up left
40 close
LOG

home one
"$exe" --replay "$work/hand.log" --record "$work/rec.log" --shot "10:$work/a10.png" --shot "39:$work/a39.png" >"$work/run1.txt" 2>&1
check "replay ends with status 0 (got $?)" test $? -eq 0
home two
"$exe" --replay "$work/hand.log" --shot "10:$work/b10.png" --shot "39:$work/b39.png" >"$work/run2.txt" 2>&1
check "second replay ends with status 0" test $? -eq 0
check "shots written" test -s "$work/a10.png" -a -s "$work/a39.png"
check "shot of step 10 identical" cmp -s "$work/a10.png" "$work/b10.png"
check "shot of step 39 identical" cmp -s "$work/a39.png" "$work/b39.png"
check "recording the replay wrote the log back" cmp -s "$work/hand.log" "$work/rec.log"
check "both replays saved the same files" diff -r "$work/one/Documents" "$work/two/Documents"

home three
"$exe" --fixed-step --seed 3 --exit-after 20 >"$work/exit.txt" 2>&1
check "--exit-after ends with status 0" test $? -eq 0
check "--exit-after ran the loop" grep -qx "Start" "$work/exit.txt"

"$exe" --help >"$work/help.txt" 2>&1
check "--help ends with status 0" test $? -eq 0
check "--help lists --replay" grep -q -- "--replay FILE" "$work/help.txt"
"$exe" --version >"$work/version.txt" 2>&1
check "--version" grep -qx "Ivory Garden Tiles [0-9.]*" "$work/version.txt"

"$exe" --exit-after >"$work/bad.out" 2>"$work/bad.err"
check "a missing value ends with status 2" test $? -eq 2
check "one error line" test "$(cat "$work/bad.err")" = "ivory-garden: option '--exit-after' needs a value STEP (see --help)"
check "no window for a bad command line" sh -c "! grep -q 'Window initialised' '$work/bad.out'"

printf 'ivory-input 1\nseed 5\nrates 60 60\n9 move 1\n' >"$work/broken.log"
"$exe" --replay "$work/broken.log" >/dev/null 2>"$work/broken.err"
check "a malformed log ends with status 2" test $? -eq 2
check "the log's line is named" grep -qF "broken.log: line 4: 'move' needs x and y" "$work/broken.err"

if [ $fail -ne 0 ]; then
  echo "--- first replay's output"; cat "$work/run1.txt"
fi
exit $fail
