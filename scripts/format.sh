#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format; with --fix, formats them in place.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" packages-style.txt
cd "$top"
mapfile -t sources < <(find app bench component fuzz platform tests -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = --fix ]; then
  clang-format -i "${sources[@]}"
else
  clang-format --dry-run --Werror "${sources[@]}"
fi
