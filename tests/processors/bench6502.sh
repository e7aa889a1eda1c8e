#!/usr/bin/env bash
# Speed of astarn against 64tass on a generated 200,000-line 6502 program
# (median of three runs each). A benchmark, not a test.
#   bench6502.sh ASTARN [LINES]
set -euo pipefail
astarn=$(realpath "$1") lines=${2:-200000}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 "$here/genbench6502.py" "$lines" bench.asm bench.s
median() { sort -n | sed -n 2p; }
time_of() {  # runs the command three times, prints the median processor time (user + system)
  for _ in 1 2 3; do
    /usr/bin/time -f '%U %S' -o t.txt "$@" > /dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    awk '{ printf "%.2f\n", $1 + $2 }' t.txt
  done | median
}
ours=$(time_of "$astarn" bench/R)
grep -q '^LD' bench.muf
theirs=$(time_of 64tass -q -a --m6502 -b -o bench.bin bench.s)
echo "lines: $lines"
echo "astarn: ${ours} s"
echo "64tass: ${theirs} s"
awk -v a="$ours" -v b="$theirs" 'BEGIN { if (b > 0) printf "ratio astarn/64tass: %.2f\n", a / b }'
