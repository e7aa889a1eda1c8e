#!/usr/bin/env bash
# Assembles plain instruction lines with an independent assembler and writes
# the code bytes as a raw binary, origin 0.
#   reference.sh TOOL IN OUT
# IN holds one instruction per line in the manufacturer's syntax, decimal
# numbers, branch operands as absolute target addresses. Any error or warning
# fails: several of these tools exit 0 after one, or take an unknown mnemonic
# for a label, and each recipe checks for that.
set -uo pipefail
tool=$1 in=$2 out=$(realpath -m "$3")
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT
rm -f "$out"

die() { echo "reference.sh $tool: $*" >&2; [ -f "$t/log" ] && head -20 "$t/log" >&2; exit 1; }
run() { "$@" > "$t/log" 2>&1 || die "failed: $*"; }
clean() { if grep -Eiq "$1" "$t/log"; then die "complaint found ($1)"; fi; }
indent() { sed 's/^/\t/' "$@"; }
# ASxxxx linkers: the image from the Intel HEX the linker writes
asxxxx_link() {
  run "$1" -n -i "$t/s.ihx" "$t/s.rel"
  clean 'warning|error'
  run makebin -s 65536 -p "$t/s.ihx" "$out"
}
# ld65: one memory area from 0, written as it is
printf 'MEMORY { ROM: start = 0, size = $10000, file = %%O, fill = no; }\nSEGMENTS { CODE: load = ROM, type = rw; }\n' > "$t/ld65.cfg"

case $tool in
  64tass-6502 | 64tass-w65c02)
    flag=--m${tool#64tass-}
    { echo '* = 0'; sed -E 's/^(RMB|SMB|BBR|BBS)([0-7])[[:space:]]+/\1 \2,/I' "$in" | indent; } > "$t/s.s"
    run 64tass -q -a "$flag" -Werror=label-left -Wno-jmp-bug -b -o "$out" "$t/s.s"
    clean warning ;;
  ca65-6502x)
    # ca65 forces an absolute address with "a:" and calls SBX "AXS"
    { echo '.org 0'; sed -E 's/@w /a:/; s/^SBX /AXS /I' "$in" | indent; } > "$t/s.s"
    run ca65 --cpu 6502X -o "$t/s.o" "$t/s.s"
    sed -i '/"jmp (abs)" across page border/d' "$t/log"   # the 6502's own bug, not ours
    clean warning
    run ld65 -C "$t/ld65.cfg" -o "$out" "$t/s.o" ;;
  z80asm)
    { echo ' org 0'; indent "$in"; } > "$t/s.s"
    run z80asm -o "$out" "$t/s.s"
    clean 'warning|error' ;;
  pasmo)
    indent "$in" > "$t/s.s"
    run pasmo --bin "$t/s.s" "$out" "$t/s.sym"
    [ -s "$t/s.sym" ] && die "pasmo defined symbols (unknown mnemonic?)" ;;
  sdasz80)
    # ASxxxx syntax: "#" on immediates, d(IX) for (IX+d), targets from a label
    { printf '\t.area CODE (ABS)\n\t.org 0\nL0:\n'
      sed -E -e 's/\((I[XY])\+([0-9]+)\)/\2(\1)/I; s/\((I[XY])-([0-9]+)\)/-\2(\1)/I' \
        -e 's/^((LD|ADD|ADC|SUB|SBC|AND|OR|XOR|CP)[[:space:]]+([^,;]*,)?)(-?[0-9]+)$/\1#\4/I' \
        -e 's/^((JR|DJNZ)[[:space:]]+([A-Z]+,)?)([0-9]+)$/\1L0+\4/I' "$in" | indent; } > "$t/s.s"
    run sdasz80 -o "$t/s.rel" "$t/s.s"
    asxxxx_link sdldz80 ;;
  gas-z80-sdcc)
    { echo 'L0:'; sed -E 's/^((JR|DJNZ)[[:space:]]+([A-Za-z]+,)?)(-?[0-9]+)$/\1L0+\4/I' "$in" | indent; } > "$t/s.s"
    run z80-unknown-coff-as -march=z80+full -sdcc --fatal-warnings -o "$t/s.o" "$t/s.s"
    run z80-unknown-coff-ld -Ttext=0 -o "$t/s.out" "$t/s.o"
    run z80-unknown-coff-objcopy -O binary -j .text "$t/s.out" "$out" ;;
  as31)
    { printf '\t.org 0\n'; indent "$in"; } > "$t/s.asm"
    run as31 -Fbin -O"$out" "$t/s.asm"
    clean 'error|warning' ;;
  sdas8051)
    # targets from a label at 0: sdld fails on many numeric ones
    { printf '\t.area CODE (ABS)\n\t.org 0\nL0:\n'
      sed -E 's/^((SJMP|JC|JNC|JZ|JNZ|AJMP|ACALL|LJMP|LCALL|JB|JNB|JBC|CJNE|DJNZ)[[:space:]]+([^;]*,)?)([0-9]+)$/\1L0+\4/I' \
        "$in" | indent; } > "$t/s.s"
    run sdas8051 -o "$t/s.rel" "$t/s.s"
    asxxxx_link sdld ;;
  crasm-6800 | crasm-6801)
    { printf '\tcpu %s\n\toutput scode\n* = 0\n\tcode\n' "${tool#crasm-}"; indent "$in"; } > "$t/s.s"
    run crasm -x -o "$t/s.srec" "$t/s.s"
    clean '>>>>>'
    run srec_cat "$t/s.srec" -motorola -o "$out" -binary ;;
  dasm-6803)
    { printf '\tprocessor 6803\n\torg 0\n'; indent "$in"; } > "$t/s.s"
    run dasm "$t/s.s" -f3 -o"$out" -R -E2
    clean 'warning|error' ;;
  nasm-8086)
    # jump targets from a label at 0: nasm takes a bare number for an address
    # outside the section. LOCK alone on a line has nothing to lock: no warning.
    { printf 'cpu 8086\nbits 16\norg 0\nL0:\n'
      sed -E 's/^((J[A-Z]+|LOOP[A-Z]*|CALL)( SHORT| NEAR)? )([0-9]+)$/\1L0+\4/I' "$in" | indent; } > "$t/s.s"
    run nasm -f bin -w-prefix-lock -o "$out" "$t/s.s"
    clean 'warning|error' ;;
  gas-m68k)
    # Motorola syntax without % before registers; register lists with - and /
    { printf 'L0:\n'; indent "$in"; } > "$t/s.s"
    run m68k-linux-gnu-as -m68000 --register-prefix-optional --fatal-warnings -o "$t/s.o" "$t/s.s"
    run m68k-linux-gnu-objcopy -O binary -j .text "$t/s.o" "$out" ;;
  avra)
    # program addresses in words, as astarn counts them; avra writes Intel HEX
    { printf '.device ATmega128\n.org 0\nL0:\n'; indent "$in"; } > "$t/s.asm"
    run avra -o "$t/s.hex" "$t/s.asm"
    clean 'warning|error: '
    run srec_cat "$t/s.hex" -intel -o "$out" -binary ;;
  gas-avr)
    # GNU as counts program addresses in bytes: every L0+n is doubled
    { echo 'L0:'; python3 -c '
import re, sys
for line in sys.stdin:
    sys.stdout.write("\t" + re.sub(r"L0\+(\d+)", lambda m: "L0+%d" % (2 * int(m.group(1))), line))
' < "$in"; } > "$t/s.s"
    run avr-as -mmcu=atmega128 --fatal-warnings -o "$t/s.o" "$t/s.s"
    run avr-ld -mavr51 -Ttext=0 -o "$t/s.elf" "$t/s.o"
    run avr-objcopy -O binary -j .text "$t/s.elf" "$out" ;;
  *) die "unknown tool" ;;
esac
[ -f "$out" ] || : > "$out"
