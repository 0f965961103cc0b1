#!/usr/bin/env bash
# Fuzzes one reader for a while: tests/fuzz/run.sh READER [SECONDS [FUZZER FLAGS...]]
# READER is plist, csv, bundle, seatplan or reply. Build the fuzzers first:
#   cmake --preset fuzz && cmake --build build-fuzz
# The corpus grows in build-fuzz/corpus/READER, from the seeds and the kept cases. An input that
# breaks the reader is written to build-fuzz/finds/READER; shrink it with -minimize_crash=1, then
# keep it in tests/fuzz/cases/READER, named "refused-..." when the reader must refuse it.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
reader=$1
seconds=${2:-900}
shift $(($# < 2 ? $# : 2))
here=$root/tests/fuzz
dictionary=$here/dicts/$reader.dict
[ "$reader" = seatplan ] && dictionary=$here/dicts/reply.dict
corpus=$root/build-fuzz/corpus/$reader
finds=$root/build-fuzz/finds/$reader
mkdir -p "$corpus" "$finds"
inputs=("$corpus" "$here/seeds/$reader")
[ -d "$here/cases/$reader" ] && inputs+=("$here/cases/$reader")
# Room beyond the largest seed, a few seconds for one input, and a bound well below a bundle's largest
# on what one allocation may take.
exec "$root/build-fuzz/bin/fuzz-$reader" -max_total_time="$seconds" -dict="$dictionary" \
  -max_len=32768 -timeout=5 -malloc_limit_mb=64 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$finds/" "$@" "${inputs[@]}"
