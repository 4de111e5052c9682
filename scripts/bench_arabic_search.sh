#!/usr/bin/env bash
# Times the search of the Arabic in list mode as a whole process beside
# `grep -o -b` of the folded pattern over a folded copy of ARAB.DAT (both
# written by scripts/arabic_counts.py), on the real text, for three words
# as parts of words and as whole words and for a Latin spelling; then
# prints the totals that the script counts on its own for the same words.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/real_text.sh
kalimora_need "${KALIMORA_BUILD_PACKAGES[@]}" "${KALIMORA_BENCH_PACKAGES[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target arabic_search_probe kalimora-import
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kalimora_real_text "$work" build/tools/kalimora-import >/dev/null
python3 scripts/arabic_counts.py --fold "$work/ARAB.DAT" "$work/folded.txt"
# The search makes its folded copy of a file that has stood a while; the
# first run of each word below makes it, as grep's copy is made beforehand.
touch -d '1 hour ago' "$work/ARAB.DAT"
probe=$PWD/build/bench/arabic_search/arabic_search_probe
counts=$PWD/scripts/arabic_counts.py
cd "$work"
for word in الله رحمن صبر; do
  "$probe" "$work" "$word" >/dev/null  # the settings stored once, not in the runs
  hyperfine -N --warmup 5 --runs 60 --output=./grep.out \
    -n "search $word" "$probe $work $word" \
    -n "grep $word" "env LC_ALL=C grep -F -o -b $word folded.txt"
  "$probe" "$work" "$word" w >/dev/null
  hyperfine -N --warmup 5 --runs 60 --output=./grep.out \
    -n "search $word, whole words" "$probe $work $word w" \
    -n "grep -w $word" "env LC_ALL=C.UTF-8 grep -F -o -b -w $word folded.txt"
done
"$probe" "$work" sabar >/dev/null
hyperfine -N --warmup 5 --runs 60 --output=./grep.out \
  -n "search sabar" "$probe $work sabar" \
  -n "grep صبر" "env LC_ALL=C grep -F -o -b صبر folded.txt"
for word in الله رحمن صبر; do
  echo "$word: the reader $("$probe" "$work" "$word" w) whole words, $("$probe" "$work" "$word") within words"
done
python3 "$counts" ARAB.DAT الله رحمن صبر
