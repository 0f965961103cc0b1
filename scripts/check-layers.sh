#!/usr/bin/env bash
# Includes must point one way: app -> content -> game folders -> engine -> libraries.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../src"

game=(foundation player enemies missions menus ads online)
status=0

# forbid WHY PATTERN FOLDER...
forbid() {
  if grep -rnE "^#include $2" "${@:3}"; then
    echo "^ $1" >&2
    status=1
  fi
}

forbid "The engine knows nothing of the game." "\"($(IFS='|' && echo "${game[*]}")|content|app)/" engine
forbid "Behaviour knows nothing of content." '"(content|app)/' "${game[@]}"
forbid "Only the engine uses the platform's libraries." \
  '<(SDL|GLES|AL/|bt|Bullet|recast|Detour|Recast|curl|sqlite|libav)' "${game[@]}" content app
exit $status
