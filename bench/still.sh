#!/usr/bin/env bash
# bench/still.sh [ROUNDS] [QUALITY] [BUILD...]: the processor that the still places of bench/rival.sh take in the
# real window (the saga map, the fullest level at rest, the furnished room with its pet), at a quality level (4
# unless given), each started, left 4 s and then measured over SPAN seconds (15 unless set) as the user and system
# time of all its threads, and of the game's own thread apart. Given several builds, the rounds alternate between
# them, so that a load that changes falls on each alike. A build folder that holds an Assets folder is run in it, with
# that content, so that a build from before a change to the content plays with the content of its time.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-3}
quality=${2:-4}
shift 2 || shift $#
builds=("${@:-build/release}")
span=${SPAN:-15}
# shellcheck source=bench/begin.sh
source bench/begin.sh
start_display
fullest=$(fullest_level)

# ticks PID: the user and system time of all its threads, and of its first thread, the game's, in clock ticks.
ticks() { echo "$(awk '{print $14 + $15}' "/proc/$1/stat") $(awk '{print $14 + $15}' "/proc/$1/task/$1/stat")"; }

place() {
    local name=$1 build=$2 dir
    dir=$scratch/player-$RANDOM
    mkdir "$dir"
    local args=()
    case $name in
        level) player "$dir" "$quality" "save Level $fullest" && args=(--config "$scratch/meta.json" --scene mainScene) ;;
        map) player "$dir" "$quality" ;;
        room) player "$dir" "$quality" \
            'pref GameDataMeta {"furnitureCurrentIndex":11,"roomCurrentIndex":2,"petBought":true}' &&
            args=(--scene HomeDecoration) ;;
    esac
    local here=.
    [[ -d $build/Assets ]] && here=$build
    launch "$name" env --chdir="$here" "$PWD/$build/snugload" --data-dir "$dir" "${args[@]}"
    local pid=$launched
    sleep 4
    local all0 game0 all1 game1
    read -r all0 game0 < <(ticks "$pid")
    sleep "$span"
    read -r all1 game1 < <(ticks "$pid")
    local hz
    hz=$(getconf CLK_TCK)
    printf '%s\t%s\t%s\t%s\n' "$build" "$name" "$(echo "($all1 - $all0) * 100 / ($hz * $span)" | bc -l)" \
        "$(echo "($game1 - $game0) * 100 / ($hz * $span)" | bc -l)" >>"$scratch/cpu"
    close "$pid"
}

alternate_places "$rounds" "${builds[@]}"
echo
echo '| Build, place | % of a core, each round | of which the game'"'"'s thread |'
echo '|---|---|---|'
for build in "${builds[@]}"; do
    for name in map level room; do
        awk -F'\t' -v b="$build" -v n="$name" '$1 == b && $2 == n {
                all = all sep sprintf("%.1f", $3); game = game sep sprintf("%.1f", $4); sep = ", " }
            END { printf "| %s, %s | %s | %s |\n", b, n, all, game }' "$scratch/cpu"
    done
done
