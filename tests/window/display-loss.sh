#!/usr/bin/env bash
# Takes the display away from under the real game, as a server that ends or crashes would, and
# fails unless the game ends soon after with what the player had done saved: the first run's
# grants, and the language chosen, whose "chosen once" mark is saved with the next flush only.
# Usage: display-loss.sh GAME
set -euo pipefail
game=$1
source "$(dirname "$0")/display.sh"

# Far longer than the game needs, so that only a game that stays on fails.
bound=60

fail() {
  echo "display loss: $*" >&2
  tail -n 20 "$log" >&2
  exit 1
}
# Waits until the game has logged a line with this text.
wait_for() {
  for _ in $(seq 900); do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for \"$1\""
    grep -qF -- "$1" "$log" && return 0
    sleep 0.1
  done
  fail "the game never logged \"$1\""
}
# The saved value of a key, or nothing.
saved() {
  python3 - "$data/prefs.db" "$1" <<'EOF'
import sqlite3, sys
store = sqlite3.connect(sys.argv[1])
if store.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
    sys.exit("the store is damaged")
row = store.execute("SELECT value FROM prefs WHERE key = ?", (sys.argv[2],)).fetchone()
print(row[0] if row else "")
EOF
}

# Xvfb ends the connections of its clients on TERM; KILL leaves them to the system.
for signal in TERM KILL; do
  data=$work/data-$signal
  log=$work/game-$signal.log
  start_display
  start_game "$log" "$game" --window 1280x720 --data-dir "$data"
  wait_for "Displayed app open ad"
  sleep 1
  xdotool key Escape
  wait_for "languages, now"
  sleep 2
  xdotool mousemove 390 283 click 1 # English
  sleep 2

  started=$(date +%s%N)
  kill "-$signal" "$display_pid"
  { wait "$display_pid" || true; } 2>/dev/null
  display_pid=
  # A display killed outright leaves its number taken.
  [ "$signal" = TERM ] || rm -f "/tmp/.X${DISPLAY#:}-lock" "/tmp/.X11-unix/X${DISPLAY#:}"
  for _ in $(seq $((bound * 10))); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game outlived its display by ${bound} s"
  status=0
  wait "$game_pid" || status=$?
  game_pids=()
  echo "display loss: with the display ended by $signal, the game ended" \
    "$(((($(date +%s%N) - started) / 1000000))) ms later, with status $status"

  [ "$(saved Language)" = English ] || fail "the language chosen is not in the store"
  [ "$(saved firstTimeLoaded)" = 1 ] || fail "the first run's grants are not in the store"
  [ "$(saved firstTimeLanguage)" = 1 ] || fail "the game did not save on losing its display"
done
# A game that cannot go on shows why in a box, from a copy of itself that holds the same unsaved
# values and open store. When the display goes then, the game ends, and only the game itself saves.
copy=$work/damaged
mkdir -p "$copy/bin" "$copy/assets"
bin=$(dirname "$(readlink -f "$game")")
cp "$bin/iron-meadows" "$bin/film-decoders.so" "$copy/bin/"
cp -rL "$bin/../authored" "$copy/authored"
for entry in "$bin/../assets"/*; do ln -s "$entry" "$copy/assets/"; done
echo "not a shader" >"$copy/authored/Shaders/Canvas.glsl"
log=$work/game-box.log
start_display
start_game "$log" "$copy/bin/iron-meadows" --window 1280x720 --data-dir "$work/data-box"
wait_for "iron-meadows: The shader"
sleep 1
kill "$display_pid"
{ wait "$display_pid" || true; } 2>/dev/null
display_pid=
for _ in $(seq $((bound * 10))); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game outlived its display by ${bound} s, with a box up"
game_pids=()
saves=$(grep -c "The display has gone" "$log" || true)
[ "$saves" = 1 ] || fail "with a box up, $saves processes saved on losing the display"
echo "display loss: passed"
