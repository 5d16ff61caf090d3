#!/usr/bin/env bash
# bench/cases.sh: the levels and moments that the benchmarks play, sourced through bench/begin.sh, which makes
# $scratch after its callers set $build. Each case is played by `playtest` on a level of the main table chosen by
# rule, so that a new table is measured in the same way, and answers with the JSON of `bench`.
# shellcheck disable=SC2154 # $build and $scratch are the caller's

table=Assets/_Game/Content/LevelDesignData/LevelInfoJsonData.txt

# The main table, a level a line: ID TRUCK CELLS ITEMS LOAD. ITEMS counts the shelf with its spares, as the customers'
# card does; LOAD only the shelf's items that the truck takes, whose entries end in the flag 0.
levels() {
    jq -r '.[] | "\(.id) \(.car) \(.itemCount) \([.item | split(",")[] | select(endswith("_0"))] | length)"' "$table" |
        awk '{ split($2, side, "_"); print $1, $2, side[1] * side[2] * side[3], $3, $4 }'
}
# The fullest level has the most items, and of those the largest truck; the largest truck, of those the most items.
fullest_level() { levels | sort -k4,4nr -k3,3nr -k1,1n | head -1 | cut -d' ' -f1; }
largest_truck() { levels | sort -k3,3nr -k4,4nr -k1,1n | head -1 | cut -d' ' -f1; }
# describe ID: "126 (5x4x7, 28 items)".
describe() { levels | awk -v id="$1" '$1 == id { gsub("_", "x", $2); printf "%s (%s, %d items)", $1, $2, $4 }'; }
items_of() { levels | awk -v id="$1" '$1 == id { print $4 }'; }
load_of() { levels | awk -v id="$1" '$1 == id { print $5 }'; }
truck_of() { levels | awk -v id="$1" '$1 == id { gsub("_", ",", $2); print $2 }'; }

# The flows that choose their level from the save: with customers the job would come from the seed. The full game
# without them, and the classic one, in which the next level slides in along the street after a win.
flows() {
    jq '.ABTestsConfig.ClientFeature = false' config/full.json >"$scratch/meta.json"
    echo '{"ABTestsConfig": {"ClientFeature": false, "SplittableItems": true, "BetterControls": true}}' \
        >"$scratch/classic.json"
}

# With too little memory reported for level 3, the quality manager cannot move a benchmark off level 2.
# On the cores of bench/window.sh where they are set.
start_playtest() {
    coproc PLAYTEST { ${cores:+taskset -c "$cores"} "$build/playtest" --memory 3600 "$@" 2>>"$scratch/playtest.log"; }
}
# ask COMMAND: its answer; a failed one stops the run.
ask() {
    local answer
    echo "$1" >&"${PLAYTEST[1]}"
    IFS= read -r answer <&"${PLAYTEST[0]}"
    [[ $answer == '{"ok":true'* ]] || { echo "playtest: $1: $answer" >&2; return 1; }
    echo "$answer"
}
stop_playtest() {
    local input=${PLAYTEST[1]}
    exec {input}>&-
    wait "$PLAYTEST_PID" || true
}

# A player this far on has long learnt to drag, turn and scroll, so that no hint's hand moves over a level, and has
# seen the boosters' lessons and has a few of each.
seasoned() {
    ask "pref Zarnik.Quarnel.QualityTuner.QualityLevel $1" >/dev/null
    for lesson in ItemDrag ItemClickOn Tiaodrag; do ask "save tutorial_$lesson true" >/dev/null; done
    for booster in 1 2 3; do ask "pref Booster${booster}Tutorial 1" >/dev/null; done
    ask 'pref GameDataMeta {"booster1Count":9,"booster2Count":9,"booster3Count":9}' >/dev/null
}

# player DIR QUALITY [COMMAND...]: a saved player in DIR for the game in its window, seasoned, with the commands'
# prefs and saves.
player() {
    local dir=$1 quality=$2
    shift 2
    start_playtest --data-dir "$dir"
    seasoned "$quality"
    for command in "$@"; do ask "$command" >/dev/null; done
    stop_playtest
}

# The coprocess is not reached from a pipeline, so answers are read whole first.
# shelf_point: "X Y" of the first item still on the shelf.
shelf_point() {
    local answer
    answer=$(ask level)
    jq -r '[.items[] | select(.inTruck | not) | select(.x != null)][0] | "\(.x) \(.y)"' <<<"$answer"
}
# truck_in_play: "5,4,7".
truck_in_play() {
    local answer
    answer=$(ask level)
    jq -r '.size | join(",")' <<<"$answer"
}

# label MOMENT PACKING: how a table names it.
label() {
    local packed=", $2 packed"
    [[ $2 == - ]] && packed=
    case $1 in
    carpenter) echo "carpenter at work$packed" ;;
    crunch) echo "crunch$packed" ;;
    autofit) echo "auto-fit landing$packed" ;;
    slidein) echo "slide-in" ;;
    esac
}

# moment LEVEL MOMENT PACKING QUALITY: the answer of `bench` over the moment.
#   carpenter  the level at rest, packed so far, the carpenter sawing beside the truck
#   crunch     a crunch on the first item on the shelf
#   autofit    an auto-fit of it, as it flies and lands; nearly packed, it lands the last item but one
#   slidein    the level slides in along the street after the one before is won (packing is not used)
# PACKING is half (half the load in the truck) or nearly (all the load but one); the spares stay on the shelf besides.
moment() {
    local level=$1 moment=$2 packing=$3 quality=$4
    local items packed
    items=$(load_of "$level")
    if [[ $moment == slidein ]]; then
        start_playtest --config "$scratch/classic.json" --scene mainScene
        seasoned "$quality"
        ask "save Level $((level - 1))" >/dev/null
        ask 'wait 5' >/dev/null
        ask solve >/dev/null
        # It comes once the truck before has closed and driven off.
        local truck
        truck=$(truck_of "$level")
        for _ in $(seq 100); do
            ask 'wait 0.05' >/dev/null
            [[ $(truck_in_play) == "$truck" ]] && break
        done
        ask 'bench 150'
        stop_playtest
        return
    fi
    [[ $packing == half ]] && packed=$((items / 2)) || packed=$((items - 1))
    [[ $moment == autofit && $packing == nearly ]] && packed=$((items - 2))
    start_playtest --config "$scratch/meta.json" --scene mainScene
    seasoned "$quality"
    ask "save Level $level" >/dev/null
    ask 'wait 5' >/dev/null
    ask "solve $packed" >/dev/null
    ask 'wait 1' >/dev/null
    case $moment in
    carpenter) ask 'bench 120' ;;
    crunch | autofit)
        local point
        point=$(shelf_point)
        ask "click InGameBoostersUIManager.OnClickBooster$([[ $moment == crunch ]] && echo 1 || echo 2)" >/dev/null
        ask 'wait 0.3' >/dev/null
        ask "tap $point" >/dev/null
        ask 'bench 180'
        ;;
    esac
    stop_playtest
}
