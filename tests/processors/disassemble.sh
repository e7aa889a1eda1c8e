#!/usr/bin/env bash
# Assembles every 8080 or 8085 instruction form with astarn and lets dz80
# (8080/8085 mode) disassemble the bytes: its text must be the source's.
#   disassemble.sh ASTARN CPU WORKDIR       CPU: 8080 | 8085
# Exit 77 (skipped) when dz80 or python3 is not installed.
set -euo pipefail
astarn=$1 cpu=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
command -v dz80 >/dev/null || { echo "dz80 missing"; exit 77; }
flags=""
[ "$cpu" = 8085 ] && flags=--8085
mkdir -p "$work"
cd "$work"
rm -f forms.muf ours.*
python3 "$here/gen8080.py" $flags forms.txt forms.asm
"$astarn" forms/R > astarn.out || { cat astarn.out; exit 1; }
python3 "$here/mufbytes.py" forms.muf ours.bin
dz80 -"${cpu#80}" -d -b ours.bin > dz80.out 2>&1 || { cat dz80.out; exit 1; }
python3 "$here/dz80check.py" forms.asm ours.d"${cpu#80}"
