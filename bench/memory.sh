#!/usr/bin/env bash
# bench/memory.sh [ROUNDS] [BUILD...]: where the game's memory goes in its window, in the three places that
# bench/rival.sh measures (the saga map, the fullest level at rest at level 4, the furnished room with its pet), as it
# measures them: the peak is VmHWM eight seconds after the start. Four seconds in, /proc/PID/smaps is read and its
# resident pages are told by owner. Given several builds, the rounds alternate between them, so that a load that
# changes falls on each alike; a round takes about half a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-1}
shift || true
builds=("${@:-build/release}")
# shellcheck source=bench/begin.sh
source bench/begin.sh
start_display
fullest=$(fullest_level)

# owners PID: "OWNER MIB" lines of its resident pages.
owners() {
    awk '
        /^[0-9a-f]+-[0-9a-f]+ / {
            path = $6
            if (path ~ /libLLVM/) owner = "the driver'"'"'s compiler library (libLLVM)"
            else if (path ~ /dri\//) owner = "the driver (swrast_dri)"
            else if (path ~ /snugload$/) owner = "the program"
            else if (path ~ /SYSV/) owner = "the picture shared with the X server"
            else if (path == "[heap]") owner = "the heap"
            else if (path ~ /^\[/) owner = "the kernel'"'"'s ([stack], [vdso])"
            else if (path != "") owner = "other files: libraries, fonts"
            else owner = ""
        }
        # An anonymous map is told by its size, which comes first.
        /^Size:/ && owner == "" { owner = $2 >= 1024 ? "blocks mapped apart (pictures)" : "small anonymous maps (stacks, arenas)" }
        /^Rss:/ { kib[owner] += $2 }
        END { for (o in kib) printf "%s\t%.1f\n", o, kib[o] / 1024 }' "/proc/$1/smaps"
}

place() {
    local name=$1 build=$2 dir
    dir=$scratch/player-$RANDOM
    mkdir "$dir"
    local args=()
    case $name in
        level) player "$dir" 4 "save Level $fullest" && args=(--config "$scratch/meta.json" --scene mainScene) ;;
        map) player "$dir" 4 ;;
        room) player "$dir" 4 'pref GameDataMeta {"furnitureCurrentIndex":11,"roomCurrentIndex":2,"petBought":true}' &&
            args=(--scene HomeDecoration) ;;
    esac
    launch "$name" "$build/snugload" --data-dir "$dir" "${args[@]}"
    local pid=$launched
    sleep 4
    owners "$pid" | sed "s|^|$build\t$name\t|" >>"$scratch/owners"
    sleep 4
    printf '%s\t%s\t%s\t%s\n' "$build" "$name" "$(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")" \
        "$(first_frame "$name")" >>"$scratch/peaks"
    close "$pid"
}

alternate_places "$rounds" "${builds[@]}"
echo
echo '| Build, place | Peak (MiB), each round | First picture shown (s) |'
echo '|---|---|---|'
for build in "${builds[@]}"; do
    for name in map level room; do
        awk -F'\t' -v b="$build" -v n="$name" '$1 == b && $2 == n { peak = peak sep $3; first = first sep $4; sep = ", " }
            END { printf "| %s, %s | %s | %s |\n", b, n, peak, first }' "$scratch/peaks"
    done
done
echo
# One column for each build and place, one row for each owner.
awk -F'\t' -v r="$rounds" '
    { column = $1 ", " $2; if (!(column in seen)) { seen[column] = 1; columns[++count] = column }
      if (!($3 in known)) { known[$3] = 1; owners[++kinds] = $3 }
      mib[$3, column] += $4; all[column] += $4 }
    END {
        printf "| Resident four seconds in (MiB, the mean of the rounds) |"
        for (c = 1; c <= count; ++c) printf " %s |", columns[c]
        printf "\n|---|"; for (c = 1; c <= count; ++c) printf "---|"; print ""
        for (o = 1; o <= kinds; ++o) {
            printf "| %s |", owners[o]
            for (c = 1; c <= count; ++c) printf " %.1f |", mib[owners[o], columns[c]] / r
            print ""
        }
        printf "| in all |"; for (c = 1; c <= count; ++c) printf " %.1f |", all[columns[c]] / r; print ""
    }' "$scratch/owners"
