#!/usr/bin/env bash
# Every sound that ships is the synthesiser's, as it writes them now.
source tests/programs/common.bash

"$build/synth" "$scratch/audio" >"$scratch/synth.log" 2>&1 || fail "the synthesiser failed"
written=$(cd "$scratch/audio" && find . -name '*.wav' | sort)
shipped=$(cd Assets/_Game/Content/Audio && find . -name '*.wav' | sort)
[[ $written == "$shipped" ]] || fail "it writes $written but ships $shipped"
[[ -z $(find Assets -name '*.wav' -not -path 'Assets/_Game/Content/Audio/*') ]] || fail "a sound lies elsewhere"
while read -r sound; do
    cmp -s "$scratch/audio/$sound" "Assets/_Game/Content/Audio/$sound" || fail "$sound is stale: run the synthesiser"
done <<<"$written"
