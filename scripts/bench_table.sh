#!/usr/bin/env bash
# Prints the speed table: each figure measured on the real translation beside
# its reference in one run (whole processes with hyperfine, medians of many
# runs; in-process figures from Google Benchmark), as a ratio where the
# shared machine's load would make a time meaningless.
#
#   scripts/bench_table.sh                 the tree as it is
#   scripts/bench_table.sh --before DIR    and beside it the programs in DIR
#                                          (word_search_probe, arabic_search_probe,
#                                          index_probe, kalimora-import,
#                                          reader_start_probe, theme_dialog_bench,
#                                          arabic_pane_bench of an earlier build),
#                                          same run
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/real_text.sh
before=""
if [ "${1:-}" = "--before" ]; then before=$(cd "$2" && pwd); fi
kalimora_need "${KALIMORA_BUILD_PACKAGES[@]}" "${KALIMORA_BENCH_PACKAGES[@]}"
# KALIMORA_BUILD_DIR and KALIMORA_JOBS choose the build folder and how many
# compilers run at once.
build=${KALIMORA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${KALIMORA_JOBS:-$(nproc)}" --target word_search_probe \
  arabic_search_probe index_probe \
  kalimora-import reader_start_probe theme_dialog_bench arabic_pane_bench >/dev/null
root=$PWD
build=$(cd "$build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
kalimora_real_text "$work/text" "$build/tools/kalimora-import" >/dev/null 2>&1
export KALIMORA_REAL_TEXT=$work/text
json=$KALIMORA_QURAN_JSON/dist/quran_id.json

now() {  # tool: the tree's program of that name
  case $1 in
    word_search_probe) echo "$build/bench/word_search/word_search_probe" ;;
    arabic_search_probe) echo "$build/bench/arabic_search/arabic_search_probe" ;;
    index_probe) echo "$build/bench/store/index_probe" ;;
    kalimora-import) echo "$build/tools/kalimora-import" ;;
    reader_start_probe) echo "$build/bench/reader_start/reader_start_probe" ;;
    theme_dialog_bench | arabic_pane_bench) echo "$build/bench/reader_gui/$1" ;;
  esac
}
# The builds to measure: "now", and "before" when it is given.
builds() { if [ -n "$before" ]; then echo before now; else echo now; fi; }
tool() {  # build tool
  if [ "$1" = before ]; then echo "$before/$2"; else now "$2"; fi
}

# median JSON NAME: the median of the run named NAME in hyperfine's JSON, in ms.
median() {
  python3 -c 'import json,sys
for r in json.load(open(sys.argv[1]))["results"]:
    if r["command"] == sys.argv[2]: print("%.2f" % (r["median"] * 1000))' "$1" "$2"
}
ratio() { python3 -c 'import sys; print("%.2f" % (float(sys.argv[1]) / float(sys.argv[2])))' "$1" "$2"; }

echo "| figure | reference | $(builds | sed 's/ / | /g') |"
echo "|---|---|$(builds | sed 's/[a-z]*/---|/g; s/ //g')"

# Word search in list mode against grep writing its matches to a file and
# against grep -c.
cd "$work/text"
for flags in "" iw; do
  for pattern in a yang Allah sabar; do
    args=()
    for b in $(builds); do
      "$(tool "$b" word_search_probe)" "$work/text" "$pattern" $flags >/dev/null
      args+=(-n "$b" "$(tool "$b" word_search_probe) $work/text $pattern $flags")
    done
    gflags="-F"
    [ "$flags" = iw ] && gflags="-F -i -w"
    hyperfine -N --warmup 5 --runs 40 --output=./grep.out --export-json "$work/s.json" \
      "${args[@]}" -n grep "env LC_ALL=C grep $gflags -o -b $pattern QURAN.DAT" \
      -n count "env LC_ALL=C grep $gflags -c $pattern QURAN.DAT" >/dev/null 2>&1
    row_o="| search \"$pattern\"${flags:+ ($flags)} | grep -o -b to a file |"
    row_c="| search \"$pattern\"${flags:+ ($flags)} | grep -c |"
    for b in $(builds); do
      row_o+=" $(ratio "$(median "$work/s.json" "$b")" "$(median "$work/s.json" grep)") |"
      row_c+=" $(ratio "$(median "$work/s.json" "$b")" "$(median "$work/s.json" count)") |"
    done
    echo "$row_o"
    echo "$row_c"
  done
done

# The search of the Arabic in list mode against grep of the folded pattern
# over a folded copy of ARAB.DAT (both folded by scripts/arabic_counts.py);
# the search makes its own copy at its first run, of a file that has stood
# a while. Each build searches a folder of its own, so that builds whose
# copies differ do not make each other's anew.
python3 "$root/scripts/arabic_counts.py" --fold ARAB.DAT folded.txt
touch -d '1 hour ago' ARAB.DAT
for b in $(builds); do
  mkdir "$work/arabic-$b"
  cp -p ARAB.DAT "$work/arabic-$b/"
done
for flags in "" w; do
  for pattern in الله رحمن صبر; do
    args=()
    for b in $(builds); do
      "$(tool "$b" arabic_search_probe)" "$work/arabic-$b" "$pattern" $flags >/dev/null
      args+=(-n "$b" "$(tool "$b" arabic_search_probe) $work/arabic-$b $pattern $flags")
    done
    grep_run="env LC_ALL=C grep -F -o -b $pattern folded.txt"
    [ "$flags" = w ] && grep_run="env LC_ALL=C.UTF-8 grep -F -o -b -w $pattern folded.txt"
    # grep finds no whole word رحمن and says so by its exit status.
    hyperfine -N -i --warmup 5 --runs 40 --output=./grep.out --export-json "$work/a.json" \
      "${args[@]}" -n grep "$grep_run" >/dev/null 2>&1
    row="| Arabic search \"$pattern\"${flags:+ (whole words)} | grep -o -b over a folded copy |"
    for b in $(builds); do
      row+=" $(ratio "$(median "$work/a.json" "$b")" "$(median "$work/a.json" grep)") |"
    done
    echo "$row"
  done
done

# The index rebuild against wc -l of the same file.
args=()
for b in $(builds); do args+=(-n "$b" "$(tool "$b" index_probe) $work/text"); done
hyperfine -N --warmup 5 --runs 60 --output=pipe --export-json "$work/i.json" "${args[@]}" \
  -n wc "wc -l QURAN.DAT" >/dev/null 2>&1
row="| index rebuild | wc -l |"
for b in $(builds); do row+=" $(ratio "$(median "$work/i.json" "$b")" "$(median "$work/i.json" wc)") |"; done
echo "$row"

# The import of the JSON against jq writing the same lines.
args=()
for b in $(builds); do
  mkdir -p "$work/import-$b"
  args+=(-n "$b" "$(tool "$b" kalimora-import) --json $json --output $work/import-$b/QURAN.DAT --list $work/import-$b/verses.lst")
done
hyperfine -N --warmup 3 --runs 20 --output=pipe --export-json "$work/j.json" "${args[@]}" \
  -n jq "jq -r '.[] | .verses[] | .text, .translation' $json" >/dev/null 2>&1
row="| import of the JSON | jq -r of the same lines |"
for b in $(builds); do row+=" $(ratio "$(median "$work/j.json" "$b")" "$(median "$work/j.json" jq)") |"; done
echo "$row"

# Start-up to the first paint against a bare Qt window, offscreen and on Xvfb.
mkdir -p "$work/start"
cp "$work/text/QURAN.DAT" "$work/text/ARAB.DAT" "$root/help/kalimo.hlp" "$work/start/"
cd "$work/start"
for platform in offscreen xcb; do
  args=()
  for b in $(builds); do args+=(-n "$b" "$(tool "$b" reader_start_probe) reader"); done
  probe=$(now reader_start_probe)
  runner=(env QT_QPA_PLATFORM=offscreen)
  [ "$platform" = xcb ] && runner=(xvfb-run -a -s "-screen 0 1024x768x24")
  "${runner[@]}" hyperfine -N --warmup 3 --runs 30 --output=pipe --export-json "$work/u.json" \
    "${args[@]}" -n bare "$probe bare" >/dev/null 2>&1
  row="| start-up to the first paint, $platform | a bare Qt window |"
  for b in $(builds); do row+=" $(ratio "$(median "$work/u.json" "$b")" "$(median "$work/u.json" bare)") |"; done
  echo "$row"
done
cd "$root"

# In-process figures: the theme dialog's opening and the Arabic recitation.
gbench() {  # build tool filter: "name value" lines, real time in ms
  "$(tool "$1" "$2")" --benchmark_filter="$3" --benchmark_min_time=0.5 \
    --benchmark_format=json 2>/dev/null |
    python3 -c 'import json,sys
for b in json.load(sys.stdin)["benchmarks"]:
    print(b["name"], "%.2f" % b["real_time"])'
}
for b in $(builds); do
  QT_QPA_PLATFORM=offscreen gbench "$b" theme_dialog_bench '/(1000|2000|5000)$' >"$work/t-$b"
  QT_QPA_PLATFORM=offscreen gbench "$b" arabic_pane_bench 'Recitation' >"$work/r-$b"
done
for n in 1000 2000 5000; do
  row="| theme dialog opening, $n themes (ms) | — |"
  for b in $(builds); do row+=" $(awk -v n="/$n" '$1 ~ n"$" {print $2}' "$work/t-$b") |"; done
  echo "$row"
done
row="| recitation of surah 2 in Arabic, painted | the translation's |"
first="| … its first screen (ms) | — |"
whole="| … the rest laid out too (ms) | — |"
for b in $(builds); do
  plain=$(awk '/arabic:0/ {print $2}' "$work/r-$b")
  arabic=$(awk '/arabic:1/ {print $2}' "$work/r-$b")
  rest=$(awk '/arabic:2/ {print $2}' "$work/r-$b")
  row+=" $(ratio "$arabic" "$plain") |"
  first+=" $arabic |"
  whole+=" ${rest:-—} |"
done
echo "$row"
echo "$first"
echo "$whole"
