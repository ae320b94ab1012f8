#!/usr/bin/env bash
# Builds the shells and starts one:
#   scripts/run.sh [ARGS]       the native shell, Vivi World
#   scripts/run.sh app [ARGS]   the cross-platform shell app, vivi-world-app
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

bash "$top/scripts/setup.sh" run
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVIVI_BUILD_TESTS=OFF
cmake --build "$top/build/release"
if [ "${1:-}" = app ]; then
  shift
  exec "$top/build/release/host/vivi-world-app" "$@"
fi
exec "$top/build/release/native/gtk/Vivi World" "$@"
