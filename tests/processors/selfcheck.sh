#!/usr/bin/env bash
# Assembles a check source with a listing and lets cmtcheck compare every
# line's code with the bytes in its comment.
#   selfcheck.sh ASTARN CMTCHECK SOURCE WORKDIR
set -euo pipefail
astarn=$1 cmtcheck=$2 source=$3 work=$4
name=$(basename "$source" .asm)
rm -rf "$work"
mkdir -p "$work"
cd "$work"
cp "$source" .
# The tables from the current directory: the listing names them without the
# build tree's path, whose digits could stand where cmtcheck reads code.
cp "$(dirname "$astarn")"/../data/*.PRO .

# Runs astarn and cmtcheck on NAME; the checker's report goes to NAME.out.
check() {
  "$astarn" "$1/L/R" > "$1.astarn" || { cat "$1.astarn"; exit 1; }
  status=0
  "$cmtcheck" "$1" /N < /dev/null > "$1.out" || status=$?
}

check "$name"
if [ "$status" != 0 ] || ! grep -q '^Error lines: 0$' "$name.out"; then
  cat "$name.out"
  exit 1
fi

# The check has to look at every instruction line: with the last expected
# digit of each line spoilt, every one of them must differ.
tr -d '\r' < "$name.asm" > spoilt.asm
lines=$(grep -cE '; [0-9A-F]+$' spoilt.asm)
sed -i -E 's/(; [0-9A-F]*)[0-9A-F]$/\1G/' spoilt.asm
check spoilt
if [ "$status" != 1 ] || ! grep -q "^Error lines: $lines\$" spoilt.out; then
  echo "a spoilt copy should differ on all $lines instruction lines:"
  tail -3 spoilt.out
  exit 1
fi
echo "$name: $lines instruction lines agree"
