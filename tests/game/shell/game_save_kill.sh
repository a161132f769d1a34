#!/usr/bin/env bash
# The real game killed with SIGKILL at random moments while it saves: in
# "coin" rounds it is started into a level and saves over and over (cheat
# key M: 100000 points and a save, logged after the save), in "win" rounds
# it wins the level (cheat key U) and is killed around the level end's save.
# The moments come from a seeded generator: a number of logged saves, or the
# level's win, then a delay. After every kill the save file is read with the
# game's own loader (player_file_check) as the next start reads it: it must
# parse, still hold Ann and hold either the last logged save or the one
# under way (coin rounds), or the old or a newer level result (win rounds);
# the next start must not call the file unreadable.
#   game_save_kill.sh GAME CHECKER [OUT]    IVORY_KILLS=N sets the rounds (8)
. "$(dirname "$0")/level_screens_common.sh" "$1" "${3:-$PWD}"
exe="$dir/$(basename "$exe")"
checker=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
kills=${IVORY_KILLS:-8}
RANDOM=20   # the kill moments
seed_save 12 ""

# Presses of M every 2 steps from step 100 on (the level is up by then on
# any machine: steps are fixed, not timed), or one U.
{
  printf 'ivory-input 1\nseed 4\nrates 60 60\n'
  for ((s = 100; s < 900; s += 2)); do printf '%d key-down M\n%d key-up M\n' "$s" "$((s + 1))"; done
  printf '2000 close\n'
} >"$work/coins.log"
printf 'ivory-input 1\nseed 4\nrates 60 60\n200 key-down U\n201 key-up U\n2000 close\n' >"$work/win.log"

value() { sed -n "s/.* $1=\([-0-9]*\).*/\1/p" <<<"$2"; }

fail=0
killed=0
for ((round = 1; round <= kills; round++)); do
  level=$((1 + RANDOM % 20))
  before=$("$checker" "$save" 1 "$level" | grep '^check:')
  out="$work/round$round.out"
  if ((round % 2)); then kind=coins; else kind=win; fi
  (cd "$work/game" && HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" \
    exec "$exe" --level "pk1lv$level" --draw-every 10 --replay "$work/$kind.log") >"$out" 2>&1 &
  pid=$!
  if [ "$kind" = coins ]; then
    want=$((RANDOM % 40)) line='^totalscore + 100.000'
  else
    want=1 line='star(s)!'
  fi
  delay=$(printf '0.%03d' $((RANDOM % 25)))
  # Polling only decides when the kill comes; whatever the moment, the checks hold.
  while kill -0 "$pid" 2>/dev/null && [ "$(grep -c -- "$line" "$out")" -lt "$want" ]; do sleep 0.01; done
  sleep "$delay"
  if kill -KILL "$pid" 2>/dev/null; then
    killed=$((killed + 1))
  else
    echo "round $round: the game ended before the kill:"
    tail -5 "$out"
  fi
  wait "$pid" 2>/dev/null
  if grep -q 'UNREADABLE\|COULD NOT BE READ' "$out"; then echo "round $round: the start found the file unreadable"; fail=1; fi

  after=$("$checker" "$save" 1 "$level" | grep '^check:')
  status=${PIPESTATUS[0]}
  echo "round $round ($kind pk1lv$level, $want lines + ${delay}s): $after"
  case "$after" in *"state=loaded player=Ann "*) ;; *) echo "round $round: the file is not whole: $after"; fail=1; break ;; esac
  old=$(value totalscore "$before") new=$(value totalscore "$after")
  if [ "$kind" = coins ]; then
    logged=$(grep -- "$line" "$out" | tail -1 | awk '{print $NF}')
    logged=${logged:-$old}
    if [ "$new" -ne "$logged" ] && [ "$new" -ne $((logged + 100000)) ]; then
      echo "round $round: the file holds $new points, the last save logged $logged"
      fail=1
    fi
  else
    if [ "$new" -lt "$old" ] || [ "$(value level "$after")" -lt "$(value level "$before")" ]; then
      echo "round $round: progress went back: $before -> $after"
      fail=1
    fi
  fi
done
echo "$killed of $kills rounds ended by SIGKILL"
[ "$killed" -gt 0 ] || { echo "no round was killed"; fail=1; }
leftovers=$(find "$(dirname "$save")" -name 'player.xml.broken-*' | wc -l)
[ "$leftovers" -eq 0 ] || { echo "a start moved the file aside"; fail=1; }
exit $fail
