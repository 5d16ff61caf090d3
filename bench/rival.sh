#!/usr/bin/env bash
# bench/rival.sh [ROUNDS] [BUILD]: the game side by side with a finished 3-D casual game from Debian, neverball, in
# alternating rounds on the same two cores and the same software renderer, at 540x960. For each place and moment it
# prints our figure, the rival's and their ratio, as the median of the rounds with their range. Three rounds take
# about five minutes.
#
# The rival plays its easy level with vsync and anisotropic filtering off: its level screen before the first click,
# where it stands still, and the play after the click, the ball rolling under a still pointer. It never sleeps, so
# its frame cost is its whole frame. Ours are the moments of bench/cases.sh, timed by `playtest bench` (drawn and
# finished, but not shown), and three places in the real window: the still saga map, the fullest level at rest and
# the furnished room. Both are timed in the window by the same probe: a frame's cost there is the time between two
# pictures shown less what the game slept.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
build=${2:-build/release}
# shellcheck source=bench/begin.sh
source bench/begin.sh
start_display
mkdir "$scratch/values"

fullest=$(fullest_level)
largest=$(largest_truck)
measured=("$fullest")
[[ $largest == "$fullest" ]] || measured+=("$largest")
moments=("carpenter half" "carpenter nearly" "crunch half" "crunch nearly" "autofit half" "autofit nearly"
    "slidein -")
# Seconds to settle after a start, and to measure.
settle=4
span=4

# record KEY VALUE...: one value a round.
record() {
    local key=$1
    shift
    echo "$*" >>"$scratch/values/$key"
}

rival_round() {
    local home=$scratch/rival-home
    mkdir -p "$home/.neverball"
    printf 'fullscreen 0\nwidth 540\nheight 960\nvsync 0\naniso 0\n' >"$home/.neverball/neverballrc"
    launch rival env HOME="$home" /usr/games/neverball --level map-easy/easy.sol
    local pid=$launched
    sleep "$settle"
    mark rival
    record rival.cpu.still "$(cpu "$pid" "$span")"
    read -r busy draws _ < <(frames rival)
    record rival.frame.still "$busy"
    record rival.draws.still "$draws"
    xdotool mousemove 270 480 click 1
    sleep 1
    mark rival
    record rival.cpu.play "$(cpu "$pid" "$span")"
    read -r busy draws _ < <(frames rival)
    record rival.frame.play "$busy"
    record rival.draws.play "$draws"
    record rival.first "$(first_frame rival)"
    record rival.peak "$(peak "$pid")"
    close "$pid"
}

# window NAME DIR OPTIONS...: our game in its window for a saved player.
window() {
    local name=$1 dir=$2
    shift 2
    launch "$name" "$build/snugload" --data-dir "$dir" "$@"
    local pid=$launched
    sleep "$settle"
    mark "$name"
    record "ours.cpu.$name" "$(cpu "$pid" "$span")"
    local shown
    read -r busy draws shown < <(frames "$name")
    # Where only changed rectangles are copied into the window no picture is swapped, and the probe sees no frame:
    # the processor's row is then the measure.
    if ((shown > 0)); then
        record "ours.frame.$name" "$busy"
        record "ours.draws.$name" "$draws"
    fi
    record "ours.first.$name" "$(first_frame "$name")"
    record "ours.peak.$name" "$(peak "$pid")"
    close "$pid"
}

ours_round() {
    for level in "${measured[@]}"; do
        for entry in "${moments[@]}"; do
            read -r what packing <<<"$entry"
            for quality in 2 4; do
                local answer
                answer=$(moment "$level" "$what" "$packing" "$quality")
                record "ours.frame.$level.$what.$packing.$quality" "$(printf %.2f "$(jq .frame_ms <<<"$answer")")"
                record "ours.draws.$level.$what.$packing.$quality" "$(jq .most_draws <<<"$answer")"
            done
        done
    done
    local dir=$scratch/player-$RANDOM
    mkdir "$dir"
    player "$dir" 4 "save Level $fullest"
    window level "$dir" --config "$scratch/meta.json" --scene mainScene
    dir=$scratch/player-$RANDOM
    mkdir "$dir"
    player "$dir" 4
    window map "$dir"
    dir=$scratch/player-$RANDOM
    mkdir "$dir"
    player "$dir" 4 'pref GameDataMeta {"furnitureCurrentIndex":11,"roomCurrentIndex":2,"petBought":true}'
    window room "$dir" --scene HomeDecoration
}

echo "Load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; both games on cores $cores"
for ((round = 1; round <= rounds; ++round)); do
    rival_round
    ours_round
done
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

# summary KEY: "MEDIAN (LOW to HIGH)" of its rounds, or "not swapped" when no round had one.
spread() {
    [[ -s $scratch/values/$1 ]] || {
        printf 'not swapped'
        return
    }
    sort -g "$scratch/values/$1" | awk '{ v[NR] = $1 } END { m = v[int((NR + 1) / 2)]; if (NR > 1 && v[1] != v[NR]) printf "%s (%s to %s)", m, v[1], v[NR]; else printf "%s", m }'; }
# ratio OURS RIVAL: the ratios of the rounds, ours over the rival's, as "MEDIAN (LOW to HIGH)".
ratio() {
    [[ -s $scratch/values/$1 && -s $scratch/values/$2 ]] || {
        printf '-'
        return
    }
    paste -d' ' "$scratch/values/$1" "$scratch/values/$2" | awk '$2 > 0 { printf "%.2f\n", $1 / $2 }' >"$scratch/values/ratio"
    spread ratio
}
row() { printf '| %s | %s | %s | %s |\n' "$1" "$(spread "$2")" "$(spread "$3")" "$(ratio "$2" "$3")"; }

echo
echo "Levels by the table: the fullest $(describe "$fullest"); the largest truck $(describe "$largest")."
echo "The rival: neverball's easy level at 540x960, vsync 0, aniso 0."
echo
echo '| Place or moment | Ours | Rival | Ours / rival |'
echo '|---|---|---|---|'
for level in "${measured[@]}"; do
    for entry in "${moments[@]}"; do
        read -r what packing <<<"$entry"
        for quality in 2 4; do
            row "frame (ms), level $level, $(label "$what" "$packing"), quality $quality" \
                "ours.frame.$level.$what.$packing.$quality" rival.frame.play
        done
    done
done
for place in map level room; do
    row "frame (ms) in the window, still $place, quality 4" "ours.frame.$place" rival.frame.still
done
for place in map level room; do
    row "first frame shown (s), $place" "ours.first.$place" rival.first
done
for place in map level room; do
    row "processor (% of a core), still $place" "ours.cpu.$place" rival.cpu.still
done
row "processor (% of a core), fullest level at rest against play" ours.cpu.level rival.cpu.play
for level in "${measured[@]}"; do
    for entry in "${moments[@]}"; do
        read -r what packing <<<"$entry"
        row "draws, level $level, $(label "$what" "$packing"), quality 4" "ours.draws.$level.$what.$packing.4" \
            rival.draws.play
    done
done
for place in map level room; do
    row "peak memory (MiB) in the window, $place" "ours.peak.$place" rival.peak
done
