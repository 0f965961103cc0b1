#!/usr/bin/env bash
# Runs every test program once whole, in one process, its tests in a shuffled order, the programs
# side by side. A test that leans on what an earlier one left behind fails here, as it would under
# a debugger, an editor's test runner or --gtest_repeat.
#   tests/support/run-whole.sh [BUILD_DIR [SEED [JOBS]]]
# The seed is printed; give it again to repeat the orders. Each program's output is kept in
# BUILD_DIR/whole/PROGRAM.log, and printed when it fails.
set -euo pipefail
build=${1:-build}
seed=${2:-$((RANDOM % 9999 + 1))}
jobs=${3:-$(nproc)}
logs="$build/whole"
mkdir -p "$logs"
echo "Each test program whole, shuffled: --gtest_shuffle --gtest_random_seed=$seed"

run() {
  local program=$1 name
  name=$(basename "$program")
  # As in tests/CMakeLists.txt: the graphics driver's own leaks cannot be told from others.
  if [[ $name == engine_tests ]]; then export ASAN_OPTIONS=detect_leaks=0; fi
  if timeout 1200 "$program" --gtest_shuffle --gtest_random_seed="$seed" >"$logs/$name.log" 2>&1
  then
    echo "passed: $name ($(grep -o '[0-9]* tests\? from .* ran\. ([0-9]* ms' "$logs/$name.log" |
      sed 's/ from.*(/, /'))"
  else
    cat "$logs/$name.log"
    echo "FAILED: $program --gtest_shuffle --gtest_random_seed=$seed"
    return 1
  fi
}
export -f run
export logs seed

status=0
find "$build/bin" -maxdepth 1 -name '*_tests' -type f -perm -u+x | sort |
  xargs -P "$jobs" -I{} bash -c 'run {}' | tee "$logs/summary" || status=$?
# One closing line, of programs, for whoever reads only the end of the run.
passed=$(grep -c '^passed: ' "$logs/summary" || true)
failed=$(grep -c '^FAILED: ' "$logs/summary" || true)
echo "programs: $passed passed, $failed failed"
[ "$passed" -gt 0 ] || status=1
exit "$status"
