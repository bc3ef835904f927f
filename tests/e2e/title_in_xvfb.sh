#!/usr/bin/env bash
# Starts the real game in its own X server, checks a screenshot of the title
# menu, starts a game with a real Space key press, closes the window the way a
# window manager does, and expects exit code 0.
set -euo pipefail
game=$1
send_close=$2
work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

# Every wait below is for something the game or the X server does, with a
# limit a heavily loaded machine still meets: there each step may take many
# times as long as it does on an idle one.
limit=60

# The server takes a display number no other server holds and writes it
# down once it takes connections. It does not reset when its last client
# leaves: a reset as the game connects, just after an xdotool call left,
# would close the game's connection.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
deadline=$((SECONDS + limit))
until [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null || ((SECONDS >= deadline)); do sleep 0.1; done
display_number=$(head -n 1 "$work/display")
[ -n "$display_number" ] || { echo "the X server did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display_number"

export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
"$game" >"$work/game.log" 2>&1 &
game_pid=$!

# Fails with message $1 when the game has ended meanwhile (with its output)
# or when the limit has passed since $deadline was set.
check_waiting() {
  kill -0 "$game_pid" 2>/dev/null || { echo "$1; the game ended:"; cat "$work/game.log"; exit 1; }
  ((SECONDS < deadline)) || { echo "$1"; exit 1; }
}

window=""
deadline=$((SECONDS + limit))
while :; do
  window=$(xdotool search --name "Blusker Wimbolt Vantrel" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  check_waiting "no game window"
  sleep 0.1
done

# Reads the game window's title into $name. The game's first window is
# replaced by another as the game sets up its drawing (a loaded machine shows
# the first one for seconds): a window that has gone is looked for again.
read_title() {
  name=$(xdotool getwindowname "$window" 2>/dev/null) && return
  name=""
  window=$(xdotool search --name "Blusker Wimbolt Vantrel" 2>/dev/null | head -n 1 || true)
}

# Waits for the window's title to be $1, at most $3 seconds (the limit when
# not given); fails with message $2 and the title.
wait_for_title() {
  deadline=$((SECONDS + ${3:-$limit}))
  while :; do
    read_title
    [ "$name" = "$1" ] && return
    check_waiting "$2: title '$name'"
    sleep 0.1
  done
}

# The loading screen (927 frames) shows the versioned title, the menu the plain
# one. The loading screen takes some 15 s on an idle machine and as many
# times longer as its frames do on a loaded one (some 150 s with thirty
# busy processes on its processor): the menu is waited for five minutes.
wait_for_title " Blusker Wimbolt Vantrel v1.1" "no loading screen"
wait_for_title " Blusker Wimbolt Vantrel" "menu never came" $((5 * limit))

# Says what is wrong with a screenshot of the menu, nothing when all is well.
title_shot_problem() {
  import -display "$DISPLAY" -window "$window" "$work/title.png" 2>/dev/null || { echo "no screenshot"; return; }
  local size colours
  size=$(identify -format '%wx%h' "$work/title.png")
  [ "$size" = "800x551" ] || { echo "window is $size"; return; }
  # The menu shows its top-ten table and star dots: far more than a black frame.
  colours=$(convert "$work/title.png" -format '%k' info:)
  [ "$colours" -gt 20 ] || { echo "screenshot has only $colours colours"; return; }
  # The game's title at (235, 164), 331 x 20, in one flat green: thousands of
  # lettering pixels, not a frame; the word gaps stay empty and the box's top
  # and bottom rows hold only a few ticks and tails.
  convert "$work/title.png" -crop 331x20+235+164 +repage txt:- | awk -F'[,:() ]+' '
    NR > 1 {
      x = $1; y = $2; r = $3; g = $4; b = $5
      if (g > 150 && g > r + 40 && g > b + 60) {
        green++
        if ((x >= 102 && x <= 111) || (x >= 216 && x <= 223)) gap++
        if (y == 0 || y == 19) edge++
      }
    }
    END {
      if (green < 1500) print "title lettering shows only " green+0 " green pixels"
      else if (gap > 0) print "title lettering has ink in its word gaps"
      else if (edge > 60) print "title lettering box looks like a frame"
    }'
}

# The menu's first frame follows its title; a loaded machine may take a
# while to show it, so the screenshot is taken again until it shows the menu.
deadline=$((SECONDS + limit))
while :; do
  problem=$(title_shot_problem)
  [ -z "$problem" ] && break
  check_waiting "$problem"
  sleep 0.5
done
[ -n "${WIMBOLT_E2E_SHOT:-}" ] && cp "$work/title.png" "$WIMBOLT_E2E_SHOT"

# Space is held until the level's title shows that the game has seen it: the
# game reads the keys once a frame, and on a loaded machine a short press
# can fall between two frames.
timeout "$limit" xdotool windowactivate --sync "$window" 2>/dev/null ||
  timeout "$limit" xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool keydown --window "$window" space
deadline=$((SECONDS + limit))
while :; do
  read_title
  [ -n "$name" ] && [ "$name" != " Blusker Wimbolt Vantrel" ] && break
  check_waiting "Space did not start a game: title '$name'"
  sleep 0.1
done
xdotool keyup --window "$window" space

"$send_close" "$window"
status=0
deadline=$((SECONDS + limit))
while kill -0 "$game_pid" 2>/dev/null; do
  ((SECONDS < deadline)) || { echo "game did not close"; kill "$game_pid"; exit 1; }
  sleep 0.1
done
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status"; cat "$work/game.log"; exit 1; }
echo "end-to-end: title shown, Space started a game, close request ended with exit code 0"
