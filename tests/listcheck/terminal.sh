#!/usr/bin/env bash
# cmtcheck at a real terminal (tmux): after a difference it waits for a key,
# any key goes on, S stops the check.
#   terminal.sh CMTCHECK WORKDIR
# Exit 77 (skipped) when tmux is not installed.
set -euo pipefail
cmtcheck=$1 work=$2
command -v tmux >/dev/null || { echo "tmux missing"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
cd "$work"
bad() { printf '%-24s        LD A,%d  ; 3E0%d\r\n' "0100   3E0$1" "$1" "$(($1 + 1))"; }
{ bad 1; bad 2; bad 3; } > test.lst

socket="tarn-cmtcheck-$$"
tm() { tmux -L "$socket" "$@"; }
trap 'tm kill-server 2>/dev/null || true' EXIT
tm -f /dev/null new-session -d -x 80 -y 25 "cd '$work' && '$cmtcheck' test.asm; echo EXITED; sleep 30"

# Waits until the screen shows text (at most about 5 seconds).
wait_for() {
  for _ in $(seq 50); do
    tm capture-pane -p | grep -qF "$1" && return 0
    sleep 0.1
  done
  echo "never shown: $1"
  tm capture-pane -p
  exit 1
}

wait_for "          ^"
screen=$(tm capture-pane -p)
if grep -qF "LD A,2" <<< "$screen"; then
  echo "went on without a key"; echo "$screen"; exit 1
fi
tm send-keys x
wait_for "LD A,2  ; 3E03"
tm send-keys S
wait_for "EXITED"
screen=$(tm capture-pane -p)
for text in "Lines read:  2" "Error lines: 2" "End of CMTCHECK"; do
  grep -qF "$text" <<< "$screen" || { echo "missing: $text"; echo "$screen"; exit 1; }
done
if grep -qF "LD A,3" <<< "$screen"; then
  echo "S did not stop the check"; echo "$screen"; exit 1
fi
echo "waits for a key after a difference and stops on S"
