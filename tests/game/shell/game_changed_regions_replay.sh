#!/usr/bin/env bash
# Drawing only what changed leaves the picture as it was: the same replays
# run with changed regions (the default) and with every changed frame drawn
# whole (KOR_WHOLE_FRAMES=1) give byte-identical shots (four runs of the game). Screens with motion:
# the title with its drifting petals, a level while a taken pair flies to
# the score, and the pack screen as the next pack opens with its flashes.
# Between two shots the frames are drawn by regions, so what a shot shows is
# built up over many partly redrawn frames. The shots of the regions run
# stay beside the test (game_changed_regions_*.png) for a person to look at.
# Every other step is drawn, so each frame changes little from the last one,
# as in play.
drawEvery=2
. "$(dirname "$0")/level_screens_common.sh"
levels=""
for level in $(seq 1 19); do levels="${levels}lvl1${level}=\"1\" "; done

# level: two free tiles of the seed-7 deal taken; the pair flies off.
cat >"$work/level.log" <<'LOG'
ivory-input 1
seed 7
rates 60 60
295 move 757 400
300 down left
302 up left
310 move 467 595
320 down left
322 up left
344 close
LOG
# pack: the title (petals drifting) until step 106, the last level of pack 1
# won with the cheat key, the end panel, then the pack screen where pack 2
# opens.
cat >"$work/pack.log" <<'LOG'
ivory-input 1
seed 5
rates 20 20
100 move 512 676
106 down left
108 up left
153 move 450 192
157 down left
159 up left
200 move 617 580
204 down left
206 up left
274 key-down Return
276 key-up Return
300 key-down U
302 key-up U
340 key-down Return
342 key-up Return
400 key-down Return
402 key-up Return
492 close
LOG

# session NAME MODE LOG ARGS... : a replay with its shots in $work/MODE-NAME-*.png
session() {
  local name=$1 mode=$2 replay=$3
  shift 3
  local shots=() step
  for step in $steps; do shots+=(--shot "$step:$work/$mode-$name-$step.png"); done
  seed_save 14 "$levels"
  if [ "$mode" = whole ]; then
    KOR_WHOLE_FRAMES=1 run "$replay" "$@" "${shots[@]}" >"$work/$mode-$name.log" 2>&1
  else
    run "$replay" "$@" "${shots[@]}" >"$work/$mode-$name.log" 2>&1
  fi
}

fail=0
compare() {
  local name=$1 step
  for mode in regions whole; do
    session "$name" "$mode" "$work/$name.log" "${@:2}" || { echo "$name ($mode) failed"; cat "$work/$mode-$name.log"; fail=1; }
  done
  for step in $steps; do
    local a="$work/regions-$name-$step.png" b="$work/whole-$name-$step.png"
    if [ ! -s "$a" ] || [ ! -s "$b" ]; then
      echo "$name: no shot at step $step"
      fail=1
    elif ! cmp -s "$a" "$b"; then
      echo "$name: the shot at step $step differs with changed regions"
      fail=1
    fi
    [ -s "$a" ] && cp "$a" "$out/game_changed_regions_$name-$step.png"
  done
}

steps="326 334 340" compare level --level pk2lv7
steps="80 95 450 470 485" compare pack
exit $fail
