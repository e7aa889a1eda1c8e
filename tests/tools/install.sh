#!/usr/bin/env bash
# Installs to a temporary prefix as a normal user, moves the installation
# elsewhere (it finds its data relative to itself), and assembles and
# converts an example with the installed programs, messages as text. Without
# the installed data the messages are bare numbers: nothing is taken from the
# build tree.
#   install.sh BUILDDIR EXAMPLE.ASM WORKDIR
set -euo pipefail
build=$(realpath "$1") example=$(realpath "$2") work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
# The installation lies outside the build tree (a program inside it would
# take the build tree's data).
work=$(mktemp -d "${TMPDIR:-/tmp}/tarn-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" > install.out || { cat install.out; fail "install"; }
mv "$work/first" "$work/moved"
p=$work/moved
for f in bin/astarn bin/lodgen bin/cmtcheck bin/tarnpc bin/tarndump bin/qwed \
         share/tarn/ASTARNER.TXT share/tarn/QWED.DOC share/tarn/6502.PRO share/tarn/Z80.PRO \
         share/man/man1/astarn.1 share/man/man1/lodgen.1 share/man/man1/cmtcheck.1 \
         share/man/man1/tarnpc.1 share/man/man1/tarndump.1 share/man/man1/qwed.1 \
         share/doc/tarn/README.md share/doc/tarn/language.md share/doc/tarn/examples/hello6502.asm; do
  test -s "$p/$f" || fail "$f not installed"
done
if grep -rq "$build" "$p/share" 2>/dev/null; then fail "installed data names the build tree"; fi

# A clean environment: no TARN, no TARN_DATA, PATH without the data.
run() { env -i PATH=/usr/bin:/bin SOURCE_DATE_EPOCH=850556112 "$@"; }
mkdir "$work/job" && cd "$work/job"
cp "$example" hello.asm
run "$p/bin/astarn" -r -l hello.asm > astarn.out || { cat astarn.out; fail "assembling"; }
grep -q "Load $p/bin/../share/tarn/6502.PRO" astarn.out || fail "the table was not found beside bin/"
run "$p/bin/lodgen" HELLO /I < /dev/null > lodgen.out || { cat lodgen.out; fail "converting"; }
test -s hello.hex || fail "no Intel HEX file: $(ls)"
grep -qE '^:00[0-9A-F]{4}01' hello.hex || fail "Intel HEX without its end record"

printf '%s\n' '        .8      NOWHERE' > bad.asm
run "$p/bin/astarn" -r bad.asm > bad.out && fail "no error reported"
grep -q '^ *\^ undefined symbol' bad.out || { cat bad.out; fail "message not shown as text"; }

# Take the installed data away: the programs do not fall back on the build tree.
rm -r "$p/share/tarn"
run "$p/bin/astarn" -r bad.asm > bare.out && fail "no error reported"
grep -q '^ *\^ 31$' bare.out || { cat bare.out; fail "a message file was found elsewhere"; }
echo "install ok"
