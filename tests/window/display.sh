# What the window checks share, sourced by each: a virtual display of their own, the game on it,
# and an end that leaves neither behind on any path out of the script (passed, failed, or stopped
# by a signal). The game ends before its display, and the script waits for both.
# Set FIRST_DISPLAY to start the search for a free display number elsewhere than at 90.

work=$(mktemp -d)
display_pid=
game_pids=()

# ends PID: asks the process to end, forces it after a while, and waits for it.
end_process() {
  local pid=$1
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

end_everything() {
  local pid
  for pid in "${game_pids[@]}"; do end_process "$pid"; done
  [ -z "$display_pid" ] || end_process "$display_pid"
  rm -rf "$work"
}
trap end_everything EXIT
# Nothing at all runs in a script killed outright, so what it starts is told to end with it.
with_script="setpriv --pdeathsig TERM"
# A signal ends the script through its exit trap.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The first display number from this one that no server holds.
free_display_number() {
  local number=$1
  while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do
    number=$((number + 1))
  done
  echo "$number"
}

# Starts Xvfb on the first free display number, for this script alone, and exports DISPLAY.
start_display() {
  local number
  number=$(free_display_number "${FIRST_DISPLAY:-90}")
  $with_script Xvfb ":$number" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
  display_pid=$!
  export DISPLAY=:$number
  for _ in $(seq 100); do
    # Another script may have taken the same number at the same moment.
    kill -0 "$display_pid" 2>/dev/null || break
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "cannot start a virtual display on $DISPLAY" >&2
  exit 1
}

# start_game LOG ARGUMENT...: starts the game in the background; game_pid is then its id.
start_game() {
  local log=$1
  shift
  $with_script "$@" >"$log" 2>&1 &
  game_pid=$!
  game_pids+=("$game_pid")
}

# The ids of the top windows with this name.
windows_named() {
  xwininfo -root -children 2>/dev/null | grep -F "\"$1\"" | awk '{print $1}' || true
}
