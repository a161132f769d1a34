#!/usr/bin/env bash
# Two replayed sessions of the first and the last level.
# 1. Ann, whose tutorial flag is set, opens level 1 of pack 1 from the level
#    page: the start panel shows the first message; OK begins play and the
#    second marks a pair, which is clicked (its places are the ones the log
#    prints for this seed); the third points at the ability, which is
#    clicked; the fourth marks the next pair.
# 2. Ann has won every level but the last of pack 6 and every trophy the
#    last level does not give: level 20 is won (cheat key U), its trophy
#    taken with Enter, the end panel left with Enter, and the closing comics
#    come; Next is clicked and the game closed a moment later, so the save
#    file shows the comics seen only if Next saved it at once.
# Checked: exit statuses, log lines, the save files, and the shots, which
# stay beside the test (game_tutorial_*.png, game_end_comics*.png) for a
# person to look at.
. "$(dirname "$0")/level_screens_common.sh"
fail=0
log="$work/log"

seed_save 0 ""
sed -i 's/tutorial_show="false"/tutorial_show="true"/' "$save"
# 20 steps a second: Play, pack 1, level 1, OK, the marked pair, the ability.
cat >"$work/tutorial.log" <<'LOG'
ivory-input 1
seed 5
rates 20 20
100 move 512 676
106 down left
108 up left
153 move 450 192
157 down left
159 up left
200 move 397 130
204 down left
206 up left
285 key-down Return
287 key-up Return
370 move 318 467
372 down left
374 up left
380 move 366 531
382 down left
384 up left
450 move 60 697
452 down left
454 up left
540 close
LOG
run "$work/tutorial.log" --shot "280:$out/game_tutorial_step1.png" --shot "350:$out/game_tutorial_step2.png" \
  --shot "440:$out/game_tutorial_step3.png" --shot "530:$out/game_tutorial_step4.png" >"$log" 2>&1
status=$?
[ "$status" -eq 0 ] || { echo "tutorial: exit status $status"; fail=1; }
steps=$(grep -o '^tut_curr_msg= [0-9]*' "$log" | tr -d '\n')
[ "$steps" = "tut_curr_msg= 1tut_curr_msg= 2tut_curr_msg= 3tut_curr_msg= 4" ] || {
  echo "tutorial: steps shown '$steps', expected 1 to 4"
  fail=1
}
grep -qxF "tutorial pair at 318,467 and 366,531" "$log" || { echo "tutorial: the second step marked another pair"; fail=1; }
[ "$(grep -c '^delete chip' "$log")" -eq 2 ] || { echo "tutorial: not exactly the marked pair was taken"; fail=1; }
grep -q 'tutorial_show="true"' "$save" || { echo "tutorial: the flag was cleared before the end"; fail=1; }
for shot in step1 step2 step3 step4; do
  [ -s "$out/game_tutorial_$shot.png" ] || { echo "no shot tutorial $shot"; fail=1; }
done
[ "$fail" -eq 0 ] || cat "$log"

levels=""
for pack in 1 2 3 4 5; do
  for level in $(seq 1 20); do levels="${levels}lvl${pack}${level}=\"1\" "; done
done
for level in $(seq 1 19); do levels="${levels}lvl6${level}=\"1\" "; done
seed_save 205 "$levels"
sed -i 's|<packs />|<packs id2="" id3="" id4="" id5="" id6="" />|; s/rank="0"/rank="5"/; s/lastpack="1"/lastpack="6"/' "$save"
sed -i 's|<trophies />|<trophies id4="" id5="" id6="" id7="" id8="" id9="" id10="" id11="" id12="" id13="" />|' "$save"
# Play, pack 6, level 20 on page 2, OK, U, Enter for the trophy, Enter on
# the end panel, Next on the comics.
cat >"$work/comics.log" <<'LOG'
ivory-input 1
seed 5
rates 20 20
100 move 512 676
106 down left
108 up left
153 move 800 610
157 down left
159 up left
200 move 617 580
204 down left
206 up left
330 key-down Return
332 key-up Return
380 key-down U
382 key-up U
420 key-down Return
422 key-up Return
480 key-down Return
482 key-up Return
580 move 974 708
584 down left
586 up left
592 close
LOG
run "$work/comics.log" --shot "575:$out/game_end_comics.png" >"$log" 2>&1
status=$?
[ "$status" -eq 0 ] || { echo "comics: exit status $status"; fail=1; }
for line in "LevelComplete end" "trophy 14 announced"; do
  grep -qxF "$line" "$log" || { echo "comics: no line '$line'"; fail=1; }
done
grep -q 'seen_end_comics="true"' "$save" || { echo "comics: Next did not save the comics as seen"; fail=1; }
grep -q 'lvl620="' "$save" || { echo "comics: level 20 of pack 6 is not in the save file"; fail=1; }
[ -s "$out/game_end_comics.png" ] || { echo "no shot of the closing comics"; fail=1; }
[ "$fail" -eq 0 ] || { cat "$log"; cat "$save"; }
exit $fail
