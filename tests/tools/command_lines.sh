#!/usr/bin/env bash
# astarn, cmtcheck and lodgen on one program, each in both command-line
# styles, with host paths (src/prog.asm, ./prog, an absolute path): the same
# rule tells the styles apart for all three, both styles give the same bytes,
# and an unknown option is refused with exit code 1 by each.
#   command_lines.sh ASTARN LODGEN CMTCHECK WORKDIR
set -euo pipefail
astarn=$(realpath "$1") lodgen=$(realpath "$2") cmtcheck=$(realpath "$3") work=$4
rm -rf "$work" && mkdir -p "$work/src" "$work/out" && cd "$work"
export SOURCE_DATE_EPOCH=850556112 TARN=
fail() { echo "FAIL: $*"; exit 1; }
# The table from the current directory: the listing names it without the
# build tree's path, whose digits could stand where cmtcheck reads code.
cp "$(dirname "$astarn")"/../data/6502.PRO .

# The comment of the JMP holds the wrong address: one line differs.
cat > src/prog.asm <<'END'
        .PROC   6502
        .LOC    H'200
START:  LDA     #H'05           ; A905
        STA     H'10            ; 8510
        JMP     START           ; 4C0003
        .END
END

"$astarn" -r -l src/prog.asm < /dev/null > astarn.out || { cat astarn.out; fail "astarn -l"; }
test -s src/prog.lst && test -s src/prog.muf || fail "astarn wrote no src/prog.lst or .muf: $(ls src)"

# cmtcheck: a source name stands for its listing; an existing listing alone
# on the line is Linux-style; "/N" after it keeps the line DOS-style.
lines=$(grep -c '' src/prog.lst)
for line in "-n src/prog.asm" "--no-wait ./src/prog" "$PWD/src/prog.lst" "src/prog.lst /N"; do
  # shellcheck disable=SC2086
  status=0
  "$cmtcheck" $line < /dev/null > cmtcheck.out || status=$?
  # The listing has one differing line: the check fails with exit status 1.
  [ "$status" = 1 ] || { cat cmtcheck.out; fail "cmtcheck $line: exit status $status, not 1"; }
  grep -q "^Lines read:  $lines\$" cmtcheck.out || fail "cmtcheck $line: $(cat cmtcheck.out)"
  grep -q '^Error lines: 1$' cmtcheck.out || fail "cmtcheck $line: $(cat cmtcheck.out)"
done
grep -q 'JMP     START' cmtcheck.out || fail "the differing line is not shown"

# lodgen: both styles give the same bytes.
"$lodgen" -Bn -a 0x100 -o out/linux.bin ./src/prog < /dev/null > lodgen.out ||
  { cat lodgen.out; fail "lodgen Linux-style"; }
"$lodgen" "$PWD/src/prog.muf" --intel < /dev/null > lodgen.out || { cat lodgen.out; fail "lodgen --intel"; }
test -s src/prog.hex || fail "no src/prog.hex: $(ls src)"
cd src
"$lodgen" prog.muf 100/A /B /N < /dev/null > ../lodgen.out || { cat ../lodgen.out; fail "lodgen DOS-style"; }
cmp prog.bin ../out/linux.bin || fail "the two styles give different bytes"
# The bytes are the code fields of the listing, one after the other.
listed=$(grep -oE '^[0-9A-F]{4}   [0-9A-F]+' prog.lst | cut -c8- | tr -d '\n')
[ -n "$listed" ] && [ "$(od -An -tx1 prog.bin | tr -d ' \n' | tr a-f A-F)" = "$listed" ] ||
  fail "prog.bin is not the listed code $listed: $(od -An -tx1 prog.bin)"

# astarn: an existing source followed by a DOS option stays DOS-style.
rm -f prog.lst
"$astarn" prog.asm prog/L /R < /dev/null > ../astarn.out || { cat ../astarn.out; fail "astarn prog.asm prog/L /R"; }
test -s prog.lst || fail "astarn prog.asm prog/L /R wrote no listing: $(cat ../astarn.out)"
cd ..

for program in "$astarn" "$lodgen" "$cmtcheck"; do
  name=$(basename "$program")
  status=0
  "$program" -q src/prog.asm < /dev/null > refused.out 2>&1 || status=$?
  [ "$status" = 1 ] || fail "$name -q: exit code $status"
  grep -qF "$name: unknown option '-q'" refused.out || fail "$name -q: $(cat refused.out)"
done
echo "command lines ok"
