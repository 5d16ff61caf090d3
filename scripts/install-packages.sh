#!/usr/bin/env bash
# install-packages.sh build|test|ci
# On Debian 12, installs those of the job's packages that are missing. Elsewhere it can only say what is needed.
set -euo pipefail

job=${1:?usage: install-packages.sh build|test|ci}
mapfile -t needed < <(awk -v job="[$job]" '
    /^\[/ { if (reached) exit; reached = ($0 == job); next }
    /^[a-z]/' "$(dirname "$0")/packages.txt")

if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
    echo "This is not Debian 12, so nothing is installed for you. The build needs your system's equivalents of:" >&2
    echo "${needed[*]}" | fold -s -w 100 | sed 's/^/    /' >&2
    exit 0
fi

missing=()
for package in "${needed[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}" >&2
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
