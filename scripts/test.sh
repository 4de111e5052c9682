#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first a normal build,
# then the same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
# The store's tests also run on the real translation, and the mushaf's table
# against the packages it is made from, when they can be fetched.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/real_text.sh
kalimora_need "${KALIMORA_BUILD_PACKAGES[@]}"

jobs=$(nproc)

run_suite() {  # build-dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

echo "== format =="
find platform store reader calendar keyboard tools tests bench packaging fuzz \( -name '*.cc' -o -name '*.h' \) -print0 \
  | xargs -0 clang-format --dry-run -Werror

echo "== build =="
# Warning-free in the tests' build and in the optimised build of the run
# command, whose compiler passes find other things.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKALIMORA_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
cmake -S . -B build-werror-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALIMORA_BENCH=OFF \
  -DKALIMORA_WERROR=ON >/dev/null
cmake --build build-werror-release -j "$jobs" --target kalimora almanu zukel kalimora-import
if kalimora_real_text build/real-text build/tools/kalimora-import; then
  export KALIMORA_REAL_TEXT=$PWD/build/real-text KALIMORA_QURAN_JSON
else
  echo "The real translation could not be fetched; its tests are skipped."
fi
mkdir -p build/real-text
if kalimora_mushaf_facts list >build/real-text/mushaf.lst; then
  export KALIMORA_MUSHAF_FACTS=$PWD/build/real-text/mushaf.lst
else
  echo "The mushaf's facts could not be fetched; the test against them is skipped."
fi

echo "== tests =="
run_suite build
echo "== tests under AddressSanitizer + UndefinedBehaviorSanitizer =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DKALIMORA_SANITIZE=ON -DKALIMORA_BENCH=OFF
