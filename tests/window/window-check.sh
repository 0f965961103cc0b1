#!/usr/bin/env bash
# Plays the real game in a real window on a virtual display, as a new player would: past the
# splash's ad, the language, the first run's two purchases and the training, into the first
# mission, where it turns, walks and fires. It fails unless the picture and the ammunition change.
# Usage: window-check.sh GAME
set -euo pipefail
game=$1
source "$(dirname "$0")/display.sh"
log=$work/game.log

start_display
start_game "$log" "$game" --window 1280x720 --data-dir "$work/data"

fail() {
  echo "window check: $*" >&2
  tail -n 20 "$log" >&2
  exit 1
}
# Waits until the game has logged a line with this text at least `count` times.
wait_for() {
  local text=$1 count=${2:-1}
  for _ in $(seq 900); do
    kill -0 $game_pid 2>/dev/null || fail "the game ended while waiting for \"$text\""
    [ "$(grep -cF -- "$text" "$log")" -ge "$count" ] && return 0
    sleep 0.1
  done
  fail "the game never logged \"$text\""
}
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1}"; }
shot() { import -window root "$work/$1.png"; }
# How many pixels differ between two pictures, within a region given as WxH+X+Y.
differ() {
  { compare -metric AE -crop "$3" "$work/$1.png" "$work/$2.png" null: 2>&1 >/dev/null || true; } |
    cut -d' ' -f1
}

wait_for "Displayed app open ad"
sleep 1
xdotool key Escape
wait_for "languages, now"
sleep 2
click 390 283 2        # English
click 130 375 2        # the shop, the one thing the first run offers
wait_for "shop_opened"
click 205 590          # the first card
click 1012 358         # buy it
wait_for "WeaponBuy = "
click 428 590          # the second card
click 1012 358
wait_for "WeaponBuy = " 2
wait_for "Current Mission : k_Tutorial"
sleep 4
# Holding Tab frees the pointer for the training's skip button.
xdotool keydown Tab
sleep 0.5
click 1177 45 0.5
xdotool keyup Tab
wait_for "Displayed app open ad" 2
sleep 1
xdotool key Escape
sleep 3
click 240 268 3        # the campaign
click 277 550          # play the first mission
wait_for "Current Mission = k_JungleDay_Easy"
sleep 2
click 1168 102         # skip the story
wait_for "Show_AdmobStaticInterstitial"
sleep 1
xdotool key Escape
wait_for "MissionStart = "
sleep 5

shot before
for _ in $(seq 30); do xdotool mousemove_relative -- 8 0; sleep 0.03; done
xdotool keydown w
sleep 1.5
xdotool keyup w
for _ in $(seq 6); do
  xdotool mousedown 1
  sleep 0.25
  xdotool mouseup 1
  sleep 0.15
done
sleep 0.5
shot after

view=$(differ before after 1280x560+0+60)
ammo=$(differ before after 120x40+660+605)
echo "window check: $view pixels of the view and $ammo of the ammunition counter changed"
[ "${view:-0}" -gt 20000 ] || fail "the view hardly changed"
[ "${ammo:-0}" -gt 50 ] || fail "the ammunition counter did not change"
if grep -E "^[0-9:.]+ error " "$log" >&2; then fail "the game logged an error"; fi
echo "window check: passed"
