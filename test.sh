#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
QUORVIN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$QUORVIN_ROOT/scripts/setup.sh"
# clang and its runtime build the file readers' fuzz targets.
QUORVIN_PACKAGES="$QUORVIN_PACKAGES clang libclang-rt-14-dev"
quorvin_install_packages
quorvin_build "$QUORVIN_ROOT/build"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$QUORVIN_ROOT/build" --output-on-failure -j"$(quorvin_jobs)"

# The file readers' fuzz targets, for a bounded number of runs, when clang is here.
if [ -f "$QUORVIN_ROOT/fuzz/CMakeLists.txt" ] && command -v clang++ >/dev/null; then
  QUORVIN_FUZZ_RUNS="${QUORVIN_FUZZ_RUNS:-20000}"
  cmake -S "$QUORVIN_ROOT" -B "$QUORVIN_ROOT/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DQUORVIN_FUZZ=ON -DQUORVIN_TESTS=OFF -DQUORVIN_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$QUORVIN_ROOT/build-fuzz" -j"$(quorvin_jobs)" --target fuzz_all
  for f in "$QUORVIN_ROOT"/build-fuzz/bin/fuzz_*; do
    [ -x "$f" ] || continue
    name="$(basename "$f")"
    corpus="$QUORVIN_ROOT/fuzz/corpus/${name#fuzz_}"
    work="$(mktemp -d)"
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "Fuzzing $name for $QUORVIN_FUZZ_RUNS runs"
    QT_QPA_PLATFORM=offscreen "$f" -runs="$QUORVIN_FUZZ_RUNS" -max_total_time=60 "$work"
    rm -rf "$work"
  done
fi
echo "All tests passed."
