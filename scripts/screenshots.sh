#!/usr/bin/env bash
# Retakes the README's screenshots from the real game, played by script: scripts/screenshots.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
[[ -x $build/playtest ]] || scripts/build.sh "$(basename "$build")" playtest
out=docs/screenshots
size="360 640"

# Every command must succeed, or the pictures would show something else than the script meant.
play() {
    local failed
    failed=$("$build/playtest" --seed 3 "$@" 2>/dev/null | grep -v '^{"ok":true' || true)
    [[ -z $failed ]] || { echo "$failed" >&2; exit 1; }
}

play <<COMMANDS
wait 3
shot $out/saga-map.png $size
click HomeNavBarScreen.OnClickLoadGameScene
wait 4
shot $out/customer.png $size
click ClientManager.SelectClient
wait 4
solve 4
wait 1.5
shot $out/puzzle.png $size
solve
# After the coins have flown to their counter.
wait 10
shot $out/level-complete.png $size
COMMANDS

play <<COMMANDS
wait 3
click ShopButton.OnClick
wait 2
shot $out/trucks.png $size
COMMANDS

play --debug --scene HomeDecoration <<COMMANDS
wait 3
$(for _ in {1..7}; do printf 'key x\nwait 0.5\n'; done)
wait 4
shot $out/home.png $size
COMMANDS
ls "$out"
