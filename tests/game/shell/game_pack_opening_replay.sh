#!/usr/bin/env bash
# A replayed session to the last level of a pack and the opening of the
# next. The player has one star on levels 1-19 of pack 1 and 39 experience
# (the second pack asks for 40). The level page opens on page 2, where level
# 20 is offered; it is won with three stars (cheat key U); the trophy of the
# pack's last level is announced over the level and taken with Enter; the
# end panel leads to the pack screen, where the counted experience reaches
# the rank: pack 2 opens with its flashes and the rank trophy comes. Checked:
# the save file (stars, experience, the open pack, the last pack and level,
# both trophies), the log lines, the exit status and the shots, which stay
# beside the test (game_pack_opening_*.png) for a person to look at.
. "$(dirname "$0")/level_screens_common.sh"
levels=""
for level in $(seq 1 19); do levels="${levels}lvl1${level}=\"1\" "; done
seed_save 39 "$levels"

# 20 steps a second: Play, pack 1, level 20 on page 2, Enter on the start
# panel, U, Enter for the trophy, Enter on the end panel, Enter for the
# second trophy.
cat >"$work/open.log" <<'LOG'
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
560 key-down Return
562 key-up Return
640 close
LOG
log="$work/log"
run "$work/open.log" --shot "198:$out/game_pack_opening_page2.png" --shot "330:$out/game_pack_opening_trophy.png" \
  --shot "470:$out/game_pack_opening_flash.png" --shot "600:$out/game_pack_opening_open.png" >"$log" 2>&1
status=$?

fail=0
[ "$status" -eq 0 ] || { echo "exit status $status"; fail=1; }
for line in "LevelComplete end" "trophy 9 announced" "pack 2 opened" "trophy 4 announced"; do
  grep -qxF "$line" "$log" || { echo "no line '$line'"; fail=1; }
done
[ "$(grep -c '^pack [0-9] opened$' "$log")" -eq 1 ] || { echo "more than one pack opened"; fail=1; }
player=$(grep -o '<player .*' "$save" | head -1)
for want in 'XP="42"' 'lastlevel="1"' 'lastpack="2"'; do
  case "$player" in *"$want"*) ;; *) echo "the save file lacks $want"; fail=1 ;; esac
done
grep -q 'lvl120="3"' "$save" || { echo "level 20's stars are not in the save file"; fail=1; }
grep -q '<packs id2="" />' "$save" || { echo "pack 2 is not open in the save file"; fail=1; }
grep -q '<trophies id9="" id4="" />' "$save" || { echo "the two trophies are not in the save file"; fail=1; }
for shot in page2 trophy flash open; do
  [ -s "$out/game_pack_opening_$shot.png" ] || { echo "no shot $shot"; fail=1; }
done
if cmp -s "$out/game_pack_opening_flash.png" "$out/game_pack_opening_open.png"; then
  echo "the flash and the opened pack look the same"
  fail=1
fi
[ "$fail" -eq 0 ] || { cat "$log"; cat "$save"; }
exit $fail
