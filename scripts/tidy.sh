#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the game, its tools and its tests, and fails
# on any warning. It reads the compile commands of a configured build (the release preset writes
# them), so configure first.
#
#   scripts/tidy.sh [JOBS] [PATH-PATTERN...]   JOBS defaults to 3; patterns narrow the files
#                                             (regular expressions, e.g. src/menus/)
set -euo pipefail
root=$(dirname "$(dirname "$(readlink -f "$0")")")
cd "$root"

jobs=${1:-3}
[ $# -gt 0 ] && shift
build=${TIDY_BUILD:-build}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: no $build/compile_commands.json; run: cmake --preset release" >&2
  exit 2
fi

log=$(mktemp)
trap 'rm -f "$log"' EXIT
started=$SECONDS
status=0
run-clang-tidy -p "$build" -j "$jobs" -quiet "$@" >"$log" 2>&1 || status=$?

# One line a finding: a header's warnings come once from every file that includes it.
findings=0
python3 - "$log" "$root" <<'EOF' || findings=$?
import collections, os, re, sys

log, root = sys.argv[1], sys.argv[2]
finding = re.compile(r"^(/[^:]+):(\d+):(\d+): (warning|error): (.*) \[([^\]]+)\]$")
colour = re.compile(r"\x1b\[[0-9;]*m")
seen, per_check = set(), collections.Counter()
for line in open(log, errors="replace"):
    match = finding.match(colour.sub("", line.rstrip("\n")))
    if not match:
        continue
    path, row, column, _, text, checks = match.groups()
    checks = ",".join(c for c in checks.split(",") if c != "-warnings-as-errors")
    where = os.path.relpath(os.path.normpath(path), root)
    if (where, row, column, checks) in seen:
        continue
    seen.add((where, row, column, checks))
    per_check[checks] += 1
    print(f"{where}:{row}:{column}: {text} [{checks}]")
for check, count in per_check.most_common():
    print(f"{count:6} {check}")
sys.exit(1 if seen else 0)
EOF
echo "tidy: $((SECONDS - started)) s with $jobs jobs"
if [ "$status" -ne 0 ] && [ "$findings" -eq 0 ]; then
  # No finding, yet clang-tidy failed: a file it could not read, or a crash. Show what it said.
  grep -v -e '^clang-tidy' -e 'warnings generated' -e '^Suppressed' -e '^Use -header-filter' "$log" >&2
  exit "$status"
fi
exit "$findings"
