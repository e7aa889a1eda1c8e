#!/usr/bin/env bash
# Addresses of a processor whose address unit is a 16-bit word (the AVR):
# every instruction form placed at word H'100 is assembled by astarn,
# converted to Intel HEX by lodgen, and compared with the Intel HEX of avra
# and of GNU as (linked at byte 200, written by avr-objcopy): HEX files count
# bytes, so all three must hold the same bytes from byte address 200 on. The
# word addresses of astarn's listing must be avra's, line by line.
#   avrhex.sh ASTARN LODGEN WORKDIR
# Exit 77 (skipped) when avra, avr-as, srec_cat or python3 is not installed.
set -euo pipefail
astarn=$1 lodgen=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
for tool in avra avr-as srec_cat python3; do
  command -v $tool >/dev/null || { echo "$tool missing"; exit 77; }
done
rm -rf "$work"
mkdir -p "$work"
cd "$work"
python3 "$here/genavr.py" forms.txt plain.asm
# the same forms from word H'100: astarn, avra, GNU as (which counts bytes)
sed 's/^L0:/ .LOC H'"'"'100\r\nL0:/' plain.asm > forms.asm
{ printf '.device ATmega128\n.org 0x100\nL0:\n'; sed 's/^/\t/' forms.txt; } > avra.asm
{ echo 'L0:'; python3 -c '
import re, sys
for line in sys.stdin:
    sys.stdout.write("\t" + re.sub(r"L0\+(\d+)", lambda m: "L0+%d" % (2 * int(m.group(1))), line))
' < forms.txt; } > gas.s

"$astarn" forms/L > astarn.out || { cat astarn.out; exit 1; }
grep -q '^Lines/Symbols/Errors: .*/0$' astarn.out || { cat astarn.out; exit 1; }
"$lodgen" forms /I < /dev/null > lodgen.out || { cat lodgen.out; exit 1; }
avra -l avra.lst -o avra.hex avra.asm > avra.out 2>&1 || { cat avra.out; exit 1; }
avr-as -mmcu=atmega128 -o gas.o gas.s
avr-ld -mavr51 -Ttext=0x200 -o gas.elf gas.o
avr-objcopy -O ihex -j .text gas.elf gas.hex

# the same records from each: 16 bytes a line, from the first address on
canon() { srec_cat "$1" -intel -o - -intel -obs=16 -disable=exec-start-address; }
canon forms.hex > ours.txt
grep -m1 -E '^:[0-9A-F]{6}00' ours.txt | grep -q '^:100200' || { echo "astarn/lodgen: first data record not at byte 0200"; head -3 ours.txt; exit 1; }
for ref in avra gas; do
  canon "$ref.hex" > "$ref.txt"
  diff "$ref.txt" ours.txt > /dev/null || { echo "Intel HEX differs from $ref"; diff "$ref.txt" ours.txt | head; exit 1; }
done

# listing addresses, word by word
python3 - <<'PY'
import re
ours = [int(m.group(1), 16) for m in
        re.finditer(r"^([0-9A-F]{6}) [0-9A-F]{4,}", open("forms.lst", encoding="latin-1").read(), re.M)]
theirs = [int(m.group(1), 16) for m in
          re.finditer(r"^C:([0-9a-f]{6}) [0-9a-f]{4}", open("avra.lst").read(), re.M)]
if ours != theirs:
    bad = next(i for i, (a, b) in enumerate(zip(ours, theirs)) if a != b) if len(ours) == len(theirs) else -1
    raise SystemExit("listing addresses differ from avra's (%d and %d lines, first at %d)"
                     % (len(ours), len(theirs), bad))
print("avr: %d instructions at the same word addresses as avra, from %04X to %04X"
      % (len(ours), ours[0], ours[-1]))
PY
echo "avr: Intel HEX from byte 0200 identical to avra's and avr-objcopy's"
