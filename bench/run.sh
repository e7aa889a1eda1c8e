#!/usr/bin/env bash
# Benchmarks: astarn and lodgen against the peer tools on generated programs
# (see bench.py). Builds the programs in Release in build-rel first, unless
# --build DIR names a build tree to take them from.
#   bench/run.sh [--build DIR] [--quick] [--rounds N] [--only 6502,labels,macro,ins,z80,lodgen]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=""
args=()
while [ $# -gt 0 ]; do
  case $1 in
    --build) build=$(realpath "$2"); shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
if [ -z "$build" ]; then
  build=$root/build-rel
  launcher=()
  if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARN_TESTS=OFF \
    "${launcher[@]}" > /dev/null
  cmake --build "$build" -j2 --target astarn lodgen processor_tables tarn_common_data > /dev/null
fi
exec python3 "$here/bench.py" "$build/assembler/astarn" "$build/converter/lodgen" "${args[@]}"
