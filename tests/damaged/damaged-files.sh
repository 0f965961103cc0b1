#!/usr/bin/env bash
# Runs the real game and the bot on copies of the shipped files, each with one file damaged, and
# expects each to end at once with status 1 and one message that names the file.
# Usage: damaged-files.sh BIN_FOLDER
set -euo pipefail
bin=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A game that cannot go on also tells a player in a box on the display, which nobody here closes.
unset DISPLAY WAYLAND_DISPLAY

# A copy of the game beside which the hand-written files lie, with one of them damaged. Baked
# files are damaged by putting a damaged copy among the hand-written ones, which are looked at first.
prepare() {
  local copy=$1 file=$2 how=$3 program
  mkdir -p "$copy/bin" "$copy/assets"
  for program in iron-meadows playtest film-decoders.so; do
    ln "$bin/$program" "$copy/bin/" 2>/dev/null || cp "$bin/$program" "$copy/bin/"
  done
  cp -rL "$bin/../authored" "$copy/authored"
  for entry in "$bin/../assets"/*; do ln -s "$entry" "$copy/assets/"; done
  local original=$copy/authored/$file
  [ -f "$original" ] || original=$bin/../assets/$file
  mkdir -p "$(dirname "$copy/authored/$file")"
  case $how in
    missing) rm "$copy/authored/$file" ;;
    truncated) head -c "$(($(stat -c %s "$original") / 2))" "$original" >"$copy/authored/$file.cut"
               mv "$copy/authored/$file.cut" "$copy/authored/$file" ;;
    garbage) printf 'not %.0s' $(seq 200) >"$copy/authored/$file" ;;
  esac
}

failed=0
check() {
  local file=$1 how=$2 program=$3
  local copy=$work/$(echo "$file-$how" | tr / -)
  prepare "$copy" "$file" "$how"
  local status=0
  if [ "$program" = game ]; then
    SDL_VIDEODRIVER=offscreen timeout 60 "$copy/bin/iron-meadows" --data-dir "$copy/data" \
      >"$copy/out" 2>&1 || status=$?
  else
    timeout 60 "$copy/bin/playtest" mission 1 --limit 5 >"$copy/out" 2>&1 || status=$?
  fi
  local told
  told=$(grep -cE "^(iron-meadows|playtest): .*$(basename "$file")" "$copy/out" || true)
  if [ "$status" -ne 1 ] || [ "$told" -ne 1 ] || grep -q "terminate called" "$copy/out"; then
    echo "damaged files: $file $how gave status $status and $told messages naming it" >&2
    tail -n 5 "$copy/out" >&2
    failed=1
  else
    echo "damaged files: $file $how: $(grep -E "^(iron-meadows|playtest): " "$copy/out")"
  fi
}

check Shaders/Canvas.glsl garbage game
check Shaders/Canvas.glsl missing game
check Plists/WeaponsConfigurations.plist truncated game
check Plists/GameConfigurations.plist missing mission
check People/Rifleman1.glb garbage mission
check Places/JungleDay.glb truncated mission
check Places/JungleDay.json truncated mission
exit $failed
