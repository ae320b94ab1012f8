#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test: unit tests,
# end-to-end tests against the real engine under Xvfb, and a short fuzz run.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"

bash "$top/scripts/setup.sh" test

cmake -S "$top" -B "$top/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIVI_WERROR=ON
cmake --build "$top/build/test" -j "$jobs"
ctest --test-dir "$top/build/test" --output-on-failure -j "$jobs"

CC=clang CXX=clang++ cmake -S "$top" -B "$top/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVIVI_WERROR=ON -DVIVI_BUILD_GTK=OFF -DVIVI_BUILD_APP=OFF -DVIVI_BUILD_FUZZ=ON
cmake --build "$top/build/fuzz" -j "$jobs"
ctest --test-dir "$top/build/fuzz" --output-on-failure -L fuzz
