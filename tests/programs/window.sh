#!/usr/bin/env bash
# The real program in a real window: a click from outside presses a button, through the bars of a wide window.
source tests/programs/common.bash

# Where the first usable button is, by the game's own account.
pattern='"buttons":\[\{"path":"([^"]*)","text":"[^"]*","x":([0-9]+),"y":([0-9]+),"covered":false'
[[ $(printf 'wait 1\nui\n' | "$build/playtest" --scene Gallery) =~ $pattern ]] || fail "the gallery shows no button"
button=${BASH_REMATCH[1]}
x=${BASH_REMATCH[2]}
y=${BASH_REMATCH[3]}

Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
started+=($!)
await "the X server" test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY

"$build/snugload" --scene Gallery --debug 2>"$scratch/game.log" &
game=$!
started+=("$game")
await "the first frame" grep -q "Showing the game at" "$scratch/game.log"
window=$(xdotool search --onlyvisible --name '^Snugload$')
# Several megabytes come with it and the libraries of secure connections behind it.
! grep -q libcurl "/proc/$game/maps" || fail "the HTTP library is loaded, though the game has not gone online"

# In 700x480 the game takes the middle 270x480, a quarter of its own size.
xdotool windowmove "$window" 0 0 windowsize "$window" 700 480
await "the new size" grep -q "Showing the game at 270x480" "$scratch/game.log"
xdotool mousemove --window "$window" $((215 + x / 4)) $((480 - y / 4)) click 1
await "the click on $button" grep -qF "Clicked $button" "$scratch/game.log"

refuses "Another copy" "$build/snugload" --scene Gallery

kill "$game"
wait "$game" || fail "the game did not quit cleanly"
[[ $(stat -c %a "$XDG_DATA_HOME/snugload") == 700 ]] || fail "the data folder is not for its owner alone"
! grep -F '[error]' "$scratch/game.log" || fail "the game logged an error"
