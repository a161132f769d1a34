#!/usr/bin/env bash
# A replayed session through the level screens, then a restart. A player
# who has seen the opening comics (37 experience, nothing won) presses Play,
# opens pack 1, chooses level 1, starts it from the start panel, wins it
# (cheat key U: the developer's "win now", so the test needs no tile
# positions) and goes back from the end panel to the level page, where the
# counted experience reaches the next rank and a trophy is announced and
# taken with Enter; then level 2 the same way. A second run starts from the
# save file and opens the level page again. Checked: the save file (stars,
# experience, last level, the trophy), the log's level ends and trophy, the
# exit statuses, and that the shots were written and differ. The shots stay
# beside the test (game_levels_*.png) for a person to look at.
. "$(dirname "$0")/level_screens_common.sh"
seed_save 37 ""

# 20 steps a second (few frames: software drawing is slow). Play (title),
# pack 1, level 1, Enter on the start panel, U, Enter on the end panel; the
# trophy box is answered with Enter; then level 2 and back.
cat >"$work/first.log" <<'LOG'
ivory-input 1
seed 5
rates 20 20
100 move 512 676
106 down left
108 up left
153 move 450 192
157 down left
159 up left
200 move 390 130
204 down left
206 up left
274 key-down Return
276 key-up Return
300 key-down U
302 key-up U
367 key-down Return
369 key-up Return
467 key-down Return
469 key-up Return
500 move 610 130
504 down left
506 up left
574 key-down Return
576 key-up Return
600 key-down U
602 key-up U
667 key-down Return
669 key-up Return
717 close
LOG
cat >"$work/second.log" <<'LOG'
ivory-input 1
seed 6
rates 20 20
100 move 512 676
106 down left
108 up left
153 move 450 192
157 down left
159 up left
214 close
LOG

log="$work/log"
run "$work/first.log" --shot "147:$out/game_levels_packs.png" --shot "197:$out/game_levels_page.png" \
  --shot "267:$out/game_levels_start.png" --shot "364:$out/game_levels_end.png" \
  --shot "464:$out/game_levels_trophy.png" --shot "714:$out/game_levels_back.png" >"$log" 2>&1
status=$?
run "$work/second.log" --shot "210:$out/game_levels_restart.png" >"$work/log2" 2>&1
status2=$?

fail=0
[ "$status" -eq 0 ] || { echo "exit status $status"; fail=1; }
[ "$status2" -eq 0 ] || { echo "exit status $status2 after the restart"; fail=1; }
[ "$(grep -c '^LevelComplete end$' "$log")" -eq 2 ] || { echo "two levels were not completed"; fail=1; }
grep -qxF "trophy 4 announced" "$log" || { echo "the rank trophy was not announced"; fail=1; }
player=$(grep -o '<player .*' "$save" | head -1)
for want in 'XP="43"' 'lastlevel="3"' 'lastpack="1"'; do
  case "$player" in *"$want"*) ;; *) echo "the save file lacks $want"; fail=1 ;; esac
done
grep -q '<levels lvl11="3" lvl12="3"' "$save" || { echo "the stars are not in the save file"; fail=1; }
grep -q '<trophies id4=""' "$save" || { echo "the trophy is not in the save file"; fail=1; }
for shot in packs page start end trophy back restart; do
  [ -s "$out/game_levels_$shot.png" ] || { echo "no shot $shot"; fail=1; }
done
for pair in "packs page" "page start" "start end" "end trophy" "trophy back"; do
  set -- $pair
  if cmp -s "$out/game_levels_$1.png" "$out/game_levels_$2.png"; then
    echo "shots $1 and $2 are identical"
    fail=1
  fi
done
[ "$fail" -eq 0 ] || { cat "$log"; cat "$save"; }
exit $fail
