# Sourced by the README's commands. The real Indonesian translation comes from
# the npm package "quran-json" (CC-BY-4.0 by its package.json, CC-BY-SA-4.0 by
# its LICENSE.txt), fetched once and kept in the user's cache.

# kalimora_quran_json: sets KALIMORA_QURAN_JSON to the unpacked package
# (package.json, LICENSE.txt, dist/quran_id.json), fetching it when needed.
kalimora_quran_json() {
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/kalimora"
  local package="$cache/quran-json/package"
  mkdir -p "$cache" 2>/dev/null || { echo "The cache folder $cache cannot be made" >&2; return 1; }
  if [ ! -s "$package/dist/quran_id.json" ] || [ ! -s "$package/LICENSE.txt" ]; then
    command -v npm >/dev/null || kalimora_need npm || return 1
    echo "Fetching the translation (npm package quran-json)..."
    rm -rf "$cache/quran-json" && mkdir -p "$cache/quran-json" || return 1
    local tarball
    tarball=$(cd "$cache/quran-json" && npm pack --silent quran-json@3 2>/dev/null | tail -n 1) || return 1
    [ -n "$tarball" ] && [ -f "$cache/quran-json/$tarball" ] || { echo "npm pack quran-json failed" >&2; return 1; }
    tar -xzf "$cache/quran-json/$tarball" -C "$cache/quran-json" \
      package/dist/quran_id.json package/package.json package/LICENSE.txt \
      && rm -f "$cache/quran-json/$tarball" || return 1
  fi
  KALIMORA_QURAN_JSON=$package
}

# kalimora_real_text DIR IMPORTER: puts the translation, imported into
# QURAN.DAT, its Arabic text, imported into ARAB.DAT beside it when the
# package has it, and the importer's list of verse lines into DIR.
kalimora_real_text() {
  local dir=$1 importer=$2
  kalimora_quran_json || return 1
  mkdir -p "$dir" || return 1
  "$importer" --json "$KALIMORA_QURAN_JSON/dist/quran_id.json" --output "$dir/QURAN.DAT" --list "$dir/verses.lst"
}

# kalimora_quran_meta: sets KALIMORA_QURAN_META to the unpacked npm package
# "quran-meta" (MIT; the structure of the Madinah-layout mushaf), fetching it
# when needed. The version is pinned: the reader's table is made from it.
kalimora_quran_meta() {
  local version=6.0.17
  local cache="${XDG_CACHE_HOME:-$HOME/.cache}/kalimora"
  local package="$cache/quran-meta-$version/package"
  mkdir -p "$cache" 2>/dev/null || { echo "The cache folder $cache cannot be made" >&2; return 1; }
  if [ ! -s "$package/dist/hafs.js" ] || [ ! -s "$package/LICENSE" ]; then
    command -v npm >/dev/null || kalimora_need npm || return 1
    echo "Fetching the mushaf's structure (npm package quran-meta)..."
    rm -rf "$cache/quran-meta-$version" && mkdir -p "$cache/quran-meta-$version" || return 1
    local tarball
    tarball=$(cd "$cache/quran-meta-$version" && npm pack --silent "quran-meta@$version" 2>/dev/null | tail -n 1) || return 1
    [ -n "$tarball" ] && [ -f "$cache/quran-meta-$version/$tarball" ] || { echo "npm pack quran-meta failed" >&2; return 1; }
    tar -xzf "$cache/quran-meta-$version/$tarball" -C "$cache/quran-meta-$version" \
      package/dist package/package.json package/LICENSE \
      && rm -f "$cache/quran-meta-$version/$tarball" || return 1
  fi
  KALIMORA_QURAN_META=$package
}

# kalimora_mushaf_facts MODE: the facts of quran-meta and quran-json as
# tools/mushaf/mushaf_facts.mjs writes them in MODE (source or list), on
# standard output.
kalimora_mushaf_facts() {
  local mode=$1 here
  here=$(dirname "${BASH_SOURCE[0]}")/..
  command -v node >/dev/null || kalimora_need nodejs || return 1
  # Their progress goes to the error stream: the facts are the output.
  { kalimora_quran_meta && kalimora_quran_json; } >&2 || return 1
  node "$here/tools/mushaf/mushaf_facts.mjs" "$KALIMORA_QURAN_META" "$KALIMORA_QURAN_JSON" "$mode"
}
