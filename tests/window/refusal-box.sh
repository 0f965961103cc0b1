#!/usr/bin/env bash
# Starts the real game where it must refuse to start: a second copy on the same folder, a folder
# that it cannot write and a settings file that it cannot read. A player who started it from a
# desktop launcher has no terminal, so it fails unless the reason is on standard error and also in
# a box on the display, and the game ends with status 1 once the box is closed; with no display,
# or one that cannot be reached, the game must tell standard error and end at once.
# Usage: refusal-box.sh GAME
set -euo pipefail
game=$1
source "$(dirname "$0")/display.sh"
log=

fail() {
  echo "refusal box: $*" >&2
  [ -z "$log" ] || tail -n 5 "$log" >&2
  exit 1
}
# ends_refusing TEXT: waits for the game to end with status 1, having said TEXT on standard error.
ends_refusing() {
  for _ in $(seq 300); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
  local status=0
  wait "$game_pid" || status=$?
  [ "$status" = 1 ] || fail "the game ended with status $status"
  grep -qF -- "iron-meadows: $1" "$log" || fail "standard error does not say \"$1\""
}
# expects_box NAME TEXT GAME-COMMAND...: runs the game, which must refuse with TEXT, in a box too.
expects_box() {
  local name=$1 text=$2 before box=
  shift 2
  log=$work/$name.log
  before=$(windows_named "Iron Meadows" | sort)
  start_game "$log" "$@"
  for _ in $(seq 300); do
    box=$(comm -13 <(echo "$before") <(windows_named "Iron Meadows" | sort))
    [ -n "$box" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "$name: the game ended without a box"
    sleep 0.1
  done
  [ -n "$box" ] || fail "$name: no box"
  # The box stays until the player closes it.
  sleep 1
  kill -0 "$game_pid" 2>/dev/null || fail "$name: the box did not wait for the player"
  xdotool key --window "$box" Return 2>/dev/null
  ends_refusing "$text"
  echo "refusal box: $name: told in a box"
}

start_display
bad_settings=$work/bad.conf
echo "no equals sign on this line" >"$bad_settings"
expects_box settings "$bad_settings, line 1: write \`key = value\`" \
  "$game" --settings "$bad_settings" --data-dir "$work/data"

# The game's own window is named as the box is, and stays.
start_game "$work/first.log" "$game" --window 1280x720 --data-dir "$work/shared"
first=$game_pid
for _ in $(seq 300); do
  [ -n "$(windows_named "Iron Meadows")" ] && break
  sleep 0.1
done
expects_box second-copy "The game is already running on $work/shared" \
  "$game" --data-dir "$work/shared"
end_process "$first"

# The superuser may write anywhere, so the game runs as nobody for this one.
as_user=()
[ "$(id -u)" != 0 ] || as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
chmod 755 "$work"
mkdir -m 555 "$work/read-only"
expects_box read-only "Cannot use the data folder $work/read-only: Permission denied" \
  "${as_user[@]}" "$game" --data-dir "$work/read-only"

log=$work/no-display.log
start_game "$log" env -u DISPLAY -u WAYLAND_DISPLAY "$game" --settings "$bad_settings"
ends_refusing "$bad_settings, line 1"
log=$work/unreachable.log
start_game "$log" env DISPLAY=":$(free_display_number 200)" "$game" --settings "$bad_settings"
ends_refusing "$bad_settings, line 1"
echo "refusal box: passed"
