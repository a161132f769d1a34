#!/usr/bin/env bash
# A replayed first start: Play asks for a name, "%s%n" is typed (a name
# that must never reach a formatter), Enter makes the player; then Players
# opens the list and Enter closes it again. The test checks the save file
# (the player and the last-player mark), the exit status, and that the shots
# of the name entry, the greeting and the list were written and differ; the
# shots stay beside the test (game_players_*.png) for a person to look at.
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
cat >"$work/players.log" <<'LOG'
ivory-input 1
seed 7
rates 60 60
300 move 512 676
320 down left
322 up left
380 text %s%n
400 key-down Return
402 key-up Return
460 move 372 675
470 down left
472 up left
540 key-down Return
542 key-up Return
640 close
LOG
log="$work/log"
cd "$dir" || exit 1
HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" "$exe" --draw-every 10 --replay "$work/players.log" \
  --shot "390:$out/game_players_name.png" --shot "450:$out/game_players_greeting.png" \
  --shot "530:$out/game_players_list.png" --shot "620:$out/game_players_closed.png" >"$log" 2>&1
status=$?

fail=0
[ "$status" -eq 0 ] || { echo "exit status $status"; fail=1; }
save=$(find "$work/home/Documents" -name player.xml | head -1)
[ -n "$save" ] || { echo "no save file"; fail=1; }
if [ -n "$save" ]; then
  grep -q '<player name="%s%n"' "$save" || { echo "the new player is not in the save file"; fail=1; }
  grep -q 'lpname="%s%n"' "$save" || { echo "the new player is not the last player"; fail=1; }
fi
for shot in name greeting list closed; do
  [ -s "$out/game_players_$shot.png" ] || { echo "no shot $shot"; fail=1; }
done
if cmp -s "$out/game_players_name.png" "$out/game_players_greeting.png" ||
   cmp -s "$out/game_players_greeting.png" "$out/game_players_list.png" ||
   cmp -s "$out/game_players_list.png" "$out/game_players_closed.png"; then
  echo "shots of different moments are identical"
  fail=1
fi
[ "$fail" -eq 0 ] || cat "$log"
exit $fail
