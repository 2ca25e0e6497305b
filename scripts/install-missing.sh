#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing, with apt, as
# root or through sudo. Used by bootstrap.sh and build-web.sh.
#   bash scripts/install-missing.sh PACKAGE...
set -euo pipefail

die() {
    echo "install-missing: $*" >&2
    exit 1
}

missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
((${#missing[@]})) || exit 0
echo "==> installing ${missing[*]}"
if [[ $EUID -eq 0 ]]; then
    sudo=()
elif command -v sudo >/dev/null; then
    sudo=(sudo)
else
    die "missing packages (${missing[*]}) and neither root nor sudo to install them"
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q || die "apt-get update failed"
"${sudo[@]}" apt-get install -y -q "${missing[@]}" || die "installing ${missing[*]} failed"
