#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/scripts/install-packages.sh" build >&2
"$root/scripts/build.sh" release snugload >&2
exec "$root/build/release/snugload" "$@"
