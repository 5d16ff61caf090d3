#!/usr/bin/env bash
# An installed game finds its content, and one that cannot start says why in one line.
source tests/programs/common.bash

cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log"
cd /
game=$scratch/prefix/bin/snugload

[[ $("$game" --version) == "snugload "[0-9]* ]] || fail "no version"
refuses "no display" "$game"
refuses "no display" env -u XDG_RUNTIME_DIR "$game"
refuses "no Assets folder" "$game" --assets "$scratch"
echo '<fontconfig/>' >"$scratch/fonts.conf"
refuses "font" env FONTCONFIG_FILE="$scratch/fonts.conf" "$game"

# The game needs a display to get as far as its configuration, so the playtest tool stands in for it.
playtest=("$build/playtest" --assets "$scratch/prefix/share/snugload/Assets")
echo '{"ABTestsConfig": ' >"$scratch/torn.json"
refuses "torn.json is no JSON" "${playtest[@]}" --config "$scratch/torn.json"
# The installed preset is no player's choice: damaged, it leaves the defaults.
cp "$scratch/torn.json" "$scratch/prefix/share/snugload/config/full.json"
[[ $(echo 'wait 1' | "${playtest[@]}" 2>&1) == *'full.json is no JSON object, and the game runs on its defaults'*'{"ok":true}'* ]] ||
    fail "a torn preset kept the game from starting"
echo '{"Misspelt": {}}' >"$scratch/prefix/share/snugload/config/full.json"
[[ $("${playtest[@]}" 2>&1 </dev/null) == *Misspelt* ]] || fail "the installed preset is not the default"
