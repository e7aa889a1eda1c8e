#!/usr/bin/env bash
# astarn and lodgen under make: the make rule of astarn (-MD) names the insert
# file, so touching it rebuilds; an assembly error stops make and leaves no
# object module; a failed lodgen stops make and leaves no output.
#   make.sh ASTARN LODGEN WORKDIR
set -euo pipefail
astarn=$(realpath "$1") lodgen=$(realpath "$2") work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export SOURCE_DATE_EPOCH=850556112 TARN=
fail() { echo "FAIL: $*"; exit 1; }

printf '%s\n' '        .INS    DEFS.INS' '        .8      1,2,VALUE' '        .END' > prog.asm
printf '%s\n' 'VALUE = 3' > defs.ins
cat > Makefile <<END
prog.hex: prog.muf
	"$lodgen" prog /I < /dev/null > lodgen.out
prog.muf: prog.asm
	"$astarn" -r -MD prog.asm > astarn.out
-include prog.d
END

make -s || fail "first build"
test -s prog.hex || fail "no prog.hex"
grep -q '^ *defs.ins' prog.d || fail "the make rule does not name the insert file: $(cat prog.d)"
make -q || fail "up to date, yet make would rebuild"

# Touching the insert file rebuilds the object module and the hex file.
touch -d '+2 seconds' defs.ins
make -q && fail "make does not see the touched insert file"
before=$(cat prog.hex)
printf '%s\n' 'VALUE = 4' > defs.ins
touch -d '+4 seconds' defs.ins
make -s || fail "rebuild"
[ "$(cat prog.hex)" != "$before" ] || fail "prog.hex was not rebuilt"

# An assembly error stops make: no object module, no new hex file.
printf '%s\n' 'VALUE = NOWHERE' > defs.ins
touch -d '+6 seconds' defs.ins
make -s > make.out 2>&1 && fail "make went on after an assembly error"
test ! -e prog.muf || fail "an object module was left after errors"

# A failed lodgen stops make: one load-data digit of a good module changed
# (its checksum no longer fits), make fails, and no prog.hex is left.
printf '%s\n' 'VALUE = 5' > defs.ins
touch -d '+8 seconds' defs.ins
make -s || fail "build after the mend"
test -s prog.hex || fail "no prog.hex after the mend"
grep -q '^LD[0-9A-F]' prog.muf || fail "no load data in prog.muf: $(cat prog.muf)"
sed -i -E '0,/^LD[0-9A-F]/{s/^LD0/LDx/;s/^LD[1-9A-F]/LD0/;s/^LDx/LD1/}' prog.muf
touch -d '+10 seconds' prog.muf
make -s > make.out 2>&1 && fail "make went on after lodgen failed"
grep -q 'Checksum error' lodgen.out || fail "lodgen did not report the checksum: $(cat lodgen.out)"
test ! -e prog.hex || fail "a prog.hex was left after lodgen failed"
# Names make reads only when escaped: blanks, "#", "$", "%" and "|" in the
# directories of the source, the object module and an insert file. The
# rule is up to date after the run, and touching the insert file behind
# such a name rebuilds.
odd='odd dir #1 $x %y |z'
mkdir -p "$odd/inc %1"
printf '%s\n' '        .INS    PARTS.INS' '        .8      PART' '        .END' > "$odd/src.asm"
printf '%s\n' 'PART = 1' > "$odd/inc %1/parts.ins"
"$astarn" -r -I "$odd/inc %1" -o "$odd/out %2.muf" --deps=odd.d "$odd/src.asm" > odd.out ||
	fail "astarn on odd names: $(cat odd.out)"
printf '%s\n' 'include odd.d' '%.muf: ; @echo rebuild' > odd.mk
make -q -f odd.mk "$odd/out %2.muf" || fail "the rule of odd names is not up to date: $(cat odd.d)"
touch -d '+12 seconds' "$odd/inc %1/parts.ins"
status=0
make -q -f odd.mk "$odd/out %2.muf" 2> make.out || status=$?
[ "$status" -eq 1 ] || fail "make does not see the insert file behind odd names ($status): $(cat odd.d make.out)"
echo "make ok"
