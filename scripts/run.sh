#!/usr/bin/env bash
# Builds the native shell and starts it.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

bash "$top/scripts/setup.sh" run
cmake -S "$top" -B "$top/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVIVI_BUILD_TESTS=OFF
cmake --build "$top/build/release"
exec "$top/build/release/native/gtk/Vivi World" "$@"
