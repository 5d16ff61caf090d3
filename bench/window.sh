#!/usr/bin/env bash
# bench/window.sh: a game in a real window under Xvfb, timed by the frame probe (bench/probe/frame_probe.cpp).
# Sourced through bench/begin.sh by the measuring scripts, which set $build and $scratch, and end what they start
# with `finish`.
# Both games run on the same two cores, with the software renderer's two threads.
# shellcheck disable=SC2154 # $build and $scratch are the caller's

started=()
finish() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}

# The last two cores, unless BENCH_CORES names others ("6,7").
cores=${BENCH_CORES:-$(($(nproc) - 2)),$(($(nproc) - 1))}
export LP_NUM_THREADS=2

# The first free display, unless BENCH_DISPLAY names one ("64").
start_display() {
    if [[ -n ${BENCH_DISPLAY:-} ]]; then
        Xvfb ":$BENCH_DISPLAY" -screen 0 600x1000x24 -nolisten tcp -noreset 2>"$scratch/xvfb.log" &
        started+=($!)
        for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$BENCH_DISPLAY ]] && break; sleep 0.05; done
        echo "$BENCH_DISPLAY" >"$scratch/display"
    else
        Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
        started+=($!)
        for _ in $(seq 100); do [[ -s $scratch/display ]] && break; sleep 0.05; done
    fi
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
}

# launch NAME COMMAND...: starts it on the cores with the probe; its pid is in $launched.
launch() {
    local name=$1
    shift
    echo "$EPOCHREALTIME" >"$scratch/$name.start"
    FRAME_PROBE=$scratch/$name.frames LD_PRELOAD=$PWD/$build/bench/libframe_probe.so \
        taskset -c "$cores" "$@" >"$scratch/$name.log" 2>&1 &
    launched=$!
    started+=("$launched")
}

# close PID: ends it, and waits for it.
close() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# first_frame NAME: seconds from the launch to the first picture shown.
first_frame() {
    local shown
    shown=$(head -1 "$scratch/$1.frames" | cut -d' ' -f1)
    [[ -n $shown ]] || { echo never; return; }
    printf '%.2f\n' "$(echo "$shown / 1000000000 - $(<"$scratch/$1.start")" | bc -l)"
}

# mark NAME: remembers how many pictures it has shown, so that `frames` reads only those after.
mark() { wc -l <"$scratch/$1.frames" >"$scratch/$1.mark"; }
# frames NAME: "MEDIAN_MS MOST_DRAWS COUNT" of the pictures shown since the mark.
frames() {
    tail -n +$(($(<"$scratch/$1.mark") + 1)) "$scratch/$1.frames" |
        awk '{ print $2 / 1e6, $3 }' | sort -n |
        awk '{ busy[NR] = $1; if ($2 > most) most = $2 } END { printf "%.2f %d %d\n", busy[int((NR + 1) / 2)], most, NR }'
}

# cpu PID SECONDS: the share of one core, in per cent, that it used over that many seconds, all its threads.
cpu() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$1/stat")
    sleep "$2"
    after=$(awk '{print $14 + $15}' "/proc/$1/stat")
    echo "$(((after - before) * 100 / ($(getconf CLK_TCK) * $2)))"
}

# peak PID: its peak resident memory in MiB.
peak() { echo "$(($(awk '/VmHWM/ {print $2}' "/proc/$1/status") / 1024))"; }

# alternate_places ROUNDS BUILD...: the caller's `place` for the map, the level and the room, each build in turn in each
# round, so that a load that changes falls on each alike; the load before and after.
alternate_places() {
    local rounds=$1 round build name
    shift
    echo "Load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; on cores $cores${quality:+; quality $quality}"
    for ((round = 1; round <= rounds; ++round)); do
        for build in "$@"; do
            for name in map level room; do place "$name" "$build"; done
        done
    done
    echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
}
