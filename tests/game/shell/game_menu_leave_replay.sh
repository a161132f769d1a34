#!/usr/bin/env bash
# Every button of the left panel that leads away (Back, Career, Trophies)
# pressed on every menu screen beside it, on each of its pages: the packs,
# the level page of a pack on pages 1 and 2 (Ann has won levels 1-10 of
# pack 1, so the pack opens on page 2) and the trophy shelf on pages 1 and
# 2. One replayed session walks the table below, going between the rows
# through the same buttons, and takes a shot after each row.
# Checked:
#  - the screens entered, in order, are the ones the table and the walk
#    lead to, each once (the game logs "screen <entered> from <left>");
#  - no row leaves the screen black: the part right of the column is lit
#    in every row's shot (shot_probe);
#  - the drawing order around the black fade: while the packs fade out for
#    the level page, and while the level page fades out for the packs, the
#    column stays as lit as before the fade, the level page's page button
#    too, and what the mask covers darkens.
# The shots stay beside the test (game_menu_*.png) for a person to look at.
#   game_menu_leave_replay.sh GAME SHOT_PROBE [OUT]
# Only the steps with shots are drawn.
drawEvery=1000
. "$(dirname "$0")/level_screens_common.sh" "$1" "${3:-$PWD}"
probe=$2
levels=""
for level in $(seq 1 10); do levels="$levels lvl1$level=\"1\""; done
seed_save 0 "$levels"

# The rows: screen, page, button, the screen it leads to (the same screen:
# the button does nothing there).
rows=(
  "PACKS_SCREEN 1 career PACKS_SCREEN"
  "PACKS_SCREEN 1 trophies TROPHIES_SCREEN"
  "TROPHIES_SCREEN 1 trophies TROPHIES_SCREEN"
  "TROPHIES_SCREEN 1 career PACKS_SCREEN"
  "PACKS_SCREEN 1 back TITLE_SCREEN"
  "TROPHIES_SCREEN 1 back TITLE_SCREEN"
  "TROPHIES_SCREEN 2 trophies TROPHIES_SCREEN"
  "TROPHIES_SCREEN 2 career PACKS_SCREEN"
  "TROPHIES_SCREEN 2 back TITLE_SCREEN"
  "PACK_SCREEN 2 back PACKS_SCREEN"
  "PACK_SCREEN 2 career PACKS_SCREEN"
  "PACK_SCREEN 2 trophies TROPHIES_SCREEN"
  "PACK_SCREEN 1 back PACKS_SCREEN"
  "PACK_SCREEN 1 career PACKS_SCREEN"
  "PACK_SCREEN 1 trophies TROPHIES_SCREEN"
)

# 5 steps a second: a slide or fade of half a second takes 3 steps, and few
# frames are drawn. The title is up by step 32.
step=32
events=""
shots=()
expected=""
screen=TITLE_SCREEN
page=1
declare -A at=([play]="512 676" [career]="110 373" [trophies]="110 441" [back]="145 45" [pack1]="450 192"
               [next]="646 731" [previous]="508 731")

# press NAME WAIT: a click on the named place, then WAIT steps.
press() {
  events+="$step move ${at[$1]}"$'\n'"$step down left"$'\n'"$((step + 1)) up left"$'\n'
  step=$((step + 2 + $2))
}
# enter SCREEN: the game enters SCREEN from the present one.
enter() {
  expected+="screen $1 from $screen"$'\n'
  screen=$1
  page=1
  [ "$1" = PACK_SCREEN ] && page=2
}
shot() { shots+=(--shot "$step:$out/game_menu_$1.png"); }

# The way to a screen and page by the buttons.
go() {
  local want=$1 wantPage=$2
  while [ "$screen" != "$want" ] || [ "$page" != "$wantPage" ]; do
    case "$screen:$want" in
      TITLE_SCREEN:*) press play 12; enter PACKS_SCREEN ;;
      PACKS_SCREEN:TROPHIES_SCREEN | PACK_SCREEN:TROPHIES_SCREEN) press trophies 6; enter TROPHIES_SCREEN ;;
      PACKS_SCREEN:PACK_SCREEN) press pack1 6; enter PACK_SCREEN ;;
      TROPHIES_SCREEN:TROPHIES_SCREEN) press next 4; page=2 ;;
      PACK_SCREEN:PACK_SCREEN) press previous 4; page=1 ;;
      *) press career 6; enter PACKS_SCREEN ;;
    esac
  done
}

n=0
for row in "${rows[@]}"; do
  read -r from fromPage button to <<<"$row"
  go "$from" "$fromPage"
  n=$((n + 1))
  # The drawing order around the fade, on the way from the packs to the
  # level page and back.
  if [ "$n" -eq 10 ]; then
    shot page_before
    press back 1
    shot page_fading
    step=$((step + 7))
  elif [ "$to" = "$from" ]; then
    press "$button" 3
  elif [ "$to" = TITLE_SCREEN ]; then
    press "$button" 12
  else
    press "$button" 8
  fi
  [ "$to" != "$from" ] && enter "$to"
  shot "row$n"
  step=$((step + 1))
done
# The packs fading out for the level page.
go PACKS_SCREEN 1
shot packs_before
press pack1 1
shot packs_fading
step=$((step + 6))
enter PACK_SCREEN
close=$((step + 1))

{
  printf 'ivory-input 1\nseed 5\nrates 5 5\n'
  printf '%s' "$events"
  printf '%d close\n' "$close"
} >"$work/menus.log"

log="$work/log"
# Only the frames of the shots are drawn: the screens do not depend on it.
run "$work/menus.log" "${shots[@]}" >"$log" 2>&1
status=$?

fail=0
[ "$status" -eq 0 ] || { echo "exit status $status"; fail=1; }
grep '^screen ' "$log" >"$work/entered"
if ! diff <(printf '%s' "$expected") "$work/entered" >"$work/diff"; then
  echo "the screens entered are not the ones the buttons lead to (- expected, + entered):"
  cat "$work/diff"
  fail=1
fi

# bright SHOT X0 Y0 X1 Y1: the mean brightness of that part of the shot.
bright() { "$probe" "$out/game_menu_$1.png" "$2" "$3" "$4" "$5" || echo -1; }
for ((i = 1; i <= ${#rows[@]}; i++)); do
  lit=$(bright "row$i" 300 60 1000 700)
  [ "$lit" -ge 15 ] || { echo "row $i (${rows[$((i - 1))]}): the screen is black ($lit)"; fail=1; }
done
# same NAME A B WHAT: A and B within 3 of each other.
same() {
  [ "$2" -ge 0 ] && [ "$3" -ge 0 ] && [ $(($2 - $3)) -le 3 ] && [ $(($3 - $2)) -le 3 ] || {
    echo "$1: $4 changed during the fade ($2 before, $3 during)"
    fail=1
  }
}
column="10 330 210 620"
same packs "$(bright packs_before $column)" "$(bright packs_fading $column)" "the column"
same "level page" "$(bright page_before $column)" "$(bright page_fading $column)" "the column"
same "level page" "$(bright page_before 502 725 514 737)" "$(bright page_fading 502 725 514 737)" "the page button"
before=$(bright packs_before 620 320 1000 700)
during=$(bright packs_fading 620 320 1000 700)
[ "$during" -lt $((before - 10)) ] || { echo "packs: the mask did not darken the packs ($before, $during)"; fail=1; }
before=$(bright page_before 960 600 1020 700)
during=$(bright page_fading 960 600 1020 700)
[ "$during" -lt $((before - 10)) ] || { echo "level page: the mask did not darken the room ($before, $during)"; fail=1; }
[ "$fail" -eq 0 ] || cat "$log"
exit $fail
