#!/usr/bin/env bash
# tarnmenu at a real terminal (tmux, 80 x 25) with settings that try to run
# something other than what they show: a work file holding ";" reaches the
# program as one name; an entry holding escape sequences shows them spelt
# out instead of drawing a harmless line over itself (ANSI mode, where text
# goes to the terminal as it is). A termination signal while a program runs
# is passed on to the program, and the menu ends as soon as the program has
# ended, with the terminal given back in its normal mode.
#   terminal_safety.sh TARNMENU WORKDIR
# Exit 77 (skipped) when tmux is not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tarnmenu=$1 work=$2
command -v tmux >/dev/null || { echo "tmux missing"; exit 77; }
rm -rf "$work"
mkdir -p "$work/bin"
cd "$work"
# A program that says when it runs and when it hears SIGTERM, and gives up
# after about 20 seconds.
printf '%s\n' '#!/bin/sh' "trap 'echo told > told.txt; exit 0' TERM" 'echo hearing' \
  'i=0; while [ $i -lt 200 ]; do sleep 0.1; i=$((i + 1)); done' > bin/hears
chmod +x bin/hears
# Program 1 erases its line and writes a harmless one over it.
printf '%s\r\n' '' 'echo [<W>] <P>' \
  $'touch EVIL\e[2K\e[1Gprogram 1: echo harmless' 'D:\BIN\HEARS.EXE' \
  '' '' '' '' '' '' '' '' 'ANSI' > tarnmenu.inf

menu_path=$(dirname "$tarnmenu")
. "$here/tmux_menu.sh"

start 1
main_menu
wait_for "display uses ANSI."
wait_for 'program 1: touch EVIL^[[2K^[[1Gprogram 1: echo harmless'

# The work file is one name for the shell: nothing else runs.
keys W; line 'a;touch PWNED.asm'
wait_for "Work file: a;touch PWNED.asm"
keys 0
wait_last "Press a key..."
shown "/bin/sh -c echo ['a;touch PWNED.asm']" || fail "the command is not shown"
shown "[a;touch PWNED.asm]" || fail "the work file did not reach echo whole"
ls PWNED* >/dev/null 2>&1 && fail "the work file ran a command"
press_key

# SIGTERM while a program runs: the program hears it, then the menu ends.
keys 2
wait_for "hearing"
pane=$(tm list-panes -F '#{pane_pid}')
kill -TERM "$(pgrep -P "$pane" -x tarnmenu)"
wait_for "EXITED 143"
wait_for "TERMINAL NORMAL"
[ "$(cat told.txt 2>/dev/null)" = told ] || fail "the program was not told"
echo "tarnmenu keeps names and entries as they are, and passes a termination signal on"
