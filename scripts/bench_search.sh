#!/usr/bin/env bash
# Times the word search in list mode as a whole process beside
# `LC_ALL=C grep -F -o -b` writing its matches to a file, on the real
# translation, for a short pattern with some 200,000 hits and two words,
# as typed and folded to whole words; then the search's peak memory for
# patterns with many, some and no hits.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/real_text.sh
kalimora_need "${KALIMORA_BUILD_PACKAGES[@]}" "${KALIMORA_BENCH_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target word_search_probe kalimora-import
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kalimora_real_text "$work" build/tools/kalimora-import >/dev/null
probe=$PWD/build/bench/word_search/word_search_probe
cd "$work"
for pattern in a yang Allah; do
  "$probe" "$work" "$pattern" >/dev/null  # the settings stored once, not in the runs
  hyperfine -N --warmup 5 --runs 60 --output=./grep.out \
    -n "search $pattern" "$probe $work $pattern" \
    -n "grep $pattern" "env LC_ALL=C grep -F -o -b $pattern QURAN.DAT"
  "$probe" "$work" "$pattern" iw >/dev/null
  hyperfine -N --warmup 5 --runs 60 --output=./grep.out \
    -n "search $pattern, folded whole words" "$probe $work $pattern iw" \
    -n "grep -i -w $pattern" "env LC_ALL=C grep -F -o -b -i -w $pattern QURAN.DAT"
done
for pattern in a yang Allah zzzz; do
  /usr/bin/time -f "$pattern: %M KB peak, $("$probe" "$work" "$pattern") hits" \
    "$probe" "$work" "$pattern" >/dev/null
done
