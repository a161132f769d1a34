#!/usr/bin/env bash
# Random but plausible input through the real game (--autoplay random): from
# each seed a run of STEPS steps of clicks (mostly on the buttons the screen
# polls and on the board's tiles), keys, hostile typed text and focus
# changes, odd seeds from a fresh documents folder (the first player named
# by whatever gets typed), even ones from a save file with two players;
# seeds divisible by three start in a level of the first pack (--level), so
# the board and what follows it are reached within a short run.
# A run fails on
#   - a crash or any exit status but 0, or a run that ended before its steps,
#   - a sanitizer report,
#   - an error line in the log (error, FAILED, No resource),
#   - a screen left black for more than 3 s of game time,
#   - a save file that no longer loads with the game's loader, or whose
#     players are not the ones the game's player list showed at the end
#     (when the run reached the menus at all).
# Pictures of the first sight of each screen (and of any black one) go to
# random_input/seedN/ beside the test for a person to look at.
#
#   game_random_input.sh GAME PLAYER_FILE_CHECK OUT STEPS DRAW_EVERY SEED...
set -u
exe=$1
checker=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
out=$3/random_input
steps=$4
drawEvery=$5
shift 5
dir=$(cd "$(dirname "$exe")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$out"
mkdir -p "$out" "$work/bin" "$work/game/Resources"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
for item in "$dir"/Resources/*; do ln -s "$item" "$work/game/Resources/"; done
ln -s "$dir/play.url" "$work/game/play.url"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Two players as a long-time player's file has them.
twoPlayers() {
  local name tileset
  printf '<?xml version="1.0"?>\n<lastplayer lpname="Ann"/>\n'
  for name in Ann Bob; do
    tileset=$([ "$name" = Ann ] && echo 2 || echo 1)
    cat <<XML
<player name="$name" totalscore="0" tileset="$tileset" money="0" XP="0" rank="0" ability_slots="1" bonus_slots="1" totaltilesremoved="0" totalbonusused="0" custom_cursor="false" full_screen="false" sound_volume="0.5" music_volume="0.5" seen_start_comics="true" DoTilesShadowing="false" seen_end_comics="false" tutorial_show="false" lastlevel="1" lastpack="1" sessionscount="0">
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
  done
}

fail=0
for seed in "$@"; do
  home="$work/home$seed"
  save="$home/Documents/Quillbeam/Frostpeak Tiles/player.xml"
  shots="$out/seed$seed"
  log="$work/seed$seed.log"
  mkdir -p "$(dirname "$save")" "$shots"
  [ $((seed % 2)) -eq 0 ] && twoPlayers >"$save"
  levelArgs=()
  [ $((seed % 3)) -eq 0 ] && levelArgs=(--level "pk1lv$((seed % 20 + 1))")
  start=$SECONDS
  (cd "$work/game" && HOME="$home" XDG_DOCUMENTS_DIR="$home/Documents" PATH="$work/bin:$PATH" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$exe" --fixed-step --seed "$seed" "${levelArgs[@]}" --autoplay random \
      --autoplay-steps "$steps" --autoplay-draw-every "$drawEvery" --autoplay-shots "$shots") >"$log" 2>&1
  status=$?
  echo "seed $seed: $((SECONDS - start)) s, $(grep '^random: screens' "$log")"
  seedFail=0
  problem() { echo "seed $seed: $*"; seedFail=1; fail=1; }
  [ "$status" -eq 0 ] || problem "exit status $status"
  grep -q "^random: done at step $steps\$" "$log" || problem "the run ended before its $steps steps"
  grep -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log" >/dev/null && problem "sanitizer report"
  if grep -i -E "No resource|error|FAILED" "$log" | grep -v -q -- "--- No error"; then
    problem "error lines:"
    grep -i -E "No resource|error|FAILED" "$log" | grep -v -- "--- No error" | head -10
  fi
  grep "^random: black screen" "$log" && problem "a black screen (see $shots)"

  # The players the list showed against those the save file gives the
  # game's loader.
  shown=$(sed -n 's/^random: player //p' "$log" | sort)
  if [ -f "$save" ]; then
    result=$("$checker" "$save")
    echo "$result" | grep -q '^check: state=loaded ' || problem "the save file does not load: $(echo "$result" | grep '^check:')"
    saved=$(echo "$result" | sed -n 's/^name: //p' | sort)
  else
    saved=
  fi
  # A run that stays in the level it started in never shows the list, and
  # the list is built again when the menus come back: its rows say nothing.
  grep "^random: screens" "$log" | grep -q "TITLE_SCREEN\|SELECT_PLAYER_SCREEN" || shown=$saved
  [ "$shown" = "$saved" ] || problem "players shown: [$(echo $shown)], in the save file: [$(echo $saved)]"
  current=$(sed -n 's/^random: current player //p' "$log")
  if [ -n "$current" ] && ! printf '%s\n' "$saved" | grep -qxF -- "$current"; then
    problem "the current player '$current' is not in the save file"
  fi
  if [ "$seedFail" -ne 0 ]; then
    grep "^autoplay: screen\|^random:" "$log" | tail -15
    cp "$log" "$out/seed$seed.log"
  fi
done
exit $fail
