#!/usr/bin/env bash
# GNU diagnostic lines on standard error: an error in the main source, in an
# insert file, inside a macro expansion, and a fatal error; the line numbers
# are those of the files as they read after the run (annotated or not). The
# console shows exactly what it shows without them.
#   diagnostics.sh ASTARN WORKDIR
set -euo pipefail
astarn=$1 work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export SOURCE_DATE_EPOCH=850556112 TARN=
unset TARN_DIAGNOSTICS
fail() { echo "FAIL: $*"; exit 1; }
# The free memory and the speed change from run to run.
steady() { sed -E 's/[0-9]+ kb free/kb free/; s/^[0-9]+ lines\/min/lines\/min/' "$1"; }

write_sources() {
  printf '%s\r\n' \
    '; errors in three places' \
    '        .INS    DEFS.INS' \
    '        .MACRO  PUT' \
    '        .8      1' \
    '        .8      %1' \
    '        .ENDMACRO' \
    '        .8      NOPE' \
    '        PUT     WHAT' \
    'HERE:   .8      2' \
    'HERE:   .8      3' \
    '        .END' > main.asm
  printf '%s\r\n' 'VAL = 5' '        .8      MISSING' > defs.ins
}

# Read-only: the files keep their lines.
write_sources
"$astarn" --diagnostics=gnu -r main.asm > gnu.out 2> gnu.err && fail "exit code 0 with errors"
cat > expected.err <<'END'
defs.ins:2:24: error: undefined symbol, or symbol used before its definition: MISSING [31]
main.asm:7:21: error: undefined symbol, or symbol used before its definition: NOPE [31]
main.asm:8:1: error: undefined symbol, or symbol used before its definition: WHAT [31]
main.asm:8:1: note: in expansion of macro PUT, line 2 of its body, column 21
main.asm:9:6: error: multiply defined symbol: HERE [30]
main.asm:10:6: error: multiply defined symbol: HERE [30]
END
diff -u expected.err gnu.err || fail "read-only diagnostics"
"$astarn" -r main.asm > plain.out 2> plain.err || true
diff -u <(steady plain.out) <(steady gnu.out) || fail "the console differs with diagnostics"
test ! -s plain.err || fail "standard error without --diagnostics"

# The DOS-style line with TARN_DIAGNOSTICS=gnu says the same.
TARN_DIAGNOSTICS=gnu "$astarn" MAIN/R > env.out 2> env.err || true
diff -u expected.err env.err || fail "TARN_DIAGNOSTICS=gnu"

# Annotated: the messages are written into the sources, and each line named
# is where the text stands afterwards.
"$astarn" --diagnostics=gnu main.asm > /dev/null 2> annotated.err || true
cat > expected.err <<'END'
defs.ins:2:24: error: undefined symbol, or symbol used before its definition: MISSING [31]
main.asm:7:21: error: undefined symbol, or symbol used before its definition: NOPE [31]
main.asm:9:1: error: undefined symbol, or symbol used before its definition: WHAT [31]
main.asm:9:1: note: in expansion of macro PUT, line 2 of its body, column 21
main.asm:12:6: error: multiply defined symbol: HERE [30]
main.asm:14:6: error: multiply defined symbol: HERE [30]
END
diff -u expected.err annotated.err || fail "annotated diagnostics"
while IFS=: read -r file line _ kind _; do
  [ "$kind" = " error" ] || continue
  text=$(sed -n "${line}p" "$file" | tr -d '\r')
  next=$(sed -n "$((line + 1))p" "$file" | tr -d '\r')
  case $text in *MISSING|*NOPE|*"PUT     WHAT"|"HERE:   .8      "[23]) ;; *) fail "$file:$line holds '$text'" ;; esac
  case $next in *^*) ;; *) fail "no marker after $file:$line" ;; esac
done < annotated.err

# A fatal error names its line, and the file that is missing.
printf '%s\r\n' '        .8      1' '        .INS    NOWHERE.INS' '        .END' > fatal.asm
code=0
"$astarn" --diagnostics=gnu -r fatal.asm > /dev/null 2> fatal.err || code=$?
[ "$code" = 4 ] || fail "fatal exit code $code"
echo 'fatal.asm:2:28: fatal error: file not found, message table too long, or bad .REF line: NOWHERE.INS [103]' > expected.err
diff -u expected.err fatal.err || fail "fatal diagnostic"
echo "diagnostics ok"
