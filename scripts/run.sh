#!/usr/bin/env bash
# Installs what is missing, builds, prepares the user's working directory
# (the real translation as QURAN.DAT, its Arabic text as ARAB.DAT, the Latin
# reading made from it as LATIN.DAT, the help file) and starts the reader. A
# QURAN.DAT the user already has there is replaced only when asked; a
# missing ARAB.DAT or LATIN.DAT is added beside it.
#   scripts/run.sh            the reader, kalimora
#   scripts/run.sh almanu     the calendar
#   scripts/run.sh zukel      the Arabic keyboard
#   scripts/run.sh --impor-ulang [PROGRAM]
#                             imports the translation again into QURAN.DAT;
#                             the file that was there stays beside it as
#                             QURAN-YYYYMMDD-HHMMSS.DAT; ARAB.DAT and
#                             LATIN.DAT are made again too
# KALIMORA_BUILD=DIR starts the programs built in DIR as they are.
set -euo pipefail
cd "$(dirname "$0")/.."

say() { echo "run.sh: $*" >&2; }
usage() {
  echo "usage: scripts/run.sh [--impor-ulang] [kalimora|almanu|zukel]" >&2
  exit 2
}

reimport=
program=
for arg in "$@"; do
  case $arg in
    --impor-ulang) reimport=1 ;;
    kalimora | almanu | zukel) [ -z "$program" ] || usage; program=$arg ;;
    *) usage ;;
  esac
done
program=${program:-kalimora}
case $program in
  kalimora) binary=reader/kalimora ;;
  almanu) binary=calendar/almanu ;;
  zukel) binary=keyboard/zukel ;;
esac

source scripts/deps.sh
source scripts/real_text.sh
if [ -n "${KALIMORA_BUILD:-}" ]; then
  build=$(cd "$KALIMORA_BUILD" && pwd)
else
  kalimora_need "${KALIMORA_BUILD_PACKAGES[@]}"
  build=$PWD/build-release
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKALIMORA_BENCH=OFF >/dev/null
  # Only the programs: the tests are the other command's.
  cmake --build build-release -j "$(nproc)" --target kalimora almanu zukel kalimora-import
fi

workdir="${KALIMORA_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/kalimora}"
if ! mkdir -p -- "$workdir" 2>/dev/null || ! [ -w "$workdir" ]; then
  say "the working directory $workdir cannot be made or written: give write access to it, or name another one in KALIMORA_HOME"
  exit 1
fi
# The programs find their files without regard to case.
find_file() { find "$workdir" -maxdepth 1 -iname "$1" \( -type f -o -type l \) -print -quit; }

data=$(find_file quran.dat)
arabic=$(find_file arab.dat)
latin=$(find_file latin.dat)
translation=
if [ -z "$data" ] || [ -n "$reimport" ]; then translation=1; fi
if [ -n "$translation" ] || [ -z "$arabic" ] || [ -z "$latin" ]; then
  # The import is made apart and copied in under a name of its own, so that
  # a failure anywhere leaves the working directory as it was.
  if ! staging=$(mktemp -d 2>/dev/null); then
    say "no temporary folder can be made for the import (TMPDIR=${TMPDIR:-/tmp})"
    exit 1
  fi
  partial=
  arabic_partial=
  latin_partial=
  trap 'rm -rf -- "$staging"; rm -f -- ${partial:+"$partial"} ${arabic_partial:+"$arabic_partial"} ${latin_partial:+"$latin_partial"}' EXIT
  trap 'exit 130' INT TERM HUP
  if [ -n "$translation" ]; then
    if ! kalimora_real_text "$staging" "$build/tools/kalimora-import"; then
      say "the translation could not be imported; $workdir is as it was"
      exit 1
    fi
  # Only for the Arabic beside a translation that stays: quietly, and
  # without it when it cannot be made.
  elif ! kalimora_real_text "$staging" "$build/tools/kalimora-import" >/dev/null 2>&1; then
    say "the Arabic text could not be imported; the reader starts without it"
  fi
fi
if [ -n "$translation" ]; then
  # A link is followed: the text is replaced where it is kept.
  target=${data:+$(readlink -f -- "$data")}
  target=${target:-$workdir/QURAN.DAT}
  partial=$(dirname -- "$target")/.QURAN.DAT.$$
  if ! cp -- "$staging/QURAN.DAT" "$partial" 2>/dev/null; then
    say "QURAN.DAT cannot be written into $(dirname -- "$target"); it is as it was"
    exit 1
  fi
  if [ -z "$data" ]; then
    # Never over a file that appeared meanwhile.
    if ! ln -T -- "$partial" "$target" 2>/dev/null; then
      say "QURAN.DAT cannot be written into $workdir; it is as it was"
      exit 1
    fi
    echo "The translation is in $target"
  else
    stamp=$(date +%Y%m%d-%H%M%S)
    backup=$(dirname -- "$target")/QURAN-$stamp.DAT
    for n in 2 3 4 5 6 7 8 9; do
      [ -e "$backup" ] || [ -L "$backup" ] || break
      backup=$(dirname -- "$target")/QURAN-$stamp-$n.DAT
    done
    if ! ln -T -- "$target" "$backup" 2>/dev/null; then
      say "no copy of QURAN.DAT can be kept in $(dirname -- "$target"); it is as it was"
      exit 1
    fi
    if ! mv -f -T -- "$partial" "$target" 2>/dev/null; then
      rm -f -- "$backup"
      say "QURAN.DAT cannot be replaced in $(dirname -- "$target"); it is as it was"
      exit 1
    fi
    # The index of the old text goes; the reader builds a new one.
    index=$(find_file wosrt.lst)
    [ -z "$index" ] || rm -f -- "$index"
    echo "The translation is imported again into $target; the file that was there is $backup"
  fi
fi
# The Arabic text is the package's, never the user's: made anew with the
# translation, and added where it is missing, when the package has it.
if [ -n "${staging:-}" ] && [ -f "$staging/ARAB.DAT" ] && { [ -n "$translation" ] || [ -z "$arabic" ]; }; then
  arabic_target=${arabic:+$(readlink -f -- "$arabic")}
  arabic_target=${arabic_target:-$workdir/ARAB.DAT}
  arabic_partial=$(dirname -- "$arabic_target")/.ARAB.DAT.$$
  if cp -- "$staging/ARAB.DAT" "$arabic_partial" 2>/dev/null &&
    mv -f -T -- "$arabic_partial" "$arabic_target" 2>/dev/null; then
    arabic_partial=
    index=$(find_file arab.lst)
    [ -z "$index" ] || rm -f -- "$index"
    echo "The Arabic text is in $arabic_target"
  else
    say "ARAB.DAT cannot be written into $(dirname -- "$arabic_target"); the reader starts without it"
  fi
fi
# The Latin reading is made from the package's Arabic, alike.
if [ -n "${staging:-}" ] && [ -f "$staging/LATIN.DAT" ] && { [ -n "$translation" ] || [ -z "$latin" ]; }; then
  latin_target=${latin:+$(readlink -f -- "$latin")}
  latin_target=${latin_target:-$workdir/LATIN.DAT}
  latin_partial=$(dirname -- "$latin_target")/.LATIN.DAT.$$
  if cp -- "$staging/LATIN.DAT" "$latin_partial" 2>/dev/null &&
    mv -f -T -- "$latin_partial" "$latin_target" 2>/dev/null; then
    latin_partial=
    index=$(find_file latin.lst)
    [ -z "$index" ] || rm -f -- "$index"
    echo "The Latin reading is in $latin_target"
  else
    say "LATIN.DAT cannot be written into $(dirname -- "$latin_target"); the reader starts without it"
  fi
fi
if [ -n "${staging:-}" ]; then
  rm -rf -- "$staging"
  rm -f -- ${partial:+"$partial"} ${arabic_partial:+"$arabic_partial"} ${latin_partial:+"$latin_partial"}
  trap - EXIT INT TERM HUP
fi
# The help file is the program's, not the user's: always the current one.
find "$workdir" -maxdepth 1 -iname 'kalimo.hlp' ! -name 'kalimo.hlp' -delete
if ! cmp -s help/kalimo.hlp "$workdir/kalimo.hlp" && ! cp help/kalimo.hlp "$workdir/kalimo.hlp" 2>/dev/null; then
  say "the help file cannot be copied into $workdir"
  exit 1
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display: start this from a desktop session, or under a virtual one with" >&2
  echo "  xvfb-run -a scripts/run.sh $program" >&2
  exit 1
fi
cd "$workdir"
# The reader starts the calendar by name: the build's programs come first.
export PATH="$build/calendar:$build/keyboard:$PATH"
exec "$build/$binary"
