#!/usr/bin/env bash
# Assembles a bundled example into an object module and a listing and
# compares the listing with its golden copy.
#   example.sh ASTARN DATADIR EXAMPLE.ASM GOLDEN.LST WORKDIR
set -euo pipefail
astarn=$1 data=$2 source=$3 golden=$4 work=$5
mkdir -p "$work"
cd "$work"
rm -f ./*
cp "$data"/*.PRO .      # found in the current directory: the listing names it so
name=$(basename "$source" .asm)
cp "$source" "$name.asm"
"$astarn" "$name/L/R" > console.txt || { cat console.txt; exit 1; }
test -s "$name.muf" || { echo "no object module"; exit 1; }
grep -q '^LD' "$name.muf" || { echo "object module without code"; exit 1; }
if [ "${UPDATE_GOLDEN:-}" = 1 ]; then cp "$name.lst" "$golden"; fi
diff -u "$golden" "$name.lst"
