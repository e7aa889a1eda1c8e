#!/usr/bin/env bash
# The working loop at a real terminal (tmux), as a user types it: qwed runs
# astarn on the source through command line 1 (F6), the reloaded text shows
# the error mark, ^QE steps to it, the line is fixed and saved, and the second
# run leaves no marks and writes the object module.
#   assemble_loop.sh QWED ASTARN WORKDIR
# Exit 77 (skipped) when tmux is not installed.
set -euo pipefail
qwed=$1 astarn=$2 work=$3
command -v tmux >/dev/null || { echo "tmux missing"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
cd "$work"
ln -s "$astarn" astarn
printf '%s\r\n' "        .PROC 6502" "        .LOC H'0800" "START:  LDA #1" "        LDQ #2" \
  "        RTS" > prog.asm

socket="tarn-qwed-loop-$$"
tm() { tmux -L "$socket" "$@"; }
trap 'tm kill-server 2>/dev/null || true' EXIT
tm -f /dev/null new-session -d -x 80 -y 25 \
  "cd '$work' && env -u COMSPEC '$qwed' PROG.ASM; echo EXITED \$?; sleep 30"

fail() {
  echo "$1"
  tm capture-pane -p
  exit 1
}
# Waits until the screen shows text (at most about 10 seconds).
wait_for() {
  for _ in $(seq 100); do
    tm capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "never shown: $1"
}
shown() { tm capture-pane -p | grep -qF -- "$1"; }
# Waits until the last line written on the screen ends in text (a ^C echo
# may stand before it): what an earlier command left on the terminal must
# not answer for the one running now.
wait_last() {
  for _ in $(seq 100); do
    case "$(tm capture-pane -p | grep -v '^ *$' | tail -n 1)" in *"$1") return 0 ;; esac
    sleep 0.1
  done
  fail "never the last line: $1"
}

wait_for "QWED 3-0 PROG.ASM"
tm send-keys C-q o
wait_for "Command line:"
tm send-keys -l "./astarn %1"
tm send-keys Enter
wait_for "QWED 3-0 PROG.ASM"

# F6 runs command line 1; the assembler's report stays until a key.
tm send-keys F6
wait_last "Press a key..."
shown "^ unknown mnemonic" || fail "no assembler report"
shown "/bin/sh -c ./astarn PROG.ASM" || fail "no command shown"
tm send-keys x
wait_for "QWED 3-0 PROG.ASM"
# The assembler wrote the mark into the file; the unchanged text was read again.
wait_for "            ^ unknown mnemonic"
tm send-keys C-q e
wait_for "Line:5/5"
# Up to the faulty line, which is replaced and saved.
tm send-keys Up Home C-q y
tm send-keys -l "        LDA #2"
tm send-keys C-k s
wait_for "Line:4/4"
tm send-keys F6
wait_for "Lines/Symbols/Errors:   5/6/0"
wait_last "Press a key..."
tm send-keys x
wait_for "QWED 3-0 PROG.ASM"
for _ in $(seq 50); do shown "^ unknown" || break; sleep 0.1; done
shown "^ unknown" && fail "the mark is still shown"
shown "        LDA #2" || fail "the fixed line is not shown"
# ^C stops a command, not the editor.
tm send-keys C-k o
wait_for "Command line:"
tm send-keys -l "sleep 20"
tm send-keys Enter
wait_for "/bin/sh -c sleep 20"
sleep 0.3
tm send-keys C-c
wait_last "Press a key..."
tm send-keys x
wait_for "QWED 3-0 PROG.ASM"
tm send-keys C-k x
wait_for "EXITED 0"

grep -q '\^' prog.asm && { echo "marks left in the file:"; cat -A prog.asm; exit 1; }
[ -s prog.muf ] || { echo "no object module"; ls -l; exit 1; }
grep -qF "LDA #2" prog.asm || { echo "the fix was not saved"; cat -A prog.asm; exit 1; }
# Started with /X^QE, the editor types ^QE at once: the cursor goes to the mark.
printf '%s\r\n' "        NOP" "        LDQ #2" "            ^ unknown mnemonic" > marked.asm
tm respawn-pane -k "cd '$work' && '$qwed' MARKED.ASM /X^QE; echo DONE \$?; sleep 30"
wait_for "QWED 3-0 MARKED.ASM"
wait_for "Line:3/3"
shown "Col:15" || fail "the cursor is not after the mark"
tm send-keys C-k q
wait_for "Abort MARKED.ASM"
tm send-keys y
wait_for "Source file:"
tm send-keys Enter
wait_for "DONE 0"
echo "assembled from the editor, found the mark, fixed it, assembled again; /X^QE found the mark"
