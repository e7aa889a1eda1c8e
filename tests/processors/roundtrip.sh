#!/usr/bin/env bash
# Compiles a description, dumps the table, compiles the dump: same bytes.
#   roundtrip.sh TARNPC TARNDUMP DESCRIPTION WORKDIR
set -euo pipefail
tarnpc=$1 tarndump=$2 source=$3 work=$4
mkdir -p "$work"
"$tarnpc" "$source" "$work/first.pro"
"$tarndump" "$work/first.pro" "$work/dump.tpd"
"$tarnpc" "$work/dump.tpd" "$work/second.pro"
cmp "$work/first.pro" "$work/second.pro"
