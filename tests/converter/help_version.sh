#!/bin/sh
# --help and --version of each program given: the usage or "NAME (TARN
# toolkit) 1.0" on standard output, nothing on standard error, exit code 0,
# and no file read or made (cmtcheck --help once looked for --HELP.LST).
# Usage: help_version.sh PROGRAM...
set -u
fail=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
for prog in "$@"; do
  name=$(basename "$prog")
  for option in --help -h --version; do
    "$prog" "$option" </dev/null >out 2>err
    code=$?
    first=$(head -n 1 out)
    case "$option" in
      --version) expected="$name (TARN toolkit) 1.0" ;;
      *) expected="Usage: $name " ;;
    esac
    case "$first" in
      "$expected"*) ;;
      *) echo "FAIL: $name $option: first line '$first'"; fail=1 ;;
    esac
    if [ "$code" -ne 0 ] || [ -s err ]; then
      echo "FAIL: $name $option: exit code $code, standard error '$(cat err)'"
      fail=1
    fi
    if [ "$(ls -A | tr '\n' ' ')" != "err out " ]; then
      echo "FAIL: $name $option left files: $(ls -A | tr '\n' ' ')"
      fail=1
    fi
    rm -f out err
  done
done
exit $fail
