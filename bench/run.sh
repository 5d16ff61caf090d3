#!/usr/bin/env bash
# bench/run.sh [BUILD]: measures the game against its budgets and prints the tables of docs/benchmarks.md.
# Frames are drawn at 540x960 by the software renderer with two threads, on two cores. It takes about two minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
# shellcheck source=bench/begin.sh
source bench/begin.sh

field() { jq -r ".$2" <<<"$1"; }
round() { printf "%.${2:-1}f" "$1"; }

fullest=$(fullest_level)
largest=$(largest_truck)
measured=("$fullest")
[[ $largest == "$fullest" ]] || measured+=("$largest")

echo "Load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; measured on cores $cores"
echo "The fullest level by the table: $(describe "$fullest"); the largest truck: $(describe "$largest")"
echo
echo '| Level, moment | Frame, level 2 (ms) | Frame, level 4 (ms) | Worst, level 4 (ms) | Logic (ms) | Draws, level 4 | Triangles, level 4 |'
echo '|---|---|---|---|---|---|---|'
for level in "${measured[@]}"; do
    for entry in "carpenter half" "carpenter nearly" "crunch half" "crunch nearly" "autofit half" "autofit nearly" \
        "slidein -"; do
        read -r what packing <<<"$entry"
        two=$(moment "$level" "$what" "$packing" 2)
        four=$(moment "$level" "$what" "$packing" 4)
        printf '| %s, %s | %s | %s | %s | %s | %s | %s |\n' "$level" "$(label "$what" "$packing")" \
            "$(round "$(field "$two" frame_ms)")" "$(round "$(field "$four" frame_ms)")" \
            "$(round "$(field "$four" worst_ms)")" "$(round "$(field "$two" logic_ms)" 3)" \
            "$(field "$four" most_draws)" "$(field "$four" most_triangles)"
    done
done

# place NAME QUALITY OPTIONS...: the answer of `bench` in a place where only what lives moves.
place() {
    local name=$1 quality=$2
    shift 2
    start_playtest "$@"
    seasoned "$quality"
    case $name in
    room) ask 'pref GameDataMeta {"furnitureCurrentIndex":11,"roomCurrentIndex":2,"petBought":true}' >/dev/null ;;
    esac
    ask 'wait 4' >/dev/null
    ask 'bench 120'
    stop_playtest
}
echo
echo '| Place | Frame, level 2 (ms) | Frame, level 4 (ms) | Logic (ms) | Draws, level 4 | Triangles, level 4 |'
echo '|---|---|---|---|---|---|'
for name in saga room; do
    options=()
    [[ $name == room ]] && options=(--scene HomeDecoration)
    two=$(place "$name" 2 "${options[@]}")
    four=$(place "$name" 4 "${options[@]}")
    printf '| %s | %s | %s | %s | %s | %s |\n' "$name" "$(round "$(field "$two" frame_ms)")" \
        "$(round "$(field "$four" frame_ms)")" "$(round "$(field "$two" logic_ms)" 3)" \
        "$(field "$four" most_draws)" "$(field "$four" most_triangles)"
done

# after TAP COMMAND...: the median and the worst of the four seconds after a tap on the menu, at level 2. The menu is
# drawn for a while before it, so that the program's first frame, which makes the driver compile the map's shaders,
# is not counted with the tap's.
after() {
    local tap=$1 answer
    shift
    start_playtest --config "$scratch/meta.json"
    seasoned 2
    for command in "$@"; do ask "$command" >/dev/null; done
    ask 'wait 3' >/dev/null
    ask 'bench 30' >/dev/null
    ask "click $tap" >/dev/null
    answer=$(ask 'bench 240')
    stop_playtest
    printf '%s | %s' "$(round "$(field "$answer" frame_ms)")" "$(round "$(field "$answer" worst_ms)")"
}
echo
echo '| In the four seconds after | Median frame (ms) | Worst frame (ms) |'
echo '|---|---|---|'
echo "| Play on the menu (the fullest level loads) | $(after Play "save Level $fullest") |"
echo "| Decorate on the menu (a room loads) | $(after Decorate) |"
echo "| Trucks on the menu (the shop opens, the big truck turns) | $(after Trucks) |"

# Peak memory of a run through the fullest level at level 4, the dearest, nearly packed.
start_playtest --config "$scratch/meta.json" --scene mainScene
seasoned 4
ask "save Level $fullest" >/dev/null
ask 'wait 5' >/dev/null
ask "solve $(($(load_of "$fullest") - 1))" >/dev/null
ask 'bench 60' >/dev/null
memory=$(ask memory)
stop_playtest
echo
echo "Peak resident memory, fullest level nearly packed at level 4 (playtest): $(round "$(field "$memory" peak_resident_mib)") MiB"

# The real program in a window: the first picture shown, the processor while idle and while minimised, and the peak.
start_display
# stamped PATTERN NAME: seconds from its start to the first line of its stamped log that matches.
stamped() {
    for _ in $(seq 400); do
        local line
        line=$(grep -m1 -F "$1" "$scratch/$2.log" || true)
        [[ -n $line ]] && { echo "${line%% *} - $(<"$scratch/$2.start")" | bc; return; }
        sleep 0.05
    done
    echo "never"
}
# The menu's log is stamped as it arrives.
stamp() { while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done; }

echo "$EPOCHREALTIME" >"$scratch/menu.start"
FRAME_PROBE=$scratch/menu.frames LD_PRELOAD=$PWD/$build/bench/libframe_probe.so taskset -c "$cores" \
    "$build/snugload" --debug 2> >(stamp >"$scratch/menu.log") &
game=$!
started+=("$game")
sleep 4
echo "Start to the first picture shown: $(round "$(first_frame menu)" 2) s; to the menu: $(round "$(stamped "Nav Bar Initialized" menu)" 2) s"
echo "Processor on the still menu: $(cpu "$game" 4) % of a core"
window=$(xdotool search --onlyvisible --name '^Snugload$')
# Without a window manager, the window is marked hidden by hand, as a manager would mark it.
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
sleep 1
echo "Processor while minimised: $(cpu "$game" 4) % of a core"
echo "Peak resident memory of the game in its window, on the menu: $(peak "$game") MiB"
close "$game"

mkdir -p "$scratch/level-player"
player "$scratch/level-player" 4 "save Level $fullest"
launch level "$build/snugload" --data-dir "$scratch/level-player" --config "$scratch/meta.json" --scene mainScene
sleep 4
echo "Processor in the fullest level at rest: $(cpu "$launched" 4) % of a core"
echo "Peak resident memory of the game in its window, in the fullest level at level 4: $(peak "$launched") MiB"
close "$launched"
