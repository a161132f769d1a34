#!/usr/bin/env bash
# The game as a launcher starts it: installed into a prefix of its own by
# `cmake --install`, started in a home folder that holds nothing of it, with
# no terminal. It must answer --version and --help, find its data and packs
# in the prefix, leave the home (but for the documents folder) and the install
# untouched, and write files named on its command line where it was started.
#
#   installed_start.sh BUILD_DIR VERSION
set -u
build=$1 version=$2
work=$(cd "$(mktemp -d)" && pwd -P)
trap 'rm -rf "$work"' EXIT
fail=0
check() {  # description, then the command that must succeed
  local what=$1; shift
  if ! "$@"; then echo "FAILED: $what"; fail=1; fi
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.txt" 2>&1 || { cat "$work/install.txt"; exit 1; }
exe=$prefix/bin/ivory-garden

# The close path opens the exit link: a stand-in opener keeps the desktop out.
mkdir -p "$work/bin" "$work/home/Documents"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH" HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents"
# The game keeps its services for the whole run (see tests/service/game_smoke.sh).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
(cd "$prefix" && find . | sort) >"$work/prefix-before.txt"
check "the menu entry starts the game in the installed data folder" \
  grep -qxF "Path=$prefix/share/ivory-garden" "$prefix/share/applications/org.example.IvoryGardenTiles.desktop"

# A launcher: the home folder as current directory, no terminal, output collected.
launch() { (cd "$work/home" && setsid -w "$exe" "$@" </dev/null); }

launch --version >"$work/version.txt" 2>&1
check "--version ends with status 0" test $? -eq 0
check "--version names this version" grep -qx "Ivory Garden Tiles $version" "$work/version.txt"
launch --help >"$work/help.txt" 2>&1
check "--help ends with status 0" test $? -eq 0
check "--help lists --version" grep -q -- "--version" "$work/help.txt"

launch --fixed-step --seed 7 --exit-after 30 >"$work/run.txt" 2>&1
check "a short run ends with status 0 (got $?)" test $? -eq 0
check "the data folder is the installed one" grep -qxF "cd: $prefix/share/ivory-garden/Resources" "$work/run.txt"
check "the packs are read from it" grep -qE "^Pack data/audio has [1-9][0-9]* elems" "$work/run.txt"
check "no pack is missing" sh -c "! grep -q 'no readable zip' '$work/run.txt'"
check "nothing was made in the home folder but documents" test "$(ls -A "$work/home")" = "Documents"
(cd "$prefix" && find . | sort) >"$work/prefix-after.txt"
check "nothing was written into the install" cmp -s "$work/prefix-before.txt" "$work/prefix-after.txt"

# Files named on the command line are the user's, relative to where the game
# was started, never inside the (read-only for players) data folder.
launch --fixed-step --seed 7 --shot 30:shot.png --exit-after 30 >"$work/shot.txt" 2>&1
check "a run with a shot ends with status 0" test $? -eq 0
check "a relative shot path lands in the start folder" test -s "$work/home/shot.png"
(cd "$prefix" && find . | sort) >"$work/prefix-after.txt"
check "nothing was written into the install by the shot" cmp -s "$work/prefix-before.txt" "$work/prefix-after.txt"

if [ $fail -ne 0 ]; then
  echo "--- the run's output"; cat "$work/run.txt"
fi
exit $fail
