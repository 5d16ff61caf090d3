#!/usr/bin/env bash
# bench/run.sh [BUILD]: measures the game against its budgets and prints the table of docs/benchmarks.md.
# Frames are drawn at 540x960 by the software renderer with two threads. It takes about a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
export LP_NUM_THREADS=2
scratch=$(mktemp -d)
started=()
finish() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap finish EXIT

# With too little memory reported for level 3, the quality manager cannot move a benchmark off level 2.
quality() { printf 'pref Zarnik.Quarnel.QualityTuner.QualityLevel %s\n' "$1"; }
playtest() { "$build/playtest" --memory 3600 "$@" 2>>"$scratch/playtest.log"; }

# A player this far on has long seen the boosters' lessons.
fullest=$'pref Booster1Tutorial 1\npref Booster2Tutorial 1\npref Booster3Tutorial 1\nsave Level 105\nsave CompleteLevel 105'

# The places: the commands that lead there, and the options they need. Level 105 is the first with 28 items, the
# most of any, and it is measured half packed.
way() {
    case $1 in
    level) printf '%s\nwait 3\nclick Take job\nwait 5\nsolve 14\nwait 1\n' "$fullest" ;;
    saga) printf 'wait 3\n' ;;
    room) printf 'pref GameDataMeta {"furnitureCurrentIndex":11,"roomCurrentIndex":2,"petBought":true}\nwait 4\n' ;;
    esac
}
options() {
    case $1 in
    level) echo --scene mainScene ;;
    room) echo --scene HomeDecoration ;;
    esac
}

# field JSON NAME: a number from an answer.
field() { sed -E "s/.*\"$2\":([0-9.]+).*/\1/" <<<"$1"; }
round() { printf "%.${2:-1}f" "$1"; }

# measure PLACE: one line of the table.
measure() {
    local answers frame2 frame4 stats
    # shellcheck disable=SC2046 # the options are words
    answers=$( (quality 2; way "$1"; echo stats; echo bench 120) | playtest $(options "$1"))
    stats=$(sed -n '/"draws"/p' <<<"$answers")
    frame2=$(tail -1 <<<"$answers")
    # shellcheck disable=SC2046
    frame4=$( (quality 4; way "$1"; echo bench 120) | playtest $(options "$1") | tail -1)
    printf '| %s | %s | %s | %s | %s | %s |\n' "$1" "$(round "$(field "$frame2" frame_ms)")" \
        "$(round "$(field "$frame4" frame_ms)")" "$(round "$(field "$frame2" logic_ms)" 3)" \
        "$(field "$stats" draws)" "$(field "$stats" triangles)"
}

# worst NAME OPTIONS...: the median and the longest of the frames after the commands on standard input, at level 2.
# Here things move, so most frames are drawn anew.
worst() {
    local name=$1
    shift
    local answer
    answer=$( (quality 2; cat; echo bench 240) | playtest "$@" | tail -1)
    printf '| %s | %s | %s |\n' "$name" "$(round "$(field "$answer" frame_ms)")" "$(round "$(field "$answer" worst_ms)")"
}

echo "Load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo
echo '| Place | Frame, level 2 (ms) | Frame, level 4 (ms) | Logic (ms) | Draws | Triangles |'
echo '|---|---|---|---|---|---|'
for place in level saga room; do measure "$place"; done

echo
echo '| In the four seconds after | Median frame (ms) | Worst frame (ms) |'
echo '|---|---|---|'
# The place is drawn for a while before the tap, so that its own first frame, which makes the driver compile its
# shaders, is not counted with the tap's.
printf '%s\nwait 3\nbench 30\nclick Take job\n' "$fullest" | worst "the fullest level is taken" --scene mainScene
printf 'wait 3\nbench 30\nclick Play\n' | worst "Play on the menu"
printf 'wait 3\nbench 30\nclick Decorate\n' | worst "Decorate on the menu"
printf 'wait 3\nbench 30\nclick Trucks\n' | worst "Trucks on the menu"
shop=$( (quality 2; printf 'wait 3\nclick Trucks\nwait 2\nstats\n') | playtest | tail -1)
echo
echo "Draws in the truck shop: $(field "$shop" draws)"

# Peak memory of a run through the fullest level at level 4, the dearest.
peak=$( { /usr/bin/time -f %M "$build/playtest" --scene mainScene 2>&1 >/dev/null | tail -1; } < <(
    quality 4
    way level
    echo bench 60
))
echo "Peak resident memory, fullest level at level 4: $((peak / 1024)) MiB"

# The real program in a window. Its log is stamped as it arrives: the first frame logs the size it is shown at.
Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
started+=($!)
for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.05; done
DISPLAY=:$(<"$scratch/display")
export DISPLAY XDG_DATA_HOME=$scratch/data
stamp() { while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done; }
start=$EPOCHREALTIME
"$build/snugload" --debug 2> >(stamp >"$scratch/game.log") &
game=$!
started+=("$game")
# stamped PATTERN: seconds from the start to the first log line that matches.
stamped() {
    for _ in $(seq 400); do
        local line
        line=$(grep -m1 -F "$1" "$scratch/game.log" || true)
        [[ -n $line ]] && { echo "${line%% *} - $start" | bc; return; }
        sleep 0.05
    done
    echo "never"
}
first=$(stamped "Showing the game at")
menu=$(stamped "Nav Bar Initialized")
echo "Start to the first frame: $(round "$first" 2) s; to the menu: $(round "$menu" 2) s"

# cpu SECONDS: the share of one core that the game used over that many seconds.
cpu() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$game/stat")
    sleep "$1"
    after=$(awk '{print $14 + $15}' "/proc/$game/stat")
    echo "$(( (after - before) * 100 / ($(getconf CLK_TCK) * $1) ))%"
}
sleep 3
echo "Processor on the menu, 60 frames a second: $(cpu 4) of a core"
window=$(xdotool search --onlyvisible --name '^Snugload$')
# Without a window manager, the window is marked hidden by hand, as a manager would mark it.
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
sleep 1
echo "Processor while minimised: $(cpu 4) of a core"
echo "Peak resident memory of the game in its window: $(($(awk '/VmHWM/ {print $2}' "/proc/$game/status") / 1024)) MiB"
