#!/usr/bin/env bash
# The same seed and commands give the same answers and the same pictures; another seed does not.
source tests/programs/common.bash

play() {
    mkdir "$scratch/$1"
    "$build/playtest" --scene Gallery --seed "$2" >"$scratch/$1/answers" 2>"$scratch/$1.log" <<SCRIPT
wait 1
shot $scratch/$1/start.png
monkey 10
ui
get Slider
events
stats
shot $scratch/$1/end.png
SCRIPT
    [[ $(grep -c '^{"ok":true' "$scratch/$1/answers") == 8 ]] || fail "a command failed: $(<"$scratch/$1/answers")"
}

play first 7
play second 7
play other 8
diff -r "$scratch/first" "$scratch/second" || fail "two runs differ"
! cmp -s "$scratch/first/end.png" "$scratch/other/end.png" || fail "the seed changes nothing"
