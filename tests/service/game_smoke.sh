#!/usr/bin/env bash
# Starts the game in its build folder, waits until the main loop runs, asks it
# to stop with SIGTERM and checks that it went through start-up and ended cleanly.
set -u
exe=$1
dir=$(dirname "$exe")
log=$(mktemp)
bin=$(mktemp -d)
trap 'rm -rf "$log" "$bin"' EXIT
# Closing opens the exit link: a stand-in opener keeps the desktop's out of
# it; the save file goes to a home folder of the test's own.
printf '#!/bin/sh\nexit 0\n' >"$bin/xdg-open"
chmod +x "$bin/xdg-open"

cd "$dir" || exit 1
# The game keeps its services, its sound thread and the display driver's
# threads for the whole run; a leak check at exit would stop those threads
# mid-teardown and means nothing for objects kept on purpose. In the
# sanitizer build the game is checked for addresses and undefined behaviour.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
HOME="$bin" XDG_DOCUMENTS_DIR="$bin/Documents" PATH="$bin:$PATH" "$exe" >"$log" 2>&1 &
pid=$!

# Wait (bounded) for the loop to start.
for _ in $(seq 1 200); do
  grep -q "^Start$" "$log" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
kill -TERM "$pid" 2>/dev/null
status=0
wait "$pid" || status=$?

cat "$log"
fail=0
for line in "Game construction " "Input initialised" "Window initialised" "Render initialised" \
            "Timer initialised" "Random initialised" "Start"; do
  if ! grep -qxF -- "$line" "$log"; then
    echo "missing log line: '$line'"
    fail=1
  fi
done
if [ "$status" -ne 0 ]; then
  echo "exit status $status"
  fail=1
fi
exit $fail
