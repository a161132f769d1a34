# Shared by the replayed sessions through the level screens (sourced):
# a private home with a save file of one player, Ann, who has seen the
# opening comics, and a game folder of our own holding the game's data and
# the developer switch (cheat key U wins the running level at once, so a
# session needs no tile positions).
#   seed_save XP LEVELS  writes the save file (LEVELS: attributes of <levels>)
#   run LOG ARGS...      replays LOG in the game folder, drawing one step in
#                        $drawEvery (10 unless the script set it; the steps
#                        with shots are drawn whatever it is)
#   save                 the save file's path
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
for item in "$dir"/Resources/*; do ln -s "$item" "$work/game/Resources/"; done
ln -s "$dir/play.url" "$work/game/play.url"
touch "$work/game/Resources/cheating.txt"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

seed_save() {
  cat >"$save" <<XML
<?xml version="1.0"?>
<lastplayer lpname="Ann"/>
<ranks>
	<rank xp="0" title="Candidate"/>
	<rank xp="40" title="Novice"/>
	<rank xp="80" title="Experienced"/>
	<rank xp="120" title="Expert"/>
	<rank xp="160" title="Master"/>
	<rank xp="200" title="Grand Master"/>
</ranks>
<packs>
	<pack id="1" name="Flourishing Lotus" rank="Candidate" price="0"/>
	<pack id="2" name="Golden Shadoof" rank="Novice" price="0"/>
	<pack id="3" name="Bamboo Coppice" rank="Experienced" price="0"/>
	<pack id="4" name="Red Phoenix" rank="Expert" price="0"/>
	<pack id="5" name="Branch of Sakura" rank="Master" price="0"/>
	<pack id="6" name="Azure Dragon" rank="Grand Master" price="0"/>
</packs>
<player name="Ann" totalscore="0" tileset="2" money="0" XP="$1" rank="0" ability_slots="1" bonus_slots="1" totaltilesremoved="0" totalbonusused="0" custom_cursor="false" full_screen="false" sound_volume="0.5" music_volume="0.5" seen_start_comics="true" DoTilesShadowing="false" seen_end_comics="false" tutorial_show="false" lastlevel="1" lastpack="1" sessionscount="0">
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
	<levels $2/>
</player>
XML

}

run() {
  (cd "$work/game" && HOME="$work/home" XDG_DOCUMENTS_DIR="$work/home/Documents" PATH="$work/bin:$PATH" \
    "$exe" --draw-every "${drawEvery:-10}" --replay "$@")
}
