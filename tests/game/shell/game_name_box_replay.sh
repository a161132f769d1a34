#!/usr/bin/env bash
# The name box, replayed twice: on a first start (no save file, full screen)
# Play asks for a name and "Mei" is typed; with Ann saved (in a window) the
# player list's plus button asks for a new player and "Bo" is typed. Both
# times the box shows one name field, centred under a one-line prompt, and
# Enter makes the player. Checked from the shots (shot_probe): the field is
# one plate across the box's middle (two plates side by side leave a dark
# gap there), and the prompt's line is lighter than the empty panel below
# the field; the save files hold the new players. The shots stay beside
# the test (game_name_box_*.png) for a person to look at.
#   game_name_box_replay.sh GAME SHOT_PROBE [OUT]
# Only the steps with shots are drawn.
drawEvery=1000
. "$(dirname "$0")/level_screens_common.sh" "$1" "${3:-$PWD}"
probe=$2
fail=0

# 10 steps a second: the title is up by step 40.
cat >"$work/first.log" <<'LOG'
ivory-input 1
seed 5
rates 10 10
45 move 512 676
46 down left
47 up left
56 text Mei
62 key-down Return
63 key-up Return
66 close
LOG
run "$work/first.log" --shot "60:$out/game_name_box_first.png" >"$work/log1" 2>&1 || {
  echo "first start: exit status $?"
  fail=1
}
grep -q '<player name="Mei"' "$save" || { echo "first start: Mei was not made"; fail=1; }

seed_save 0 ""
cat >"$work/list.log" <<'LOG'
ivory-input 1
seed 5
rates 10 10
42 move 372 676
43 down left
44 up left
53 move 322 286
54 down left
55 up left
64 text Bo
70 key-down Return
71 key-up Return
74 close
LOG
run "$work/list.log" --shot "68:$out/game_name_box_list.png" >"$work/log2" 2>&1 || {
  echo "player list: exit status $?"
  fail=1
}
grep -q '<player name="Bo"' "$save" || { echo "player list: Bo was not made"; fail=1; }

# The field's middle, the prompt's line and the empty panel under the
# field (window pixels; the probe finds them in a full-screen shot too).
look() {
  local values field prompt panel
  values=$("$probe" "$1" 506 358 518 370 440 288 584 300 440 408 584 420) || { echo "$1: not readable"; fail=1; return; }
  read -r -d '' field prompt panel <<<"$values"
  [ "$field" -ge 200 ] || { echo "$(basename "$1"): no single plate across the box's middle ($field)"; fail=1; }
  [ "$prompt" -ge $((panel + 10)) ] || {
    echo "$(basename "$1"): no prompt above the field ($prompt against $panel)"
    fail=1
  }
}
look "$out/game_name_box_first.png"
look "$out/game_name_box_list.png"
[ "$fail" -eq 0 ] || { cat "$work/log1" "$work/log2"; }
exit $fail
