#!/usr/bin/env bash
# Builds the test bed and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" -j"$(nproc)" --target trycal
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here: to see the test bed, run ./scripts/screenshots.sh (it starts it under xvfb-run and saves screenshots in docs/)."
  exit 1
fi
exec "$build/app/trycal"
