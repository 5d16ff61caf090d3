#!/usr/bin/env bash
# A kill at any moment of play loses nothing that the player has earned and pays nothing twice. Each kill falls at a
# random moment of real time, or at one of the moments where a reward waits for a screen: the celebration before the
# level-complete screen, that screen, the classic end screen, the second between the truck closing on a golden item and
# its drive-off, and a gift not yet opened. After each kill
# the game starts again on the same data folder, and its coins, packages, boosters, gift, race score and level must be
# those of the last start plus exactly what the levels counted since then earned.
# SNUGLOAD_KILLS sets how many random kills, SNUGLOAD_MOMENTS how often each moment is tried; CI runs a short form.
source tests/programs/common.bash

kills=${SNUGLOAD_KILLS:-8}
moments=${SNUGLOAD_MOMENTS:-1}
RANDOM=1

# The lines of a script that the game answers, one answer each.
commands() { grep -v '^\s*\(#.*\)\?$'; }

# One level from the menu: packed, its earnings printed before the truck can leave, then the map's gift if it has one.
full_round() {
    cat <<'COMMANDS'
wait 2
click HomeNavBarScreen.OnClickLoadGameScene
wait 3
click ClientManager.SelectClient
wait 3
solve
get MainUi
get UIGameManager
wait 5
click LevelPass.OnClickNextLevel
wait 2
click GetGoldenItemScreen.OnClickLeaveToMainMenu
wait 4
click GiftPanal.OnClickOpenGift
wait 7
click GiftPanal.exitButton
wait 2
COMMANDS
}

classic_round() {
    cat <<'COMMANDS'
wait 2
click ClientManager.SelectClient
wait 3
solve
get MainUi
wait 4
click Continue
wait 1
COMMANDS
}

# first NAME ANSWER: the first integer that the answer gives the name, as a member or as a member of a saved record.
first() {
    local found
    found=$(grep -o "\\\\\\?\"$1\\\\\\?\":-\\?[0-9]*" <<<"$2" | head -n 1) || true
    found=${found##*:}
    echo "${found:-0}"
}

# saved ANSWER: the value of a `save` or `pref` answer, 0 when absent.
saved() {
    local value
    value=$(grep -o '"value":-\?[0-9]*' <<<"$1" | sed 's/.*://') || true
    echo "${value:-0}"
}

# A preset's own data folder and its state after the last start: level, coins, packages, boosters, gift, race score.
declare -A level gold packages boosters gift score
gift_gold=() gift_boosters=()

# check PRESET WHAT: starts the game on the preset's data, checks that the start paid what was owed, and records the
# state in the arrays above.
check() {
    local preset=$1 what=$2 answers
    answers=$(printf 'save Level\nsave CompleteLevel\nsave Gold\nsave GoldOwed\nwait 1\nsave Gold\nsave GoldOwed\npref GameDataMeta\npref GotGift\nget GiftManager\nstats\n' |
        "$build/playtest" --data-dir "$scratch/$preset" --config "config/$preset.json" 2>"$scratch/check.log") ||
        fail "no start after $what"
    [[ $(grep -c '^{"ok":true' <<<"$answers") == 11 ]] || fail "$what: $answers"
    grep -q '"exceptions":0' <<<"$answers" || fail "$what: an exception after the start"
    # The start brings a counter left behind up to the level, and says so: a frame torn in two.
    local damage='set aside\|\[error\]\|is ahead of'
    ! grep -qi "$damage" "$scratch/check.log" || fail "$what: $(grep -i "$damage" "$scratch/check.log")"

    local lines
    mapfile -t lines <<<"$answers"
    local now counter
    now=$(saved "${lines[0]}")
    counter=$(saved "${lines[1]}")
    ((now == 0)) && now=1
    ((counter == 0)) && counter=1
    ((now == counter)) || fail "$what left Level $now and CompleteLevel $counter"
    (($(saved "${lines[5]}") == $(saved "${lines[2]}") + $(saved "${lines[3]}"))) || fail "$what: the start paid ${lines[3]} into ${lines[2]} as ${lines[5]}"
    (($(saved "${lines[6]}") == 0)) || fail "$what: still owed after the start: ${lines[6]}"

    local record=${lines[7]}
    level[$preset]=$now
    gold[$preset]=$(saved "${lines[5]}")
    packages[$preset]=$(first availableFurniture "$record")
    boosters[$preset]=$(($(first booster1Count "$record") + $(first booster2Count "$record") + $(first booster3Count "$record")))
    score[$preset]=$(first leaderboardScore "$record")
    gift[$preset]=$(saved "${lines[8]}")
    if ((${#gift_gold[@]} == 0)) && grep -q '"goldCount"' <<<"${lines[9]}"; then
        mapfile -t gift_gold < <(grep -o '"goldCount":[0-9]*' <<<"${lines[9]}" | sed 's/.*://')
        local counts
        mapfile -t counts < <(grep -o '"booster[123]Count":[0-9]*' <<<"${lines[9]}" | sed 's/.*://')
        for ((i = 0; i < ${#gift_gold[@]}; ++i)); do
            gift_boosters[i]=$((counts[3 * i] + counts[3 * i + 1] + counts[3 * i + 2]))
        done
    fi
}

# The gift that the map gives on a stage, as the gift service numbers them.
gift_of() { (($1 == 10 || $1 == 20)) && echo $(($1 / 10)) || echo 0; }

# settle PRESET WHAT ANSWERS: after a kill, the new state must be the old one and what the counted levels earned.
settle() {
    local preset=$1 what=$2 answers=$3
    local before_level=${level[$preset]} before_gold=${gold[$preset]} before_packages=${packages[$preset]}
    local before_boosters=${boosters[$preset]} before_score=${score[$preset]} before_gift=${gift[$preset]}
    check "$preset" "$what"

    # Each win's coins and stars, in order, as its level ended.
    local earned=() stars=() line
    while IFS= read -r line; do
        if [[ $line == *'"_phase":"Won"'* ]]; then
            earned+=("$(first endGameGoldCount "$line")")
            stars+=(0)
        elif [[ $line == *'"levelStars"'* ]] && ((${#stars[@]})); then
            stars[-1]=$(first levelStars "$line")
        fi
    done <<<"$answers"

    local counted=$((level[$preset] - before_level))
    ((counted >= 0)) || fail "$what: Level went back from $before_level to ${level[$preset]}"
    ((counted <= ${#earned[@]})) || fail "$what: $counted levels counted, but only ${#earned[@]} won"

    local coins=0 race=0 golden=0
    for ((i = 0; i < counted; ++i)); do
        coins=$((coins + earned[i]))
        race=$((race + stars[i]))
        [[ $preset == full ]] && (((before_level + i) % 3 == 0)) && golden=$((golden + 3))
    done
    # A stage's gift is taken between the starts when the player left the stage, or stands on it with it taken.
    local gifts=0 extra=0
    if [[ $preset == full ]]; then
        for ((stage = before_level; stage <= level[$preset]; ++stage)); do
            ((stage % 10 == 0)) || continue
            ((stage == before_level && before_gift == 1)) && continue
            ((stage == level[$preset] && gift[$preset] == 0)) && continue
            gifts=$((gifts + gift_gold[$(gift_of "$stage")]))
            extra=$((extra + gift_boosters[$(gift_of "$stage")]))
        done
    fi

    echo "$what: level $before_level to ${level[$preset]}, coins ${gold[$preset]}" >&2
    ((gold[$preset] == before_gold + coins + gifts)) ||
        fail "$what: coins $before_gold became ${gold[$preset]}, not +$coins for levels and +$gifts for gifts"
    ((packages[$preset] == before_packages + golden)) ||
        fail "$what: packages $before_packages became ${packages[$preset]}, not +$golden"
    ((boosters[$preset] == before_boosters + extra)) ||
        fail "$what: boosters $before_boosters became ${boosters[$preset]}, not +$extra"
    ((score[$preset] == before_score + race)) || fail "$what: race score $before_score became ${score[$preset]}, not +$race"
}

# prepare PRESET: a player who has learnt the boosters and, so that the levels keep to the menu, begun a home.
prepare() {
    printf '%s\n' 'pref Booster1Tutorial 1' 'pref Booster2Tutorial 1' 'pref Booster3Tutorial 1' \
        'pref GameDataMeta "{\"furnitureCurrentIndex\":0}"' 'wait 1' |
        "$build/playtest" --data-dir "$scratch/$1" --config "config/$1.json" >/dev/null 2>"$scratch/prepare.log" ||
        fail "could not prepare $1"
    check "$1" "preparing $1"
}

# reach PRESET TEST: moves the player on to the first level from here that passes the test of `target`.
reach() {
    local preset=$1 test=$2 target=${level[$1]}
    until eval "$test"; do target=$((target + 1)); done
    ((target == level[$preset])) && return
    printf '%s\n' "save Level $target" "save CompleteLevel $target" "pref GotGift 0" 'wait 0.1' |
        "$build/playtest" --data-dir "$scratch/$preset" --config "config/$preset.json" >/dev/null 2>"$scratch/prepare.log"
    check "$preset" "moving to level $target"
}

answered() { (($(wc -l <"$scratch/answers") >= $1)); }

# killed_at PRESET SEED SCRIPT: plays the script, which stops at a moment, and kills the game there. The last
# command must be a probe of the moment, which gives its answer to $probe.
killed_at() {
    local preset=$1 seed=$2 script=$3 expected
    expected=$(commands <<<"$script" | wc -l)
    rm -f "$scratch/in" && mkfifo "$scratch/in"
    "$build/playtest" --data-dir "$scratch/$preset" --config "config/$preset.json" --seed "$seed" <"$scratch/in" \
        >"$scratch/answers" 2>"$scratch/run.log" &
    player=$!
    started=("$player")
    exec 3>"$scratch/in"
    commands <<<"$script" >&3
    await "the moment" answered "$expected"
    kill -KILL "$player" 2>/dev/null || true
    exec 3>&-
    wait "$player" 2>/dev/null || true
    started=()
    probe=$(tail -n 1 "$scratch/answers")
}

declare -A tried
try_moment() {
    local preset=$1 name=$2 condition=$3 script=$4 seed=$5
    killed_at "$preset" "$seed" "$script"
    grep -q "$condition" <<<"$probe" || fail "$name was not reached: $probe"
    settle "$preset" "kill $name" "$(cat "$scratch/answers")"
    tried[$name]=$((${tried[$name]:-0} + 1))
}

for preset in full classic; do prepare "$preset"; done
{
    echo 'ads none'
    for _ in {1..100}; do full_round; done
} >"$scratch/full.rounds"
{
    echo 'ads none'
    for _ in {1..200}; do classic_round; done
} >"$scratch/classic.rounds"

# won PRESET SECONDS PROBE: a level played to its win and its earnings, that much time after it, and the probe.
won() {
    local upto=8
    [[ $1 == classic ]] && upto=5
    printf 'ads none\n%s\nwait %s\n%s\n' "$("$1_round" | sed -n "1,${upto}p")" "$2" "$3"
}

for ((round = 1; round <= moments; ++round)); do
    seed=$((1000 + round))
    reach full '((target % 3 != 0 && target % 10 != 0))'
    # The truck has gone, and the celebration holds the level-complete screen back.
    try_moment full "before the level-complete screen" "\"value\":$((level[full] + 1))" \
        "$(won full 2.2 'save Level')" "$seed"

    reach full '((target % 3 != 0 && target % 10 != 0))'
    try_moment full "on the level-complete screen" '"objects":\[{' "$(won full 3 'get LevelPass')" "$seed"

    reach classic true
    try_moment classic "on the end screen" '"_phase":"Won"' "$(won classic 3 'get MainUi')" "$seed"

    # Between the truck's closing, which finds the golden item packed, and its drive-off a second later.
    reach full '((target % 3 == 0 && target % 10 != 0))'
    try_moment full "between a golden item's win and its drive-off" '"goldenItemWasInCar":true' \
        "$(won full 1.4 'get GoldenItemManager')" "$seed"

    reach full '((target % 10 == 0 && (target > level[full] || gift[full] == 0)))'
    try_moment full "before a gift is opened" '"objects":\[{' "ads none
wait 5
get GiftPanal" "$seed"
done

for ((kill = 1; kill <= kills; ++kill)); do
    preset=classic
    ((RANDOM % 2)) && preset=full
    # Real time decides the moment, so each kill falls somewhere else in the frame.
    delay=$(printf '%d.%03d' $((RANDOM % 3)) $((RANDOM % 1000)))
    "$build/playtest" --data-dir "$scratch/$preset" --config "config/$preset.json" --seed "$kill" \
        <"$scratch/$preset.rounds" >"$scratch/answers" 2>"$scratch/run.log" &
    player=$!
    started=("$player")
    sleep "$delay"
    moment="at random"
    kill -KILL "$player" 2>/dev/null || moment="that came after the end of play"
    wait "$player" 2>/dev/null || true
    started=()
    settle "$preset" "kill $kill, $preset after $delay s" "$(cat "$scratch/answers")"
    tried[$moment]=$((${tried[$moment]:-0} + 1))
done

for name in "${!tried[@]}"; do echo "${tried[$name]} kills $name"; done | sort
echo "reached level ${level[full]} in the meta flow and ${level[classic]} in the classic one"
