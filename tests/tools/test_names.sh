#!/usr/bin/env bash
# Every test has a name one can pick with ctest -R: short, the same in every
# build, of letters, digits and "_./-" only. A row of a parameterised test is
# named after what it holds, not by its bare index nor by the bytes of its
# value.
#   test_names.sh CTEST BUILDDIR
set -euo pipefail
ctest=$1 build=$2
limit=160

listing=$("$ctest" --test-dir "$build" -N)
names=$(sed -n 's/^ *Test *#[0-9]*: //p' <<<"$listing")
[[ -n $names ]] || { echo "FAIL: ctest lists no tests in $build"; exit 1; }

bad=0
while IFS= read -r name; do
  why=
  if [[ $name == *"GetParam()"* ]]; then
    why="holds the printed parameter"
  elif [[ $name == *-byte\ object* || $name == *_byte_object_* ]]; then
    why="holds the bytes of a value"
  elif ((${#name} > limit)); then
    why="is ${#name} characters long"
  elif [[ ! $name =~ ^[A-Za-z0-9_./-]+$ ]]; then
    why="holds characters other than letters, digits and _./-"
  elif [[ $name =~ /[0-9]+$ ]]; then
    why="names its row by the index alone"
  fi
  if [[ -n $why ]]; then
    echo "FAIL: the test name ${name:0:200} $why"
    bad=$((bad + 1))
  fi
done <<<"$names"

if ((bad > 0)); then
  echo "FAIL: $bad of $(wc -l <<<"$names") test names"
  exit 1
fi
echo "PASS: $(wc -l <<<"$names") test names"
