#!/usr/bin/env bash
# Prints the first jobs that customers offer a seeded new player, as "level(items)", by packing each one:
#   scripts/first-jobs.sh [PRESET] [SEED] [JOBS] [BUILD_FOLDER]      e.g. scripts/first-jobs.sh classic 1 12
# The boosters' first-use cards are marked as seen, so that the known solution packs each level; the draw of the jobs
# is the game's own, and the same seed gives the same jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-classic}
seed=${2:-1}
jobs=${3:-12}
build=${4:-build/release}
[[ -x $build/playtest ]] || scripts/build.sh "$(basename "$build")" playtest

coproc GAME { "$build/playtest" --seed "$seed" --config "config/$preset.json" 2>/dev/null; }
ask() {
    echo "$1" >&"${GAME[1]}"
    read -r answer <&"${GAME[0]}"
}

for booster in 1 2 3; do ask "pref Booster${booster}Tutorial 1"; done
ask "wait 4"
offered=()
packing=false
for ((step = 0; step < 400 && ${#offered[@]} < jobs; ++step)); do
    ask "level"
    if $packing && [[ $answer == *'"playable":true'* ]]; then
        ask "solve"
        # A level that its solution did not finish is marked.
        [[ $answer == '{"ok":true'* ]] || offered[-1]+="?"
        ask "wait 6"
        packing=false
        continue
    fi
    ask "ui"
    if [[ $answer == *'"ClientManager.SelectClient"'* ]]; then
        ask "get ClientManager"
        level=$(grep -o '"Level":[0-9]*' <<<"$answer" | cut -d: -f2)
        items=$(grep -o '"ItemCount":[0-9]*' <<<"$answer" | cut -d: -f2)
        offered+=("$level($items)")
        ask "click ClientManager.SelectClient"
        ask "wait 4"
        packing=true
        continue
    fi
    ask "onwards"
    ask "wait 2"
done
echo "$preset $seed ${offered[*]}"
