#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each of them for a while, all
# at once:  scripts/fuzz.sh [SECONDS] [TARGET...]   (default 600 s, all of them)
# Each grows its own corpus under build-fuzz/corpus/NAME, seeded with the
# inputs kept in fuzz/corpus/NAME; an input that fails a check is written to
# build-fuzz/found/NAME/ (copy it into fuzz/corpus/NAME once it is mended).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
kalimora_need clang libclang-rt-dev

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(profile index import shaping calendar arabic help theme)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKALIMORA_GUI=OFF -DKALIMORA_BENCH=OFF -DKALIMORA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

root=$PWD/build-fuzz
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$root/corpus/$t" "$root/found/$t"
  cp -n fuzz/corpus/"$t"/* "$root/corpus/$t/"
  # The targets work in a scratch folder of their own: every path is absolute.
  "$root/fuzz/fuzz_$t" "$root/corpus/$t" -max_total_time="$seconds" -max_len=65536 \
    -artifact_prefix="$root/found/$t/" -print_final_stats=1 >"$root/fuzz-$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then result=ok; else result=FAILED; status=1; fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$root/fuzz-$t.log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz_$t: $result, $runs runs in ${seconds} s (log: build-fuzz/fuzz-$t.log)"
done
exit $status
