#!/usr/bin/env bash
# The game's language from the desktop's locale settings and from --lang:
# each case starts the real game with a fresh home, lets it read its texts
# and closes it after the first step, then reads which column of the text
# table it chose from its log (en 2, de 3, fr 4, es 5).
#   game_language.sh GAME
set -u
exe=$1
dir=$(cd "$(dirname "$exe")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail=0
n=0
# COLUMN  LANGUAGE  LC_ALL  LC_MESSAGES  LANG  [ARGS]   ("-" leaves a variable unset)
check() {
  local want=$1 language=$2 all=$3 messages=$4 lang=$5
  shift 5
  n=$((n + 1))
  local home="$work/home$n" log="$work/log$n"
  mkdir -p "$home"
  local vars=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG)
  [ "$language" = - ] || vars+=("LANGUAGE=$language")
  [ "$all" = - ] || vars+=("LC_ALL=$all")
  [ "$messages" = - ] || vars+=("LC_MESSAGES=$messages")
  [ "$lang" = - ] || vars+=("LANG=$lang")
  (cd "$dir" && env "${vars[@]}" HOME="$home" XDG_DOCUMENTS_DIR="$home/Documents" PATH="$work/bin:$PATH" \
    "$exe" --fixed-step --exit-after 1 "$@") >"$log" 2>&1
  local status=$? got
  got=$(sed -n 's/^texts: language column \([0-9]*\)$/\1/p' "$log" | head -1)
  if [ "$status" -ne 0 ] || [ "$got" != "$want" ]; then
    echo "case $n (LANGUAGE=$language LC_ALL=$all LC_MESSAGES=$messages LANG=$lang $*):" \
      "column ${got:-none}, status $status; expected column $want"
    tail -5 "$log"
    fail=1
  fi
}

# The order of the settings is the unit tests' (tests/resources); here the
# game's own wiring, one case each.
check 3 - - - de_DE.UTF-8
check 5 pt_BR:es:de - - fr_FR.UTF-8             # LANGUAGE first, its first language the game has
check 2 - C - de_DE.UTF-8                       # LC_ALL decides, and C is English
check 5 - - - de_DE.UTF-8 --lang es             # the command line wins
check 3 - - - de_DE.UTF-8 --lang xx             # an unknown code is said and passed over
grep -q -- "--lang xx: the text table has no such language" "$work/log$n" || {
  echo "an unknown --lang was not reported"
  fail=1
}
exit $fail
