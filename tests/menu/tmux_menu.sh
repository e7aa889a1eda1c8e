# Driving tarnmenu in tmux as a user types; sourced by the terminal tests.
# The sourcing script sets tarnmenu (the program), work (the directory it
# runs in, drive D:, with E: its edrive/) and menu_path (a directory put in
# front of PATH).
sockets=()
socket=""
tm() { tmux -L "$socket" "$@"; }
# Ends every tmux server started and waits until the programs in their panes
# have ended.
stop_all() {
  local pids=() s
  for s in "${sockets[@]}"; do
    pids+=($(tmux -L "$s" list-panes -F '#{pane_pid}' 2>/dev/null || true))
    tmux -L "$s" kill-server 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  done
}
trap stop_all EXIT

# Starts tarnmenu in a tmux server of its own. After it ends, the pane shows
# its exit code and whether the terminal is back in its normal mode.
start() {
  socket="tarn-menu-$$-$1"
  sockets+=("$socket")
  tm -f /dev/null new-session -d -x 80 -y 25 \
    "cd '$work' && env -u COMSPEC TERM=xterm TARN_DRIVE_D='$work' TARN_DRIVE_E='$work/edrive' \
     PATH='$menu_path:$PATH' '$tarnmenu'; echo EXITED \$?; \
     if stty -a | grep -q ' icanon' && stty -a | grep -q ' echo '; then echo TERMINAL NORMAL; fi; \
     sleep 60"
}

fail() {
  echo "$1"
  tm capture-pane -p
  exit 1
}
# Waits until the screen shows text (at most about 20 seconds).
wait_for() {
  for _ in $(seq 200); do
    tm capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "never shown: $1"
}
shown() { tm capture-pane -p | grep -qF -- "$1"; }
# Waits until the last line written (the last one not blank) is text: what
# earlier programs left on the terminal does not count.
wait_last() {
  for _ in $(seq 200); do
    [ "$(tm capture-pane -p | grep -v '^ *$' | tail -n 1 | sed 's/ *$//')" = "$1" ] && return 0
    sleep 0.1
  done
  fail "not the last line: $1"
}
keys() { tm send-keys -l -- "$1"; }
line() {
  tm send-keys -l -- "$1"
  tm send-keys Enter
}
main_menu() { wait_for "Dir   Help   Options   Quit   Run"; }
# "Press a key..." is shown: a key goes back to the main menu.
press_key() {
  wait_last "Press a key..."
  keys x
  main_menu
}
