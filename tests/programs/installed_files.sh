#!/usr/bin/env bash
# An install leaves beside the game what a desktop shows of it: the metainfo, with the README's screenshots, and a
# man page of every option that --help gives. Both are of the version that the game says it is.
source tests/programs/common.bash

cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log"
game=$scratch/prefix/bin/snugload
metainfo=$scratch/prefix/share/metainfo/example.snugload.Snugload.metainfo.xml
page=$scratch/prefix/share/man/man6/snugload.6
[[ -f $metainfo ]] || fail "no metainfo was installed"
[[ -f $page ]] || fail "no man page was installed"

version=$("$game" --version)
version=${version#snugload }
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
grep -qF "\"Snugload $version\"" "$page" || fail "the man page is not of $version"

shots=0
while IFS=$'\t' read -r file caption; do
    grep -qF "<caption>$caption</caption>" "$metainfo" || fail "the metainfo lacks the caption '$caption'"
    grep -qF "/screenshots/$file</image>" "$metainfo" || fail "the metainfo lacks $file"
    shots=$((shots + 1))
done < <(sed -n 's|.*<img src="docs/screenshots/\([^"]*\)".* alt="\([^"]*\)".*|\1\t\2|p' README.md)
((shots > 0)) || fail "the README shows no screenshots"
[[ $(grep -c '<screenshot[ >]' "$metainfo") == "$shots" ]] || fail "the metainfo has other screenshots than the README"

# The tags of the paragraphs under OPTIONS.
awk '/^\.SH / { options = ($2 == "OPTIONS") } options && tagged { print } { tagged = ($0 == ".TP") }' "$page" \
    >"$scratch/described"
for option in $("$game" --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -qF -- "${option//-/\\-}" "$scratch/described" || fail "the man page does not describe $option"
done
