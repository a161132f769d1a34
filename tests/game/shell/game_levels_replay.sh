#!/usr/bin/env bash
# A replayed session through the level screens, then a restart. A player
# who has seen the opening comics (12 experience, nothing won) presses Play,
# opens pack 1, chooses level 1, starts it from the start panel, wins it
# (cheat key U: the developer's "win now", so the test needs no tile
# positions) and goes back from the end panel to the level page, where the
# counted experience reaches the next rank and a trophy is announced and
# taken with Enter; then level 2 the same way. A second run starts from the
# save file and opens the level page again. Checked: the save file (stars,
# experience, last level, the trophy), the log's level ends and trophy, the
# exit statuses, and that the shots were written and differ. The shots stay
# beside the test (game_levels_*.png) for a person to look at.
set -u
exe=$1
out=${2:-$PWD}
dir=$(cd "$(dirname "$exe")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
save="$work/home/Documents/Quillbeam/Frostpeak Tiles/player.xml"
mkdir -p "$(dirname "$save")" "$work/bin" "$work/game/Resources"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
# The game's own data, plus the developer switch, in a folder of our own.
for item in "$dir"/Resources/*; do ln -s "$item" "$work/game/Resources/"; done
ln -s "$dir/play.url" "$work/game/play.url"
touch "$work/game/Resources/cheating.txt"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

cat >"$save" <<'XML'
<?xml version="1.0"?>
<lastplayer lpname="Ann"/>
<ranks>
	<rank xp="0" title="Candidate"/>
	<rank xp="15" title="Novice"/>
	<rank xp="35" title="Experienced"/>
	<rank xp="55" title="Expert"/>
	<rank xp="75" title="Master"/>
	<rank xp="95" title="Grand Master"/>
</ranks>
<packs>
	<pack id="1" name="Flourishing Lotus" rank="Candidate" price="0"/>
	<pack id="2" name="Golden Shadoof" rank="Novice" price="0"/>
	<pack id="3" name="Bamboo Coppice" rank="Experienced" price="0"/>
	<pack id="4" name="Red Phoenix" rank="Expert" price="0"/>
	<pack id="5" name="Branch of Sakura" rank="Master" price="0"/>
	<pack id="6" name="Azure Dragon" rank="Grand Master" price="0"/>
</packs>
<player name="Ann" totalscore="0" tileset="2" money="0" XP="12" rank="0" ability_slots="1" bonus_slots="1" totaltilesremoved="0" totalbonusused="0" custom_cursor="false" full_screen="false" sound_volume="0.5" music_volume="0.5" seen_start_comics="true" DoTilesShadowing="false" seen_end_comics="false" tutorial_show="false" lastlevel="1" lastpack="1" sessionscount="0">
	<bonuses slot1="2" slot2="0" slot3="0">
		<bonus name="allclickable" id="1" recover="0" impr="0" set="0" />
		<bonus name="tosschips" id="2" recover="0" impr="1" set="0" />
		<bonus name="deleteany" id="3" recover="0" impr="0" set="0" />
		<bonus name="showspec" id="4" recover="0" impr="0" set="0" />
	</bonuses>
	<abilities slot1="3" slot2="0" slot3="0">
		<ability name="startmult" id="1" impr="0" set="0" />
		<ability name="xpmult" id="2" impr="0" set="0" />
		<ability name="fadeunable" id="3" impr="0" set="0" />
		<ability name="tip" id="4" impr="0" set="0" />
	</abilities>
	<trophies />
	<packs />
	<levels />
</player>
XML

# 20 steps a second (few frames: software drawing is slow). Play (title), pack 1, level 1, Enter on the start
# panel, U, Enter on the end panel; the trophy box is answered with Enter;
# then level 2 and back.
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
run() {
  (cd "$work/game" && HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" \
    "$exe" --replay "$@")
}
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
for want in 'XP="18"' 'lastlevel="3"' 'lastpack="1"'; do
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
