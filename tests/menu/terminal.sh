#!/usr/bin/env bash
# tarnmenu at a real terminal (tmux, 80 x 25), typed as a user types: the
# editor line and program lines are configured and saved, the menu is left
# and started again with them loaded; the assembler runs on the work file
# through a program line with <P>; a directory is listed with a mask; the
# active directory and the logged drive change; a command line is typed on
# demand. A program that is missing, cannot start, fails, or is killed by a
# signal (also one that leaves the terminal raw) gets its display and the
# menu goes on with the terminal usable; leaving the menu, by Q or by a
# termination signal (in either display mode), gives the terminal back in
# its normal mode.
#   terminal.sh TARNMENU ASTARN EXAMPLES WORKDIR
# Exit 77 (skipped) when tmux is not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tarnmenu=$1 astarn=$2 examples=$3 work=$4
command -v tmux >/dev/null || { echo "tmux missing"; exit 77; }
rm -rf "$work"
mkdir -p "$work/bin" "$work/sub" "$work/edrive/tools"
cd "$work"
cp "$examples/hello6502.asm" .
# A stand-in for the editor that shows its arguments, a program killed by a
# signal, and a file that is no program.
printf '#!/bin/sh\necho "editing $*"\n' > bin/fakeed
printf '#!/bin/sh\necho about to die\nkill -9 $$\n' > bin/killed
printf 'no program\n' > bin/plain.exe
chmod +x bin/fakeed bin/killed

menu_path=$(dirname "$astarn")
. "$here/tmux_menu.sh"

# First start: no settings file yet; BIOS mode.
start 1
wait_for "File not found"
shown "TARNMENU.INF" || fail "the settings path is not shown"
keys x
main_menu
wait_for "display uses BIOS."
wait_for 'Logged drive\Active directory: D:\'

# The options: the editor line and program lines, then S saves them.
keys O
wait_for "TARNMENU - Options"
keys E; line 'D:\BIN\FAKEED.EXE <W> <P>'
keys 0; line 'astarn <W> <P>'
keys 1; line 'D:\BIN\KILLED.EXE'
keys 2; line 'D:\BIN\MISSING.EXE <P>'
keys 3; line 'D:\BIN\PLAIN.EXE'
keys 4; line 'exit 3 <P>'
keys 5; line 'stty raw -echo; kill -9 $$'
wait_for 'program 5: stty raw -echo; kill -9 $$'
keys S
keys M
main_menu
wait_for 'Editor:    D:\BIN\FAKEED.EXE <W> <P>'
keys Q
wait_for "EXITED 0"
wait_for "TERMINAL NORMAL"
expected=$(printf '%s\r\n' 'D:\BIN\FAKEED.EXE <W> <P>' 'astarn <W> <P>' 'D:\BIN\KILLED.EXE' \
  'D:\BIN\MISSING.EXE <P>' 'D:\BIN\PLAIN.EXE' 'exit 3 <P>' 'stty raw -echo; kill -9 $$' \
  '' '' '' '' '' 'BIOS' | od -c)
[ "$(od -c < tarnmenu.inf)" = "$expected" ] || fail "the settings file is not as saved"

# Second start: the settings are loaded.
start 2
main_menu
wait_for 'Editor:    D:\BIN\FAKEED.EXE <W> <P>'
wait_for 'program 0: astarn <W> <P>'
wait_for 'program 5: stty raw -echo; kill -9 $$'
keys W; line 'HELLO6502'
wait_for "Work file: HELLO6502"

# The assembler on the work file through program 0; <P> keeps its report.
keys 0
wait_last "Press a key..."
shown "/bin/sh -c astarn HELLO6502" || fail "the command is not shown"
shown "Lines/Symbols/Errors:   31/11/0" || fail "no assembler report"
[ -s hello6502.muf ] || fail "no object module"
press_key

# The editor line runs the program directly with the work file.
keys E
wait_for "editing HELLO6502"
press_key

# A directory with a mask.
keys D; line '*.MUF'
wait_for "kbytes free."
shown "hello6502.muf" || fail "the listing misses the object module"
shown "hello6502.asm" && fail "the mask is not applied"
press_key

# The active directory (the drive typed is not used) and the logged drive.
keys A; line 'X:\SUB\'
wait_for 'Logged drive\Active directory: D:\sub'
keys L; line 'e'
wait_for 'Logged drive\Active directory: E:\'
keys A; line 'TOOLS'
wait_for 'Logged drive\Active directory: E:\tools'
keys L; line 'D:'
wait_for 'Logged drive\Active directory: D:\sub'

# A command line typed on demand runs in the active directory.
keys R; line 'echo typed $((6 * 7)) > typed.txt'
press_key
[ "$(cat sub/typed.txt)" = "typed 42" ] || fail "the typed command did not run"

# Failures: killed, missing, no program, a failing one.
keys 1
wait_for "Program ended by signal 9 (Killed)"
press_key
keys 2
wait_for "File not found"
press_key
keys 3
wait_for "Access denied"
press_key
keys 4
wait_for "/bin/sh -c exit 3"
press_key

# ANSI mode: text on the terminal, typed lines with its own line editing,
# which a program that died leaving the terminal raw must not have spoilt.
# The mode is saved with the other settings.
keys O; keys A
wait_for "display uses ANSI"
keys x; keys S; keys M
main_menu
wait_for "display uses ANSI."
keys 5
wait_for "Program ended by signal 9"
press_key
keys W; line 'still fine'
wait_for "Work file: still fine"

# Back to BIOS mode; a termination signal ends the menu with the terminal
# given back.
keys O; keys B
wait_for "display uses BIOS"
keys x; keys M
main_menu
wait_for "display uses BIOS."
pane=$(tm list-panes -F '#{pane_pid}')
kill -TERM "$(pgrep -P "$pane" -x tarnmenu)"
wait_for "EXITED 143"
wait_for "TERMINAL NORMAL"

# Third start, in ANSI mode from the settings file: a termination signal
# while a line is typed ends the menu with the terminal given back too.
start 3
main_menu
wait_for "display uses ANSI."
wait_for "Work file: HELLO6502"
keys W
wait_last "Work file:"
keys "half typed"
pane=$(tm list-panes -F '#{pane_pid}')
kill -TERM "$(pgrep -P "$pane" -x tarnmenu)"
wait_for "EXITED 143"
wait_for "TERMINAL NORMAL"
echo "tarnmenu works at a terminal"
