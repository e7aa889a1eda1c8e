#!/usr/bin/env bash
# Writes a processor's check source again from the reference assembler and
# compares it with the one in the tree, so that the expected bytes there are
# the reference's.
#   checkref.sh CPU SOURCE WORKDIR        CPU: as gencheck.py takes
# Exit 77 (skipped) when the reference assembler or python3 is not installed.
set -euo pipefail
cpu=$1 source=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
case $cpu in
  6502|65c02|6502x) tool=64tass ;;
  z80x) tool=z80-unknown-coff-as ;;
  8051) tool=as31 ;;
  6800|6801) tool=crasm ;;
  8086) tool=nasm ;;
  68000) tool=m68k-linux-gnu-as ;;
  avr) tool=avra ;;
  *) tool=z80asm ;;
esac
command -v $tool >/dev/null || { echo "$tool missing"; exit 77; }
mkdir -p "$work"
python3 "$here/gencheck.py" "$cpu" "$work/$(basename "$source")"
diff -u --strip-trailing-cr "$source" "$work/$(basename "$source")"
cmp "$source" "$work/$(basename "$source")"
echo "$cpu: check source agrees with $tool"
