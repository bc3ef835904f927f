#!/usr/bin/env bash
# Starts the real game in its own X server, checks a screenshot of the title
# menu, starts a game with a real Space key press, closes the window the way a
# window manager does, and expects exit code 0.
set -euo pipefail
game=$1
send_close=$2
work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

# The server takes a display number no other server holds and writes it
# down once it takes connections. It does not reset when its last client
# leaves: a reset as the game connects, just after an xdotool call left,
# would close the game's connection.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
display_number=$(head -n 1 "$work/display")
[ -n "$display_number" ] || { echo "the X server did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$display_number"

export SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data"
"$game" >"$work/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "Blusker Wimbolt Vantrel" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "no game window"; cat "$work/game.log"; exit 1; }

# The loading screen (927 frames) shows the versioned title, the menu the plain one.
for _ in $(seq 100); do
  name=$(xdotool getwindowname "$window" 2>/dev/null || true)
  [ "$name" = " Blusker Wimbolt Vantrel v1.1" ] && break
  sleep 0.1
done
[ "$name" = " Blusker Wimbolt Vantrel v1.1" ] || { echo "no loading screen: title '$name'"; exit 1; }
for _ in $(seq 600); do
  name=$(xdotool getwindowname "$window" 2>/dev/null || true)
  [ "$name" = " Blusker Wimbolt Vantrel" ] && break
  sleep 0.1
done
[ "$name" = " Blusker Wimbolt Vantrel" ] || { echo "menu never came: title '$name'"; exit 1; }
sleep 1

import -display "$DISPLAY" -window "$window" "$work/title.png"
size=$(identify -format '%wx%h' "$work/title.png")
[ "$size" = "800x551" ] || { echo "window is $size"; exit 1; }
# The menu shows its top-ten table and star dots: far more than a black frame.
colours=$(convert "$work/title.png" -format '%k' info:)
[ "$colours" -gt 20 ] || { echo "screenshot has only $colours colours"; exit 1; }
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
    if (green < 1500) { print "title lettering shows only " green+0 " green pixels"; exit 1 }
    if (gap > 0) { print "title lettering has ink in its word gaps"; exit 1 }
    if (edge > 60) { print "title lettering box looks like a frame"; exit 1 }
  }' || exit 1
[ -n "${WIMBOLT_E2E_SHOT:-}" ] && cp "$work/title.png" "$WIMBOLT_E2E_SHOT"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key --window "$window" --delay 200 space
sleep 1
name=$(xdotool getwindowname "$window")
case "$name" in
  " Blusker Wimbolt Vantrel") echo "Space did not start a game"; exit 1 ;;
esac

"$send_close" "$window"
status=0
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then echo "game did not close"; kill "$game_pid"; exit 1; fi
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status"; cat "$work/game.log"; exit 1; }
echo "end-to-end: title shown, Space started a game, close request ended with exit code 0"
