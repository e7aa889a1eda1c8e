#!/usr/bin/env bash
# Runs the 8086 examples in DOSBox: assembled by astarn, converted by lodgen
# to an MZ .EXE (structure 3, 256 bytes of stack) and to a raw binary taken
# as a .COM file, each run headless with its output redirected to a file
# inside DOSBox. The file must hold exactly the line the program's text holds.
#   dosbox.sh ASTARN LODGEN DATADIR EXAMPLESDIR WORKDIR
# Exit 77 (skipped) when dosbox is not installed.
set -euo pipefail
astarn=$1 lodgen=$2 data=$3 examples=$4 work=$5
command -v dosbox >/dev/null || { echo "dosbox missing"; exit 77; }
rm -rf "$work"
mkdir -p "$work/c" "$work/home"
cd "$work"
cp "$data"/*.PRO .
cat > dosbox.conf <<'CONF'
[sdl]
fullscreen=false
[cpu]
core=normal
cycles=max
[mixer]
nosound=true
[speaker]
pcspeaker=false
tandy=off
[sblaster]
sbtype=none
[gus]
gus=false
[midi]
mpu401=none
[serial]
serial1=disabled
serial2=disabled
[dos]
xms=false
ems=false
CONF

# run NAME.EXT: the program's output, redirected inside DOSBox, in OUT.TXT
run() {
  rm -f c/OUT.TXT
  # DOSBox keeps its own settings under HOME: a scratch one
  HOME=$work/home SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 300 \
    dosbox -conf dosbox.conf -c "mount c $work/c" -c "c:" -c "$1 > OUT.TXT" -c "exit" \
    > dosbox.log 2>&1 || { cat dosbox.log; echo "dosbox failed"; exit 1; }
  test -f c/OUT.TXT || { cat dosbox.log; echo "$1 wrote no output"; exit 1; }
}

# expect SOURCE: the output must be the text of the source's greeting line
expect() {
  want=$(sed -n 's/^[^;]*"\(HELLO[^"<]*\)<13><10>.*/\1/p' "$1")
  test -n "$want" || { echo "no greeting in $1"; exit 1; }
  printf '%s\r\n' "$want" > want.txt
  cmp want.txt c/OUT.TXT || { echo "expected: $want"; od -c c/OUT.TXT | head; exit 1; }
  echo "$(basename "$1"): printed \"$want\""
}

cp "$examples/hello8086.asm" "$examples/hello8086com.asm" .
"$astarn" hello8086/L > astarn.out || { cat astarn.out; exit 1; }
"$lodgen" hello8086 3/E 100/S < /dev/null > lodgen.out || { cat lodgen.out; exit 1; }
test "$(head -c 2 hello8086.exe)" = MZ || { echo "no MZ header"; exit 1; }
cp hello8086.exe c/HELLO.EXE
run HELLO.EXE
expect hello8086.asm

"$astarn" hello8086com/L > astarn.out || { cat astarn.out; exit 1; }
"$lodgen" hello8086com /B /N < /dev/null > lodgen.out || { cat lodgen.out; exit 1; }
cp hello8086com.bin c/HELLO.COM
run HELLO.COM
expect hello8086com.asm
