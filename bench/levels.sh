#!/usr/bin/env bash
# levels.sh [LEVELS] [BUILD]: plays that many levels of the classic game in one run, each taken from a customer and
# packed by its solution, and prints the objects and the memory every 25 levels. Whatever a level leaves behind shows
# as a column that keeps growing.
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:-200}
build=${2:-build/release}

commands() {
    echo "wait 3"
    for ((level = 1; level <= levels; ++level)); do
        printf 'click ClientManager.SelectClient\nwait 2\nsolve\nwait 4\nclick Continue\nwait 4\n'
        # The driver keeps what left the game until it is asked for it.
        echo events
        ((level % 25 == 0)) && printf 'save Level\nstats\nmemory\n'
    done
}

echo "level objects resident_mib peak_mib heap_mib"
commands | "$build/playtest" --config config/classic.json 2>/dev/null |
    grep -o '"value":[0-9]*\|"objects":[0-9]*\|"[a-z_]*_mib":[0-9.]*' | cut -d: -f2 | paste -d' ' - - - - - |
    awk '{ printf "%d %d %.1f %.1f %.1f\n", $1 - 1, $2, $3, $4, $5 }'
