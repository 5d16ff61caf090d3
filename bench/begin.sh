# Sourced first by the scripts that measure the game: installs what they need, makes their $scratch folder, brings in
# the window's and the cases' pieces, ends what they start when they exit, and writes the flows' configurations.
# shellcheck shell=bash
scripts/install-packages.sh bench
scratch=$(mktemp -d)
# shellcheck source=bench/window.sh
source bench/window.sh
# shellcheck source=bench/cases.sh
source bench/cases.sh
trap finish EXIT
flows
