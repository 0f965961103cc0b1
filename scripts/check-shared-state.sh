#!/usr/bin/env bash
# A test program plays game after game in one process, and between tests puts back what the game
# keeps for its whole process: the resets in src/*/SharedState.cpp. This finds, in the built game
# and content, every static that can change, and fails on any that no reset puts back:
#   a static member (X::name) must be named in a SharedState.cpp;
#   one of a single file (in an unnamed namespace, or inside a function) must sit in a file that
#   defines a reset of its own (a sharedState:: function).
# Constants (kName), even those made at start-up, are left out.
#   scripts/check-shared-state.sh [BUILD_DIR]
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
build=$(readlink -f "${1:-$root/build}")
cd "$root"

resets=$(cat src/*/SharedState.cpp)
status=0
# Each line: the binding (l for a file's own), the source file, the name.
statics=$(find "$build/src/CMakeFiles/game.dir" "$build/src/CMakeFiles/content.dir" -name '*.cpp.o' \
  -print0 | xargs -0 objdump -t -C | awk -F'\t' '
  /^\/.*\.cpp\.o: / { source = $0; sub(/^.*\.dir\//, "src/", source); sub(/\.o:.*$/, "", source) }
  $1 ~ / O \.(bss|data|data\.rel\.local|tbss|tdata)(\.|$)/ && $1 !~ /\.rel\.ro/ {
    name = $2; sub(/^[0-9a-f]+ (\.hidden )?/, "", name)
    binding = substr($1, 18, 1)
    print binding "\t" (binding == "l" ? source : "-") "\t" name
  }' | sort -u)

while IFS=$'\t' read -r binding source name; do
  case $name in *"guard variable"* | DW.ref* | std::* | engine::* | vtable* | typeinfo*) continue ;; esac
  short=${name%%(*}  # a static inside a function goes by that function
  short=${short%\[abi:*}
  last=${name##*::}
  [[ $last =~ ^k[A-Z] ]] && continue
  if [[ $binding == l ]]; then
    grep -q 'sharedState::' "$source" && continue
    echo "$source: $name is kept for the process, and nothing in this file resets it" >&2
  else
    member=$(awk -F'::' '{ print $(NF-1) "::" $NF }' <<<"$short")
    grep -qF "$member" <<<"$resets" && continue
    echo "$name is kept for the process, and no SharedState.cpp resets it" >&2
  fi
  status=1
done <<<"$statics"
[[ $status == 0 ]] || echo "^ Reset each in its folder's SharedState.cpp (see docs/testing.md)." >&2
exit $status
