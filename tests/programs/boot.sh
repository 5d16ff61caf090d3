#!/usr/bin/env bash
# The real program boots in a real window: the services come up in order, the saved player is loaded, and the flags
# choose the first scene.
source tests/programs/common.bash

Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
started+=($!)
await "the X server" test -s "$scratch/display"
DISPLAY=:$(<"$scratch/display")
export DISPLAY

# in_order FILE TEXT...: each text is on a line of the file, after the line of the one before.
in_order() {
    local file=$1 after=0 found
    for text in "${@:2}"; do
        found=$(tail -n +$((after + 1)) "$file" | grep -nF -m1 -- "$text" | cut -d: -f1) ||
            fail "no line with '$text' after line $after of $file"
        after=$((after + found))
    done
}

for run in classic:mainScene:GameInstaller full:MainMenu:MainInstaller; do
    IFS=: read -r preset scene installer <<<"$run"
    data=$scratch/$preset
    log=$scratch/$preset.log
    # A player with coins and a record that holds only part of its fields.
    printf 'save Gold 321\npref GameDataMeta "{\\"stars\\":7}"\n' |
        "$build/playtest" --data-dir "$data" >/dev/null 2>"$scratch/prepare.log"

    "$build/snugload" --data-dir "$data" --config "config/$preset.json" 2>"$log" &
    game=$!
    started+=("$game")
    await "$scene under $preset" grep -qF "$installer</color> injections complete" "$log"
    kill "$game"
    wait "$game" || fail "the game did not quit cleanly under $preset"

    in_order "$log" \
        "ProjectInstaller</color> setup complete in <color=aqua>Persistent</color>" \
        "ProjectInstaller</color> injections complete" \
        "LoadingInstaller</color> setup complete in <color=aqua>Boot</color>" \
        "[DATA] GameDataMeta loaded from" \
        "game data loaded" \
        "LoadingInstaller</color> disposed" \
        "$installer</color> setup complete in <color=aqua>$scene</color>"
    ! grep -F '[error]' "$log" || fail "the game logged an error under $preset"

    answers=$(printf 'save Gold\npref GameDataMeta\n' | "$build/playtest" --data-dir "$data" 2>"$scratch/check.log")
    [[ $answers == *'"value":321'* ]] || fail "the coins were lost under $preset: $answers"
    [[ $answers == *'\"stars\":7'* ]] || fail "the stars were lost under $preset: $answers"
done
