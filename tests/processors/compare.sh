#!/usr/bin/env bash
# Assembles every documented instruction form of a processor with astarn and
# with an independent assembler, and compares the bytes.
#   compare.sh ASTARN CPU WORKDIR      CPU: 6502 | 65c02 | z80
# Exit 77 (skipped) when the reference assembler or python3 is not installed.
set -euo pipefail
astarn=$1 cpu=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
mkdir -p "$work"
cd "$work"
case $cpu in
  6502)  gen="gen6502.py"; ref_tool=64tass; flags="" ;;
  65c02) gen="gen6502.py"; ref_tool=64tass; flags="--cmos" ;;
  z80)   gen="genz80.py";  ref_tool=z80asm; flags="" ;;
esac
command -v $ref_tool >/dev/null || { echo "$ref_tool missing"; exit 77; }
python3 "$here/$gen" $flags forms.txt forms.asm
# The reference, as the recipes of the reference-assembler notes run it.
case $cpu in
  6502|65c02)
    cpuflag=--m6502; [ $cpu = 65c02 ] && cpuflag=--mw65c02
    { echo '* = 0'; sed -E 's/^(RMB|SMB|BBR|BBS)([0-7])[[:space:]]+/\1 \2,/I' forms.txt | sed 's/^/\t/'; } > ref.s
    64tass -q -a $cpuflag -Werror=label-left -b -o ref.bin ref.s ;;
  z80)
    { echo ' org 0'; sed 's/^/\t/' forms.txt; } > ref.s
    z80asm -o ref.bin ref.s 2> ref.err
    if [ -s ref.err ]; then cat ref.err; exit 1; fi ;;
esac
rm -f forms.muf
"$astarn" forms/R > astarn.out || { cat astarn.out; exit 1; }
python3 "$here/mufbytes.py" forms.muf ours.bin
if ! cmp -s ref.bin ours.bin; then
  echo "bytes differ ($cpu): reference $(stat -c %s ref.bin), astarn $(stat -c %s ours.bin)"
  cmp -l ref.bin ours.bin | head -5
  exit 1
fi
echo "$cpu: $(wc -l < forms.txt) forms, $(stat -c %s ours.bin) bytes identical"
