#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest: try -R Input or -L scenarios.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/install-packages.sh test
scripts/build.sh release
exec ctest --preset release --parallel "$(nproc)" "$@"
