#!/usr/bin/env bash
# Assembles every instruction form of a processor with astarn and with the
# independent assemblers named for it, and compares the bytes with each.
#   compare.sh ASTARN CPU WORKDIR     CPU: 6502 | 65c02 | 6502x | z80 | z80x | z80xp
#                                          | 8080 | 8085 | 8051
#                                          | 6800 | 6801 | 6800f | 6801f | 8086 | 68000 | avr
# Exit 77 (skipped) when a reference assembler or python3 is not installed.
set -euo pipefail
astarn=$1 cpu=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
mkdir -p "$work"
cd "$work"
# generator and flags | reference tools (reference.sh names)
case $cpu in
  6502)  gen="gen6502.py";            tools="64tass-6502" ;;
  65c02) gen="gen6502.py --cmos";     tools="64tass-w65c02" ;;
  6502x) gen="gen6502.py --undoc";    tools="64tass-6502 ca65-6502x" ;;
  z80)   gen="genz80.py";             tools="z80asm" ;;
  z80x)  gen="genz80.py --undoc";     tools="gas-z80-sdcc" ;;
  z80xp) gen="genz80.py --undoc --pasmo"; tools="pasmo gas-z80-sdcc" ;;
  8080)  gen="gen8080.py";            tools="z80asm" ;;
  8085)  gen="gen8080.py --8085";     tools="z80asm" ;;
  8051)  gen="gen8051.py";            tools="as31 sdas8051" ;;
  6800)  gen="gen6800.py";            tools="crasm-6800" ;;
  6801)  gen="gen6800.py --6801";      tools="crasm-6801 dasm-6803" ;;
  6800f) gen="gen6800.py --forced";    tools="dasm-6803" ;;
  6801f) gen="gen6800.py --6801 --forced"; tools="dasm-6803" ;;
  8086)  gen="gen8086.py";            tools="nasm-8086" ;;
  68000) gen="gen68000.py";           tools="gas-m68k" ;;
  avr)   gen="genavr.py";             tools="avra gas-avr" ;;
  *) echo "unknown cpu $cpu"; exit 2 ;;
esac
for tool in $tools; do
  case $tool in
    gas-z80*) program=z80-unknown-coff-as ;;
    gas-m68k) program=m68k-linux-gnu-as ;;
    gas-avr) program=avr-as ;;
    *) program=${tool%%-*} ;;
  esac
  command -v "$program" >/dev/null || { echo "$program missing"; exit 77; }
done
python3 "$here"/$gen forms.txt forms.asm
rm -f forms.muf
"$astarn" forms/R > astarn.out || { cat astarn.out; exit 1; }
# every form is valid: an error message is a failure even where the bytes agree
grep -q '^Lines/Symbols/Errors: .*/0$' astarn.out || { cat astarn.out; exit 1; }
python3 "$here/mufbytes.py" forms.muf ours.bin
for tool in $tools; do
  "$here/reference.sh" "$tool" forms.txt "ref-$tool.bin"
  if ! cmp -s "ref-$tool.bin" ours.bin; then
    echo "bytes differ ($cpu, $tool): reference $(stat -c %s "ref-$tool.bin"), astarn $(stat -c %s ours.bin)"
    cmp -l "ref-$tool.bin" ours.bin | head -5
    exit 1
  fi
  echo "$cpu: $(wc -l < forms.txt) forms, $(stat -c %s ours.bin) bytes identical to $tool"
done
