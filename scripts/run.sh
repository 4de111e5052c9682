#!/usr/bin/env bash
# Installs what is missing, builds, prepares the user's working directory
# (the real translation as QURAN.DAT, the help file) and starts the reader.
# A QURAN.DAT the user already has there is never replaced.
#   scripts/run.sh            the reader, kalimora
#   scripts/run.sh almanu     the calendar
#   scripts/run.sh zukel      the Arabic keyboard
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
source scripts/real_text.sh
kalimora_need "${KALIMORA_BUILD_PACKAGES[@]}"

program=${1:-kalimora}
case $program in
  kalimora) binary=reader/kalimora ;;
  almanu) binary=calendar/almanu ;;
  zukel) binary=keyboard/zukel ;;
  *) echo "Unknown program $program: kalimora, almanu or zukel" >&2; exit 2 ;;
esac
root=$PWD
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALIMORA_BENCH=OFF >/dev/null
# Only the programs: the tests are the other command's.
cmake --build build-release -j "$(nproc)" --target kalimora almanu zukel kalimora-import

workdir="${KALIMORA_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/kalimora}"
mkdir -p "$workdir"
if ! ls "$workdir" | grep -qix 'quran.dat'; then
  staging=$(mktemp -d)
  kalimora_real_text "$staging" "$root/build-release/tools/kalimora-import"
  mv -n "$staging/QURAN.DAT" "$workdir/QURAN.DAT"
  rm -rf "$staging"
  echo "The translation is in $workdir/QURAN.DAT"
fi
# The help file is the program's, not the user's: always the current one.
find "$workdir" -maxdepth 1 -iname 'kalimo.hlp' ! -name 'kalimo.hlp' -delete
cmp -s help/kalimo.hlp "$workdir/kalimo.hlp" || cp help/kalimo.hlp "$workdir/kalimo.hlp"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: start this from a desktop session, or under a virtual one with" >&2
  echo "  xvfb-run -a scripts/run.sh $program" >&2
  exit 1
fi
cd "$workdir"
# The reader starts the calendar by name: the build's programs come first.
export PATH="$root/build-release/calendar:$root/build-release/keyboard:$PATH"
exec "$root/build-release/$binary"
