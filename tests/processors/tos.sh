#!/usr/bin/env bash
# The 68000 example through lodgen's TOS format: the header, the text and
# the relocation table read field by field (no emulator: Debian's hatari
# comes without a TOS image to run it).
#   tos.sh ASTARN LODGEN DATADIR EXAMPLE.ASM WORKDIR
# Exit 77 (skipped) when python3 is not installed.
set -euo pipefail
astarn=$1 lodgen=$2 data=$3 source=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
cd "$work"
cp "$data"/*.PRO .
name=$(basename "$source" .asm)
cp "$source" "$name.asm"
"$astarn" "$name/L" > astarn.out || { cat astarn.out; exit 1; }
"$lodgen" "$name" /T < /dev/null > lodgen.out || { cat lodgen.out; exit 1; }
text=$(sed -n 's/^[^;]*"\(HELLO[^"<]*\)<13><10>.*/\1/p' "$name.asm")
python3 "$here/tosheader.py" "$name.tos" "$name.muf" "$text"
