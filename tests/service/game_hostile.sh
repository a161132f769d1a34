#!/usr/bin/env bash
# Outside input the game cannot use ends it at once with one clear line and
# a failure status, before any window: no display at all, a replay log that
# is a folder or an endless device, and a recording aimed at the log being
# replayed through another spelling of its path.
set -u
exe=$1
dir=$(dirname "$exe")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents"
mkdir -p "$work/home"
cd "$dir" || exit 1
fail=0
check() {  # description, then the command that must succeed
  local what=$1; shift
  if ! "$@"; then echo "FAILED: $what"; fail=1; fi
}

# No display: DISPLAY unset, then naming a server that is not there. The
# environment asks for no driver, so none that shows nothing may be taken.
for display in unset :999; do
  if [ "$display" = unset ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$exe" >"$work/out" 2>"$work/err"
  else
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" timeout 30 "$exe" >"$work/out" 2>"$work/err"
  fi
  status=$?
  check "no display ($display): status 1 (got $status)" test "$status" -eq 1
  # (The display libraries may add their own complaints while probing.)
  check "no display ($display): one line says so" test "$(grep -c "^no display: " "$work/err")" -eq 1
  check "no display ($display): the loop never ran" sh -c "! grep -qx Start '$work/out'"
  [ "$fail" -eq 0 ] || { cat "$work/err"; tail -5 "$work/out"; }
done

printf 'ivory-input 1\nseed 5\nrates 60 60\n9 close\n' >"$work/x.log"
cp "$work/x.log" "$work/x.kept"
mkdir -p "$work/sub"
while IFS='|' read -r what want args; do
  # shellcheck disable=SC2086
  timeout 30 "$exe" $args >"$work/out" 2>"$work/err"
  status=$?
  check "$what: status 2 (got $status)" test "$status" -eq 2
  check "$what: '$want'" grep -qF -- "$want" "$work/err"
  check "$what: one line" test "$(grep -c . "$work/err")" -eq 1
done <<CASES
a folder as the log|ivory-garden: /etc: not a file|--replay /etc
an endless device as the log|ivory-garden: /dev/zero: the log is larger than 16 MiB|--replay /dev/zero
the log recorded over by another spelling|--record and --replay name the same file|--replay $work/x.log --record $work/sub/../x.log
CASES
check "the replayed log is untouched" cmp -s "$work/x.log" "$work/x.kept"
exit $fail
