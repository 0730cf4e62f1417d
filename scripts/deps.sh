#!/usr/bin/env bash
# Installs the Debian packages of a list (default packages.txt) that are not installed yet.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=${1:-packages.txt}
mapfile -t wanted < <(grep -v '^\s*#' "$here/$list" | sed '/^\s*$/d')
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# Without recommends, so no desktop platform theme changes the style and fonts.
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
