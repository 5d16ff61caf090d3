# shellcheck shell=bash
# What the tests of the built programs share. Each is run from the repository's root with the build folder.
set -euo pipefail

build=${1:?usage: $0 BUILD_FOLDER}
scratch=$(mktemp -d)
started=()
trap '((${#started[@]})) && kill "${started[@]}" 2>/dev/null; wait; rm -rf "$scratch"' EXIT

# Nothing here may reach the desktop, the speakers or the saved game of whoever runs the tests.
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch XDG_DATA_HOME=$scratch/home ALSOFT_DRIVERS=null

fail() {
    echo "FAILED: $*" >&2
    tail -n 20 "$scratch"/*.log >&2
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.05
    done
}

# refuses TEXT COMMAND...: the command must fail with one line, which contains the text.
refuses() {
    local status=0
    "${@:2}" >"$scratch/refusal.log" 2>&1 </dev/null || status=$?
    ((status == 1)) || fail "${*:2} exited with $status"
    [[ $(wc -l <"$scratch/refusal.log") == 1 ]] || fail "${*:2} did not say one line"
    grep -qF "$1" "$scratch/refusal.log" || fail "${*:2} did not say: $1"
}
