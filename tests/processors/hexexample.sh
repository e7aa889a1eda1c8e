#!/usr/bin/env bash
# Assembles a bundled example, converts its object module to Intel HEX with
# lodgen, and checks with srec_cat that the HEX file holds exactly the code
# bytes of the object module.
#   hexexample.sh ASTARN LODGEN DATADIR EXAMPLE.ASM WORKDIR
# Exit 77 (skipped) when srec_cat or python3 is not installed.
set -euo pipefail
astarn=$1 lodgen=$2 data=$3 source=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
command -v srec_cat >/dev/null || { echo "srec_cat missing"; exit 77; }
command -v python3 >/dev/null || { echo "python3 missing"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
cd "$work"
cp "$data"/*.PRO .
name=$(basename "$source" .asm)
cp "$source" "$name.asm"
"$astarn" "$name/L" > astarn.out || { cat astarn.out; exit 1; }
"$lodgen" "$name" /I < /dev/null > lodgen.out || { cat lodgen.out; exit 1; }
test -s "$name.hex" || { cat lodgen.out; echo "no Intel HEX file"; exit 1; }
python3 "$here/mufbytes.py" "$name.muf" code.bin
test -s code.bin || { echo "object module without code"; exit 1; }
srec_cat "$name.hex" -intel -offset - -minimum-address "$name.hex" -intel -o hex.bin -binary
cmp code.bin hex.bin
echo "$name: $(stat -c %s code.bin) bytes through Intel HEX"
