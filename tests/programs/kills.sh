#!/usr/bin/env bash
# A kill at any moment of play leaves a state that some frame committed. The game starts again on the same data
# folder without setting anything aside, and the level number and the level counter, which grow in one frame, agree.
# SNUGLOAD_KILLS sets how many kills; CI runs a short form.
source tests/programs/common.bash

kills=${SNUGLOAD_KILLS:-8}
data=$scratch/data
RANDOM=1

# One round of play: a level taken from the menu or the street, packed by its solution and left, then random play.
round() {
    cat <<'COMMANDS'
click HomeNavBarScreen.OnClickLoadGameScene
wait 3
click ClientManager.SelectClient
wait 3
solve
wait 4
click LevelPass.OnClickNextLevel
click Continue
wait 4
monkey 3
key escape
wait 1
COMMANDS
}

# saved ANSWERS N: the Nth saved integer among the answers, 1 when absent, as the game reads it.
saved() {
    local answer
    answer=$(grep -o '"value":[^,}]*' <<<"$1" | sed -n "${2}p")
    answer=${answer#\"value\":}
    [[ $answer == null ]] && answer=1
    echo "$answer"
}

for _ in {1..40}; do round; done >"$scratch/rounds"
for ((kill = 1; kill <= kills; ++kill)); do
    config=config/classic.json
    ((RANDOM % 2)) && config=config/full.json
    # Real time decides the moment, so each kill falls somewhere else in the frame.
    delay=$(printf '%d.%03d' $((RANDOM % 3)) $((RANDOM % 1000)))
    "$build/playtest" --data-dir "$data" --config "$config" --seed "$kill" <"$scratch/rounds" >/dev/null 2>"$scratch/run.log" &
    player=$!
    started=("$player")
    sleep "$delay"
    kill -KILL "$player" 2>/dev/null || true
    wait "$player" 2>/dev/null || true
    started=()

    answers=$(printf 'save Level\nsave CompleteLevel\nwait 1\nstats\n' |
        "$build/playtest" --data-dir "$data" --config "$config" 2>"$scratch/check.log") || fail "no start after kill $kill"
    [[ $(grep -c '^{"ok":true' <<<"$answers") == 4 ]] || fail "kill $kill: $answers"
    grep -q '"exceptions":0' <<<"$answers" || fail "kill $kill: an exception after the start"
    ! grep -qi 'set aside\|\[error\]' "$scratch/check.log" || fail "kill $kill: $(grep -i 'set aside\|\[error\]' "$scratch/check.log")"
    level=$(saved "$answers" 1)
    counter=$(saved "$answers" 2)
    echo "kill $kill, $config after $delay s: level $level" >&2
    ((level == counter)) || fail "kill $kill left Level $level and CompleteLevel $counter"
done
echo "$kills kills, reached level $level"
